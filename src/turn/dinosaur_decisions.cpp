// One decision of a wild dinosaur: at most one action, chosen by the first row of its kind's
// table that holds (turn/creature_decision_table.h). Explorers and patrolling herbivores react to
// a survivor next to them or, when aggressive, in sight, sleep at night, then look for food;
// raptors and carnivore2s attack or chase, a carnivore2 eats a house's people, and both smell for
// meat; a carnivore3 does the same without ever being afraid.
//
// The decision changes no countdown (the moves count them down) and no state but sleep. The
// surroundings are looked up at most once per decision and only when a row asks, so the night's
// sleep draw happens only when no row before it acted.
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "settlement/location.h"
#include "turn/creature_decision_table.h"
#include "world/map_generator.h"

namespace fern {

namespace {

using Behavior = CharacterObject::GroupBehavior;

constexpr int kRaptorSmell = 5;
constexpr int kCarnivore2Smell = 6;
constexpr int kCarnivore3Smell = 7;
constexpr int kMinChaseDistance = 2;  // one step away is the adjacency rows' business

bool Intimidated(const CharacterObject& d) { return d.intimidatedCountdown >= 1; }
bool Aggressive(const CharacterObject& d) { return d.isAgressiveTowardsPlayer && d.agressivenessCountdown >= 1; }

// The dinosaur and what it perceives, each looked up on first use.
struct DinoDecision {
  DinoDecision(MapGenerator& generator, CharacterObject& dinosaur, int smell)
      : g(generator), d(dinosaur), smellRadius(smell) {}
  MapGenerator& g;
  CharacterObject& d;
  const int smellRadius;  // the carnivores' meat search radius

  CharacterObject* Adjacent() {
    if (!adjacent_) {
      CharacterObject* s = nullptr;
      g.IsSurvivorGroupNextToThisDinoGroup(d, s);
      adjacent_ = s;
    }
    return *adjacent_;
  }
  CharacterObject* InSight() {
    if (!inSight_) {
      CharacterObject* s = nullptr;
      g.IsPlayerInLineOfSightOfDino(d, s);
      inSight_ = s;
    }
    return *inSight_;
  }
  bool Night() {
    if (!night_) night_ = g.manager != nullptr && g.manager->IsNightTime();
    return *night_;
  }
  const std::optional<HexPoint>& Food() {
    if (!foodLooked_) {
      HexPoint p;
      if (g.IsFruitToEatInLineOfSightOfDino(d, p)) food_ = p;
      foodLooked_ = true;
    }
    return food_;
  }
  const std::optional<HexPoint>& Meat() {
    if (!meatLooked_) {
      HexPoint p;
      if (g.HasDeadDinoToEatInLineOfSightOfCarnivore(smellRadius, d, p)) meat_ = p;
      meatLooked_ = true;
    }
    return meat_;
  }
  bool HouseWithPeople() const {
    if (!g.IsLocationPlayerHouse(d.myPoint)) return false;
    const Location* house = g.GetLocationWithThePoint(d.myPoint);
    return house != nullptr && house->currentPop >= 1;
  }
  bool SightFarEnoughToChase() {
    return InSight() != nullptr && g.RealDistanceFromPoints(d.myPoint, InSight()->myPoint) >= kMinChaseDistance;
  }

