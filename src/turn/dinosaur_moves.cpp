// MapGenerator: the six moves a dinosaur's decision ends in. Each runs at once: it picks a goal,
// finds a path with the creature's rule and takes at most one step, the path's second point
// (CharacterObject::MoveZombieGroup); only the hop itself plays out over time. A raptor close to
// its prey leaps instead of walking.
//
// The random draws come in a fixed order (the seeded tests pin it): a draw that the rules reach
// only under a condition is made only then.
//
// A carnivore3's rule lets it path through a cell a player group holds, but its step does not push
// the group aside as a herbivore1's does. Rather than share the cell (and clear its occupancy under
// a group that still stands there when the carnivore walks on), a carnivore3 does not take such a
// step: the move ends where it stands.
#include <optional>

#include "common/engine/engine.h"
#include "common/engine/random.h"
#include "common/engine/scene_object.h"
#include "common/hex/hex_point.h"
#include "groups/character_object.h"
#include "settlement/location.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

namespace {

// The explorer's change to patrol waits for the world to fill up.
constexpr int kExplorerToPatrolTurn = 600;
constexpr int kHerbivorePatrolRange = 4;
constexpr int kCarnivorePatrolRange = 3;
constexpr int kHerbivorePatrolTurns = 24;  // more moves than this draw a new centre
constexpr int kCarnivorePatrolTurns = 60;
constexpr int kRaptorLeapDistance = 4;  // the leap reaches prey nearer than this

// Herbivore1 and carnivore3 walk by the big-dinosaur rules.
bool WalksBig(const CharacterObject& dino) { return dino.IsHerbivore1() || dino.IsCarnivore3(); }

MapGenerator::CellRule WalkRule(const CharacterObject& dino) {
  return WalksBig(dino) ? &MapGenerator::IsCellAcessibleForDinoBig : &MapGenerator::IsCellAcessibleForDino;
}

HexPoint DrawClearNeighbour(MapGenerator& generator, const CharacterObject& dino) {
  return WalksBig(dino) ? generator.GetClearRandomPointForDinosaurBig(dino.myPoint)
                        : generator.GetClearRandomPointForDino(dino.myPoint);
}

HexPoint DrawClearNeighbourNotSpiked(MapGenerator& generator, const CharacterObject& dino) {
  return WalksBig(dino) ? generator.GetClearRandomPointForDinosaurBigNotSpiked(dino.myPoint)
                        : generator.GetClearRandomPointForDinoNotSpiked(dino.myPoint);
}

// The one step of every move. The own point does nothing (MoveZombieGroup says so too).
void StepTo(MapGenerator& generator, CharacterObject& dino, HexPoint point) {
  if (point == dino.myPoint) return;
  if (dino.IsCarnivore3() && generator.HasPlayerCharacterIn(point)) return;
  dino.MoveZombieGroup(point);
}

// A random free neighbour, drawn again away from the spikes when the first draw lands on them.
void RandomClearStep(MapGenerator& generator, CharacterObject& dino) {
  HexPoint point = DrawClearNeighbour(generator, dino);
  if (generator.HasSpikedSpears(point)) point = DrawClearNeighbourNotSpiked(generator, dino);
  StepTo(generator, dino, point);
}

// Fear and anger fade by one with every herbivore move.
void CountDownHerbivore(CharacterObject& dino) {
  dino.intimidatedCountdown -= 1;
  if (dino.intimidatedCountdown <= 0) {
    dino.intimidatedCountdown = 0;
    if (dino.characterActionCollectVisible != nullptr) dino.characterActionCollectVisible->SetActive(false);
  }
  dino.agressivenessCountdown -= 1;
  if (dino.agressivenessCountdown <= 0) {
    dino.agressivenessCountdown = 0;
    dino.isAgressiveTowardCarnivores = false;
    dino.isAgressiveTowardHerbivores = false;
    dino.isAgressiveTowardsPlayer = false;
  }
}

enum class Lure { NotTaken, MoveEnded };

// One time in three a herbivore heads for a hunting stone in reach. A blocked way to it costs the
// whole move; standing next to the stone already, or a spiked wall in the way, lets the move go on.
Lure HuntingStoneLure(MapGenerator& generator, CharacterObject& dino) {
  if (!generator.HasHuntingStones() || !dino.IsHerbivore()) return Lure::NotTaken;
  if (generator.engine().random().RangeInclusive(0, 2) != 0) return Lure::NotTaken;
  const Location* stone = generator.ReturnRandomHuntingStone(dino.myPoint);
  if (stone == nullptr) return Lure::NotTaken;

  const bool big = dino.IsHerbivore1();
  const HexPoint goal = big ? generator.GetClearRandomPointForDinosaurBig(stone->myPoint)
                            : generator.GetClearRandomPointForDino(stone->myPoint);
  const MapGenerator::CellRule rule = big ? &MapGenerator::IsCellAcessibleForDinoBig
                                          : &MapGenerator::IsCellAcessibleForDino;
  const std::optional<HexPointList> path = generator.PathSearch(dino.myPoint, goal, rule);
  if (!path) return Lure::MoveEnded;
  if (path->size() >= 2 && !generator.HasSpikedSpears((*path)[1])) {
    StepTo(generator, dino, (*path)[1]);
    return Lure::MoveEnded;
  }
  return Lure::NotTaken;
}

// A carnivore's new hunting ground: the raptor keeps to forests and high vegetation.
void ChooseNewCarnivoreGround(MapGenerator& generator, CharacterObject& dino) {
  dino.currentPositionToGo = dino.IsCarnivore1() ? generator.GetRandomTreeOrVegetationPoint()
                                                 : generator.GetRandomPatrolPointForDinosaur(dino);
}

}  // namespace

