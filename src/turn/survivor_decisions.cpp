// One decision of a guard band (a non-player survivor group): it attacks a survivor next to it,
// or with a boomerang or bow one within its weapon's reach and sight, or, while aggressive,
// chases one it sees. It never wanders, and a band that is no guard (one restored from a saved
// record) does nothing. Other guard bands count as survivors as much as the player's groups.
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "groups/character_object.h"
#include "turn/creature_decision_table.h"
#include "world/map_generator.h"

namespace fern {

namespace {

// The guard and what it perceives, each looked up on first use.
struct GuardDecision {
  GuardDecision(MapGenerator& generator, CharacterObject& band) : g(generator), guard(band) {}
  MapGenerator& g;
  CharacterObject& guard;

  CharacterObject* Adjacent() {
    if (!adjacent_) {
      CharacterObject* s = nullptr;
      g.IsSurvivorGroupNextToThisNPCSurvivor(guard, s);
      adjacent_ = s;
    }
    return *adjacent_;
  }
  CharacterObject* InReach() {
    if (!inReach_) {
      CharacterObject* s = nullptr;
      g.HasSurvivorInRangeForAttack(guard, s);
      inReach_ = s;
    }
    return *inReach_;
  }
  CharacterObject* InSight() {
    if (!inSight_) {
      CharacterObject* s = nullptr;
      g.IsPlayerInLineOfSightOfDino(guard, s);
      inSight_ = s;
    }
    return *inSight_;
  }

 private:
  std::optional<CharacterObject*> adjacent_;
  std::optional<CharacterObject*> inReach_;
  std::optional<CharacterObject*> inSight_;
};

using Row = DecisionRow<GuardDecision>;

// An aggressive guard stays so: only the dinosaur moves count the countdown down.
bool Aggressive(const CharacterObject& g) { return g.isAgressiveTowardsPlayer && g.agressivenessCountdown >= 1; }

constexpr std::array kGuardRows{
    Row{"attack", [](GuardDecision& c) { return c.Adjacent() != nullptr; },
        [](GuardDecision& c) { c.guard.AttackNearDino(c.Adjacent()->myPoint); }},
    Row{"shoot", [](GuardDecision& c) { return c.guard.HasRangedWeapon() && c.InReach() != nullptr; },
        [](GuardDecision& c) { c.guard.AttackNearDino(c.InReach()->myPoint); }},
    // The guard is no raptor, so the chase is the ordinary step.
    Row{"chase", [](GuardDecision& c) { return Aggressive(c.guard) && c.InSight() != nullptr; },
        [](GuardDecision& c) { c.g.MoveZombieChaseSurvivor(&c.guard, c.InSight()); }},
};

std::string_view Decide(MapGenerator& g, CharacterObject& guard) {
  if (guard.CharacterGroupBehavior != CharacterObject::GroupBehavior::guard) return kNoDecision;
  GuardDecision context(g, guard);
  return RunDecisionTable(std::span<const Row>(kGuardRows), context);
}

}  // namespace

Routine MapGenerator::NPCSurvivor_SetBehaviour(CharacterObject* group) {
  if (group != nullptr && group->isCharacterGroupActive && group->currentHealth > 0) {
    const std::string_view label = Decide(*this, *group);
    if (onCreatureDecision) onCreatureDecision(*group, label);
  }
  co_await NextFrame();
}

}  // namespace fern
