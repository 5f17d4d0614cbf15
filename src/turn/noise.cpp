// MapGenerator: noise and its ripple. A noise marks the wild groups that hear it and sends a red
// flash outwards over the cells in sight of its point, one ring of walking distance at a time.
#include <array>

#include "common/engine/routine.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {

namespace {

constexpr int kRings = 10;              // ring 1 is walking distance 0 or 1, ring k distance k
constexpr float kRingDelaySeconds = 0.15f;
constexpr int kSirenRange = 7;
constexpr int kScreamBaseRange = 7;
constexpr int kGunRippleBaseRange = 3;
constexpr int kGunHearingBaseRange = 7;

// The ring a walking distance falls in, 0 for none.
int RingOf(int walkingDistance) {
  if (walkingDistance < 0 || walkingDistance > kRings) return 0;
  return walkingDistance <= 1 ? 1 : walkingDistance;
}

int Difficulty(const MapGenerator& g) { return g.manager != nullptr ? g.manager->gameDifficulty : 0; }

// The shared body of the three sources.
void MakeNoise(MapGenerator& g, HexPoint point, int rippleRange, int hearingDistance) {
  const WalkableCell* source = g.CellAt(point);
  if (source == nullptr) return;  // no cell to hear from: a stray point makes no noise
  g.StartCoroutine("SetTilesWithNoiseHearded", g.SetTilesWithNoiseHearded(point, rippleRange));
  for (CharacterObject* group : g.listOfCharacterGroups) {
    if (group == nullptr || group->IsControllable) continue;
    const WalkableCell* at = g.CellAt(group->myPoint);
    if (at == nullptr || !g.CheckIfCellCanBeTargetUsingRaycast(*source, *at)) continue;
    if (g.RealDistanceFromPoints(point, group->myPoint) <= hearingDistance) group->hasHeardSound = true;
  }
}

}  // namespace

void MapGenerator::SetEmergencySirenNoiseFrom(HexPoint thisPoint) {
  MakeNoise(*this, thisPoint, kSirenRange, kSirenRange);
}

void MapGenerator::SetMutantScreamerNoiseFrom(HexPoint thisPoint) {
  const int range = Difficulty(*this) + kScreamBaseRange;
  MakeNoise(*this, thisPoint, range, range);
}

void MapGenerator::SetMutantSoldierGunNoiseFrom(HexPoint thisPoint) {
  const int difficulty = Difficulty(*this);
  MakeNoise(*this, thisPoint, difficulty + kGunRippleBaseRange, difficulty + kGunHearingBaseRange);
}

Routine MapGenerator::SetTilesWithNoiseHearded(HexPoint thisPoint, int rangeFromSound) {
  // The rings are gathered before the first wait and hold points, not cells; a cell is looked up
  // again when its ring flashes.
  std::array<HexPointList, kRings> rings;
  if (const WalkableCell* source = CellAt(thisPoint); source != nullptr && rangeFromSound >= 0) {
    for (const HexPoint& p : RangeSearch(thisPoint, rangeFromSound, &MapGenerator::GiveAlwaysTrue)) {
      const WalkableCell* cell = CellAt(p);
      if (cell == nullptr || !CheckIfCellCanBeTargetUsingRaycast(*source, *cell)) continue;
      if (const int ring = RingOf(RealDistanceFromPoints(thisPoint, p)); ring > 0) rings[ring - 1].push_back(p);
    }
  }
  for (int k = 0; k < kRings; ++k) {
    if (k > 0) co_await WaitSeconds(kRingDelaySeconds);
    for (const HexPoint& p : rings[k])
      if (WalkableCell* cell = CellAt(p)) cell->SetWasHeardFromNoise();
  }
}

}  // namespace fern