void MapGenerator::MoveZombieChaseSurvivor(CharacterObject* thisCharacterNPC, CharacterObject* survivorInZombieSight) {
  if (thisCharacterNPC == nullptr || survivorInZombieSight == nullptr) return;
  CharacterObject& dino = *thisCharacterNPC;
  const HexPoint prey = survivorInZombieSight->myPoint;

  if (dino.IsCarnivore1()) {
    const HexPoint landing = ZombieGetNearestPointFromTo(dino.myPoint, prey);
    if (landing != dino.myPoint && RealDistanceFromPoints(dino.myPoint, prey) < kRaptorLeapDistance) {
      // The landing cell is drawn again for the leap itself.
      dino.JumpNearTheTargetCharacter(ZombieGetNearestPointFromTo(dino.myPoint, prey));
      return;
    }
  }

  const HexPoint goal = ZombieGetNearestPointFromTo(dino.myPoint, prey);
  const std::optional<HexPointList> path = PathSearch(dino.myPoint, goal, &MapGenerator::IsCellAcessibleForDinoChasing);
  if (!path || path->size() < 2) return;
  const HexPoint next = (*path)[1];
  if (HasSpikedSpears(next) && engine().random().RangeInclusive(0, 1) == 1) {
    StepTo(*this, dino, DrawClearNeighbourNotSpiked(*this, dino));
    return;
  }
  StepTo(*this, dino, next);  // half of the time a chaser runs into the spikes
}

void MapGenerator::MovieDinoAwayFromPlayer(CharacterObject* thisCharacterNPC, CharacterObject* survivorInZombieSight) {
  if (thisCharacterNPC == nullptr || survivorInZombieSight == nullptr) return;
  CharacterObject& dino = *thisCharacterNPC;
  const HexPoint from = survivorInZombieSight->myPoint;

  dino.intimidatedCountdown -= 1;
  if (dino.intimidatedCountdown <= 0) dino.intimidatedCountdown = 0;
  dino.SetToSleep(false);

  // Away means off the cells around the one between the dinosaur and the survivor, or, with the
  // survivor next to it, off the survivor's own neighbours.
  HexPoint aroundPoint = from;
  if (RealDistanceFromPoints(dino.myPoint, from) >= 2) {
    const std::optional<HexPointList> line = PathSearch(from, dino.myPoint, &MapGenerator::GiveAlwaysTrue);
    if (!line || line->size() < 2) return;
    aroundPoint = (*line)[line->size() - 2];
  }
  HexPointList candidates;
  for (HexDirection direction : kAllHexDirections) {
    const HexPoint next = Neighbour(dino.myPoint, direction);
    const WalkableCell* cell = CellAt(next);
    if (cell == nullptr || !IsCellAcessibleForDino(*cell)) continue;
    if (Distance(next, aroundPoint) == 1) continue;
    candidates.push_back(next);
  }
  const std::optional<HexPoint> goal = engine().random().RandomItem(candidates);
  if (!goal) return;
  const std::optional<HexPointList> path = PathSearch(dino.myPoint, *goal, &MapGenerator::IsCellAcessibleForDino);
  if (path && path->size() >= 2) StepTo(*this, dino, (*path)[1]);
}

