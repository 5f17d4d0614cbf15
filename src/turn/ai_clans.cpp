// MapGenerator: founding an AI clan, and the clan record's own small operations.
//
// A clan settles in a ring around the starting cave: far enough out to leave the player room,
// short of the border where the dinosaurs come in. The ring is measured in walking steps over
// the cells the player could walk, so a river without a ford pushes it outwards.
//
// The ring is shuffled once and looked at cell by cell, so a ring with no fitting cell ends the
// search instead of drawing forever; the clan is claimed only once its cell is known, and a
// founding that finds no cell leaves the clan free and the map untouched.
#include <algorithm>
#include <vector>

#include "common/engine/engine.h"
#include "common/engine/random.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "settlement/location.h"
#include "turn/ai_player.h"
#include "world/cell_tile_type.h"
#include "world/enum_code.h"
#include "world/map_generator.h"
#include "world/scene_links.h"
#include "world/walkable_cell.h"

namespace fern {

namespace {

constexpr int kClanStartingStock = 200;
constexpr int kClanDistanceFromLocations = 7;
constexpr int kClanHouseConstructionTurns = 0;
constexpr int kClanBandWeapon = 0;

struct ClanRingRange {
  int outerBelowWidth;  // the outer range is mapWidth minus this
  int inner;
};

// By MapSize 0 small, 1 standard, 2 large; any other size reads as small.
constexpr ClanRingRange kClanRingBySize[] = {{5, 12}, {6, 13}, {7, 14}};

ClanRingRange ClanRingFor(int mapSize) {
  if (mapSize < 0 || mapSize >= static_cast<int>(std::size(kClanRingBySize))) return kClanRingBySize[0];
  return kClanRingBySize[mapSize];
}

AI_Player* FirstFreeClan(const std::vector<AI_Player*>& clans) {
  for (AI_Player* clan : clans)
    if (clan != nullptr && !clan->isPlaying) return clan;
  return nullptr;
}

}  // namespace

// ---- the clan record

void AI_Player::Created() { FindSceneLinks(engine(), manager, generator); }

void AI_Player::SetListOfEnemyUnitsOnSight(const std::vector<CharacterObject*>& units) {
  for (CharacterObject* unit : units)
    if (std::find(listOfEnemyUnitsOnSight.begin(), listOfEnemyUnitsOnSight.end(), unit) ==
        listOfEnemyUnitsOnSight.end())
      listOfEnemyUnitsOnSight.push_back(unit);
}

void AI_Player::GeneratePlayerName() { playerName.clear(); }

// ---- the world side

bool MapGenerator::IsPointAtLeastInDistanceFromLocations(HexPoint thisPoint, int distanceValue) const {
  return std::none_of(listOfLocations.begin(), listOfLocations.end(),
                      [&](const Location* l) { return Distance(l->myPoint, thisPoint) < distanceValue; });
}

std::vector<int> MapGenerator::GetAIClanRing() {
  std::vector<int> ring;
  // The centre is the starting cave's cell; before a grid is built there is no ring.
  if (CellNumbered(grid.Centre()) == nullptr) return ring;
  const HexPoint centre = grid.PointOf(grid.Centre());
  const ClanRingRange range = ClanRingFor(manager != nullptr ? manager->mapSize : 0);
  const int outer = mapWidth - range.outerBelowWidth;

  std::vector<bool> near(static_cast<std::size_t>(CellCount()), false);
  for (HexPoint p : RangeSearch(centre, range.inner, &MapGenerator::IsCellAccessible))
    near[static_cast<std::size_t>(grid.NumberOf(p))] = true;
  for (HexPoint p : RangeSearch(centre, outer, &MapGenerator::IsCellAccessible)) {
    const int number = grid.NumberOf(p);
    if (!near[static_cast<std::size_t>(number)]) ring.push_back(number);
  }
  return ring;
}

void MapGenerator::Insert_AI_Clan() {
  if (FirstFreeClan(AI_PlayersList) == nullptr) return;

  std::vector<int> ring = GetAIClanRing();
  engine().random().Shuffle(ring);
  const auto fits = [this](int number) {
    const WalkableCell* cell = CellNumbered(number);
    if (cell == nullptr) return false;
    const HexPoint point = cell->myPoint;
    if (cell->HasLocation || HasAnyLocation(point)) return false;
    if (cell->IsRiver || cell->typeOfTile == Code(CellTileType::StoneMine)) return false;
    if (!IsPointAtLeastInDistanceFromLocations(point, kClanDistanceFromLocations)) return false;
    return !HasAbandonedLocation(point);
  };
  const auto chosen = std::find_if(ring.begin(), ring.end(), fits);
  if (chosen == ring.end()) return;

  AI_Player& clan = *FirstFreeClan(AI_PlayersList);
  clan.isPlaying = true;
  clan.currentFood = clan.currentWood = clan.currentStone = clan.currentIron = kClanStartingStock;
  clan.currentLevel = 0;

  WalkableCell& cell = *CellNumbered(*chosen);
  const HexPoint point = cell.myPoint;
  cell.ResetValues();
  SetHouseForAI(point, kClanHouseConstructionTurns, clan.AI_Number);
  InsertNPCCharacterRecruited(point, kClanBandWeapon, clan.AI_Number);
}

}  // namespace fern