 private:
  std::optional<CharacterObject*> adjacent_;
  std::optional<CharacterObject*> inSight_;
  std::optional<bool> night_;
  bool foodLooked_ = false;
  std::optional<HexPoint> food_;
  bool meatLooked_ = false;
  std::optional<HexPoint> meat_;
};

using Row = DecisionRow<DinoDecision>;

void Nothing(DinoDecision&) {}
void Attack(DinoDecision& c) { c.d.DinoHerbivoreAttackPlayer(&c.Adjacent()->object()); }
void FleeAdjacent(DinoDecision& c) { c.g.MovieDinoAwayFromPlayer(&c.d, c.Adjacent()); }
void ChaseInSight(DinoDecision& c) { c.g.MoveZombieChaseSurvivor(&c.d, c.InSight()); }
void Explore(DinoDecision& c) { c.g.MoveDinoExplorer(&c.d); }

// Explorers (any kind) and patrolling herbivores.
constexpr std::array kHerbivoreRows{
    Row{"flee", [](DinoDecision& c) { return c.Adjacent() != nullptr && Intimidated(c.d); }, FleeAdjacent},
    Row{"attack",
        [](DinoDecision& c) {
          return c.Adjacent() != nullptr && (c.d.IsHerbivore1() || c.d.IsHerbivore2()) && Aggressive(c.d);
        },
        Attack},
    Row{"flee", [](DinoDecision& c) { return c.Adjacent() != nullptr && c.d.IsHerbivore3(); }, FleeAdjacent},
    Row{"flee", [](DinoDecision& c) { return Aggressive(c.d) && c.d.IsHerbivore3() && c.InSight() != nullptr; },
        [](DinoDecision& c) { c.g.MovieDinoAwayFromPlayer(&c.d, c.InSight()); }},
    Row{"chase", [](DinoDecision& c) { return Aggressive(c.d) && c.InSight() != nullptr; }, ChaseInSight},
    Row{"asleep", [](DinoDecision& c) { return c.Night() && c.d.isSleeping; }, Nothing},
    Row{"sleep", [](DinoDecision& c) { return c.Night() && c.g.engine().random().RangeInclusive(0, 5) == 0; },
        [](DinoDecision& c) { c.d.SetToSleep(true); }},
    Row{"wake", [](DinoDecision& c) { return !c.Night(); }, [](DinoDecision& c) { c.d.SetToSleep(false); },
        /*endsDecision=*/false},
    Row{"explore",
        [](DinoDecision& c) { return !c.Food().has_value() && c.d.CharacterGroupBehavior == Behavior::explorer; }, Explore},
    Row{"patrol", [](DinoDecision& c) { return !c.Food().has_value(); },
        [](DinoDecision& c) { c.g.MoveDinoHerbivoresToLocationPatrol(&c.d); }},
    // It eats when it steps onto food, so standing on it makes it move on.
    Row{"food-here", [](DinoDecision& c) { return *c.Food() == c.d.myPoint; }, Explore},
    Row{"food", [](DinoDecision&) { return true; }, [](DinoDecision& c) { c.g.MoveDinoTo(&c.d, *c.Food()); }},
};

// The carnivores' last rows: the meat they smell, else their patrol.
constexpr Row kPatrolNoMeat{"patrol", [](DinoDecision& c) { return !c.Meat().has_value(); },
                            [](DinoDecision& c) { c.g.MoveDinoCarnivore1ToLocationPatrol(&c.d); }};
constexpr Row kEatMeatHere{"eat-meat", [](DinoDecision& c) { return *c.Meat() == c.d.myPoint; },
                           [](DinoDecision& c) { c.d.DinoConsumeMeat(); }};
constexpr Row kGoToMeat{"meat", [](DinoDecision&) { return true; },
                        [](DinoDecision& c) { c.g.MoveDinoTo(&c.d, *c.Meat()); }};

// Raptors and carnivore2s on patrol; a raptor never eats people.
constexpr std::array kCarnivoreRows{
    Row{"flee", [](DinoDecision& c) { return c.Adjacent() != nullptr && Intimidated(c.d); }, FleeAdjacent},
    Row{"attack", [](DinoDecision& c) { return c.Adjacent() != nullptr; }, Attack},
    Row{"chase", [](DinoDecision& c) { return c.SightFarEnoughToChase() && c.d.intimidatedCountdown <= 0; },
        ChaseInSight},
    Row{"eat-people", [](DinoDecision& c) { return c.d.IsCarnivore2() && c.HouseWithPeople(); },
        [](DinoDecision& c) { c.d.EatPopulation(); }},
    kPatrolNoMeat,
    kEatMeatHere,
    kGoToMeat,
};

// Carnivore3s on patrol: never intimidated, so never afraid.
constexpr std::array kCarnivore3Rows{
    Row{"attack", [](DinoDecision& c) { return c.Adjacent() != nullptr; }, Attack},
    Row{"chase", [](DinoDecision& c) { return c.SightFarEnoughToChase(); }, ChaseInSight},
    Row{"eat-people", [](DinoDecision& c) { return c.HouseWithPeople(); }, [](DinoDecision& c) { c.d.EatPopulation(); }},
    kPatrolNoMeat,
    kEatMeatHere,
    kGoToMeat,
};

std::string_view Decide(MapGenerator& g, CharacterObject& d) {
  const Behavior behaviour = d.CharacterGroupBehavior;
  if (behaviour == Behavior::explorer || (behaviour == Behavior::patrol && d.IsHerbivore())) {
    DinoDecision context(g, d, 0);
    return RunDecisionTable(std::span<const Row>(kHerbivoreRows), context);
  }
  if (behaviour != Behavior::patrol) return kNoDecision;
  if (d.IsCarnivore1() || d.IsCarnivore2()) {
    DinoDecision context(g, d, d.IsCarnivore1() ? kRaptorSmell : kCarnivore2Smell);
    return RunDecisionTable(std::span<const Row>(kCarnivoreRows), context);
  }
  if (d.IsCarnivore3()) {
    DinoDecision context(g, d, kCarnivore3Smell);
    return RunDecisionTable(std::span<const Row>(kCarnivore3Rows), context);
  }
  return kNoDecision;
}

}  // namespace

Routine MapGenerator::Dino_SetBehaviour(CharacterObject* group) {
  // A dinosaur killed or pooled earlier in the pass (or during its own step) keeps its slot's
  // frame but neither decides nor acts.
  if (group != nullptr && group->isCharacterGroupActive && group->currentHealth > 0) {
    const std::string_view label = Decide(*this, *group);
    if (onCreatureDecision) onCreatureDecision(*group, label);
  }
  co_await NextFrame();
}

}  // namespace fern