void MapGenerator::MoveDinoTo(CharacterObject* thisCharacterNPC, HexPoint thisPoint) {
  if (thisCharacterNPC == nullptr) return;
  CharacterObject& dino = *thisCharacterNPC;
  // Food and meat draw a dinosaur in whatever stands in the way, spiked walls included.
  const std::optional<HexPointList> path = PathSearch(dino.myPoint, thisPoint, WalkRule(dino));
  if (!path) {
    RandomClearStep(*this, dino);
    return;
  }
  if (path->size() < 2 || dino.myPoint == thisPoint) return;
  StepTo(*this, dino, (*path)[1]);
}

void MapGenerator::MoveDinoExplorer(CharacterObject* thisCharacterNPC) {
  if (thisCharacterNPC == nullptr) return;
  CharacterObject& dino = *thisCharacterNPC;
  CountDownHerbivore(dino);
  if (HuntingStoneLure(*this, dino) == Lure::MoveEnded) return;
  RandomClearStep(*this, dino);

  // Late in the game explorers settle, one move in 35. The draw comes before the behaviour test:
  // a patrol that grazes here spends it too.
  if (turnCounter > kExplorerToPatrolTurn && dino.IsHerbivore() && engine().random().RangeInclusive(0, 34) == 0 &&
      dino.CharacterGroupBehavior == CharacterObject::GroupBehavior::explorer) {
    dino.CharacterGroupBehavior = CharacterObject::GroupBehavior::patrol;
    dino.turnsUntilMoveToAnotherHuntingGround = 0;
    dino.currentPositionToGo = GetRandomPatrolPointForDinosaur(dino);
  }
}

void MapGenerator::MoveDinoHerbivoresToLocationPatrol(CharacterObject* thisCharacterNPC) {
  if (thisCharacterNPC == nullptr) return;
  CharacterObject& dino = *thisCharacterNPC;
  CountDownHerbivore(dino);
  if (HuntingStoneLure(*this, dino) == Lure::MoveEnded) return;

  if (dino.turnsUntilMoveToAnotherHuntingGround > kHerbivorePatrolTurns) {
    dino.turnsUntilMoveToAnotherHuntingGround = 0;
    dino.currentPositionToGo = GetRandomPatrolPointForDinosaur(dino);
  }

  const CellRule rule = WalkRule(dino);
  HexPointList area = RangeSearch(dino.currentPositionToGo, kHerbivorePatrolRange, rule);
  engine().random().Shuffle(area);
  if (area.size() < 2) return;
  // The second of the shuffled area: the centre itself may come out, as the search lists it.
  const std::optional<HexPointList> path = PathSearch(dino.myPoint, area[1], rule);
  if (!path || path->size() < 2) return;
  dino.turnsUntilMoveToAnotherHuntingGround += 1;

  const HexPoint next = (*path)[1];
  if (HasSpikedSpears(next) && engine().random().RangeInclusive(0, 9) != 0) {
    StepTo(*this, dino, DrawClearNeighbourNotSpiked(*this, dino));
    return;
  }
  StepTo(*this, dino, next);  // one time in ten a patrol walks into the spikes
}

void MapGenerator::MoveDinoCarnivore1ToLocationPatrol(CharacterObject* thisCharacterNPC) {
  if (thisCharacterNPC == nullptr) return;
  CharacterObject& dino = *thisCharacterNPC;
  // Only the herbivore moves stop the fear at 0; here it keeps counting and the icon stays.
  dino.intimidatedCountdown -= 1;

  dino.turnsUntilMoveToAnotherHuntingGround += 1;
  if (dino.turnsUntilMoveToAnotherHuntingGround >= kCarnivorePatrolTurns) {
    dino.turnsUntilMoveToAnotherHuntingGround = 0;
    if (engine().random().RangeInclusive(0, 2) == 0) ChooseNewCarnivoreGround(*this, dino);
  }

  // A ground that gives no way there is left at once, and the new one tried once.
  for (int attempt = 0; attempt < 2; ++attempt) {
    HexPointList area = RangeSearch(dino.currentPositionToGo, kCarnivorePatrolRange, &MapGenerator::IsCellAccessible);
    engine().random().Shuffle(area);
    if (area.size() < 2) return;
    // This rule keeps carnivores off undamaged spiked walls, so the step needs no spike test.
    const std::optional<HexPointList> path =
        PathSearch(dino.myPoint, area[1], &MapGenerator::IsCellAccessibleForCarnivore1NormalMove);
    if (path) {
      if (path->size() >= 2) StepTo(*this, dino, (*path)[1]);
      return;
    }
    if (attempt == 0) ChooseNewCarnivoreGround(*this, dino);
  }
}

}  // namespace fern
