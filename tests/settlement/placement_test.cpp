// Building placement: a build slot turns the cell into a site of its kind, listed last; where a
// group may build; and the two placements nothing in play calls (an AI clan's house, an instant
// farm).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "groups/character_object.h"
#include "support/camp_world.h"
#include "world/cell_tile_type.h"

namespace fern {
namespace {

using testing::CampWorld;
using testing::GroupMade;

// Follows a building from the order to place it to its entry in the generator's lists, and checks
// where a group may place one. PlaceBuildSlot clears the cell, makes a Location of the slot's kind
// and adds it to both the full list and the player's list. SetHouseForAI and GenerateFarm add to
// the full list only. Lookups and the building check go by those lists rather than by the cell's
// own flag, which matters because Clear() empties the lists and leaves the cells as they are.
constexpr HexPoint kSpot{2, -1};

// The tables stand in slot order, so the slot is used directly as an index and must lie between 0
// and 9.
const SpriteTable& MapSprites(const MapGenerator& g, int slot) {
  const SpriteTable* tables[] = {&g.houseSprites, &g.groundSpikesSprites, &g.toolworkshopSprites,
                                 &g.huntingStoneSprites, &g.sacrificeStoneSprites, &g.watchTowerSprites,
                                 &g.farmSprites, &g.beastPitSprites, &g.machinaryWorkshopSprites, &g.templeSprites};
  return *tables[slot];
}

TEST(Placement, EachSlotMakesASiteOfItsKindOnAClearedCell) {
  CampWorld camp;
  MapGenerator& g = camp.generator();
  for (int slot = 0; slot < 10; ++slot) {
    SCOPED_TRACE(slot);
    // Slots 0 to 9 land on x from -4 to 5, a separate cell for each, so all ten sites can stand
    // together for the counts at the end.
    const HexPoint at{slot - 4, 2};
    WalkableCell& cell = camp.Cell(at);
    // Forest and road are put on the cell beforehand, so the checks below can tell that placement
    // removed them.
    cell.typeOfTile = Code(CellTileType::AncientForest);
    cell.IsRoad = true;
    // The points differ for each slot, 30 to 39, so a site holding another's total would show.
    ASSERT_TRUE(g.PlaceBuildSlot(slot, at, 30 + slot));

    EXPECT_EQ(cell.typeOfTile, Code(CellTileType::NormalGround));
    EXPECT_FALSE(cell.IsRoad);
    EXPECT_TRUE(cell.HasLocation);
    Location& site = *g.listOfLocations.back();
    EXPECT_EQ(g.listOfPlayerLocations.back(), &site);
    EXPECT_EQ(g.GetLocationWithThePoint(at), &site);
    EXPECT_EQ(site.myPoint, at);
    EXPECT_EQ(site.numberInGrid, cell.numberInGrid);
    EXPECT_EQ(site.object().position(), cell.object().position());
    EXPECT_EQ(site.typeOfTile, slot);
    // A house site has level 1 from the start, before any work is done, which gives it the hut's
    // sprite and its room for 10 people.
    EXPECT_EQ(site.buildingLevel, slot == 0 ? 1 : 0);
    EXPECT_TRUE(site.IsBuildingThisLocation);
    EXPECT_EQ(site.turnsUntilFullyBuilt, 30 + slot);
    EXPECT_EQ(site.currentTurnUntilBuilt, 0);
    EXPECT_EQ(site.buildingCondition, 100.0f);
    EXPECT_EQ(site.currentPop, 0);
    EXPECT_FALSE(site.CanBeDamaged());
    EXPECT_TRUE(site.ConstructionEffect->activeSelf());

    // A farm is drawn by its own object instead of child 1 of the camp object, so that child must
    // be off for it.
    SceneObject& picture = slot == 6 ? *site.farm : site.campObject->child(1);
    EXPECT_TRUE(picture.activeSelf());
    const auto& renderer = *picture.GetComponent<SpriteRenderer>();
    EXPECT_EQ(renderer.sprite, TableSprite(MapSprites(g, slot), slot == 0 ? 1 : 0));
    if (slot == 6) {
      EXPECT_FALSE(site.campObject->child(1).activeSelf());
    } else {
      // A site sorts 5 above its cell while under construction; once finished, it sorts at the
      // cell's own order.
      EXPECT_EQ(renderer.sortingOrder, cell.myLayerOrder + 5);
      EXPECT_FALSE(site.farm->activeSelf());
    }
    EXPECT_FALSE(site.campObject->child(0).activeSelf());
  }
  EXPECT_EQ(g.listOfLocations.size(), 10u);
  EXPECT_EQ(g.listOfPlayerLocations.size(), 10u);
  // A house being built already has a hut's room.
  EXPECT_EQ(g.listOfLocations.front()->GetMaxPopHere(), 10);

  // The slots just outside the range are refused, and the checks after this make sure that nothing
  // was listed on the way.
  for (int slot : {-1, 10}) EXPECT_FALSE(g.PlaceBuildSlot(slot, {0, 4}, 20)) << slot;
  EXPECT_EQ(g.listOfLocations.size(), 10u);
  EXPECT_FALSE(g.HasAnyLocation({0, 4}));
}

// HasAnyLocation searches the list of locations. The cell's HasLocation flag stays true after the
// lists are emptied, so code that reads the flag alone would still see a building here.
TEST(Placement, ARazedBuildingLeavesNoLocationWhateverTheCellSays) {
  CampWorld camp;
  camp.Site(3, kSpot);
  EXPECT_TRUE(camp.generator().HasAnyLocation(kSpot));
  camp.generator().listOfLocations.clear();
  camp.generator().listOfPlayerLocations.clear();
  EXPECT_TRUE(camp.Cell(kSpot).HasLocation);
  EXPECT_FALSE(camp.generator().HasAnyLocation(kSpot));
}

TEST(Placement, AnAIClansHouseHasPeopleAndOneTurnOfWorkButIsNotThePlayers) {
  CampWorld camp;
  camp.Home({1, 0}, 1, 8);  // the player's production: 1 + 8 / 4 = 3
  // The house's population varies from 4 to 7, so twelve houses are made to test the range more
  // than once, on x from -6 to 5.
  for (int round = 0; round < 12; ++round) {
    camp.generator().SetHouseForAI({round - 6, 3}, 25, 2);
    Location& house = *camp.generator().listOfLocations.back();
    EXPECT_TRUE(house.belongsToAI);
    EXPECT_EQ(house.AINumber, 2);
    EXPECT_GE(house.currentPop, 4);
    EXPECT_LE(house.currentPop, 7);
    EXPECT_TRUE(house.IsBuildingThisLocation);
    // SetHouseForAI already runs one turn of work, at the player's production of 3, so the site
    // starts with 3 of its 25 points.
    EXPECT_EQ(house.currentTurnUntilBuilt, 3);
    EXPECT_EQ(camp.generator().GetLocationWithThePoint({round - 6, 3}), &house);
  }
  // Twelve clan houses later, the player's totals still count only the one home placed at the top.
  EXPECT_EQ(camp.generator().listOfPlayerLocations.size(), 1u);
  EXPECT_EQ(camp.generator().GetTotalPlayerPop(), 8);
  EXPECT_EQ(camp.generator().GetTotalPlayerHouses(), 1);
}

TEST(Placement, AnInstantFarmIsAFarmOnTheSelectedCell) {
  CampWorld camp;
  CharacterObject& band = camp.Group(GroupMade::Survivors, kSpot);
  camp.Cell(kSpot).typeOfTile = Code(CellTileType::HighVegetation);
  // GenerateFarm takes no cell; it builds where the selected group stands, so the group must be
  // selected first.
  camp.generator().selectedCharacterGroup = &band;
  camp.generator().GenerateFarm();
  // Stops before back() is used if nothing was added.
  ASSERT_EQ(camp.generator().listOfLocations.size(), 1u);
  EXPECT_TRUE(camp.generator().listOfPlayerLocations.empty());
  Location& farm = *camp.generator().listOfLocations.back();
  EXPECT_EQ(farm.typeOfTile, Code(LocationKind::Farm)) << "the one farm kind, with a farm's picture and name";
  EXPECT_TRUE(farm.IsFarm());
  EXPECT_TRUE(farm.farm->activeSelf());
  EXPECT_EQ(farm.farm->GetComponent<SpriteRenderer>()->sprite, camp.generator().farmSprites[0]);
  EXPECT_EQ(farm.GetSpriteUIOfTheCurrentBuilding(), camp.manager().buildingSpritesUI[8]);
  EXPECT_TRUE(camp.Cell(kSpot).HasLocation);
  EXPECT_EQ(camp.Cell(kSpot).typeOfTile, Code(CellTileType::HighVegetation)) << "the cell is not cleared";
}

// Every row starts from plain ground with one group on it and changes at most a thing or two, so a
// refusal can be traced to the title. A few rows that are allowed sit among them to show that
// felled forest and inactive groups do not stop building.
TEST(Placement, CanBuildHereRefusals) {
  struct Case {
    const char* title;
    GroupMade made;
    std::function<void(CampWorld&, CharacterObject&)> setup;
    bool allowed;
  };
  const auto tile = [](CellTileType t) {
    // The tile is captured by value because the returned function runs long after this call has
    // ended.
    return [t](CampWorld& c, CharacterObject&) { c.Cell(kSpot).typeOfTile = Code(t); };
  };
  const Case cases[] = {
      {"survivors on plain ground", GroupMade::Survivors, {}, true},
      {"a population group", GroupMade::Population, {}, true},
      {"on a felled forest", GroupMade::Survivors, tile(CellTileType::AncientForest), true},
      {"a catapult", GroupMade::Catapult, {}, false},
      {"a tamed dinosaur", GroupMade::TamedDinosaur, {}, false},
      {"another clan's group", GroupMade::NpcSurvivors, {}, false},
      {"a wild dinosaur", GroupMade::WildDinosaur, {}, false},
      {"in a forest", GroupMade::Survivors, tile(CellTileType::ForestTypeA), false},
      {"in high vegetation", GroupMade::Survivors, tile(CellTileType::HighVegetation), false},
      {"on stone", GroupMade::Survivors, tile(CellTileType::StoneMine), false},
      {"on a ruin", GroupMade::Survivors, tile(CellTileType::AbandonedRuin), false},
      {"on a ford", GroupMade::Survivors,
       [](CampWorld& c, CharacterObject&) { c.Cell(kSpot).IsRiver = c.Cell(kSpot).IsRiverPassage = true; }, false},
      {"in a river's course", GroupMade::Survivors, [](CampWorld& c, CharacterObject&) { c.Cell(kSpot).IsRiver = true; },
       false},
      {"on a road", GroupMade::Survivors, [](CampWorld& c, CharacterObject&) { c.Cell(kSpot).IsRoad = true; }, false},
      {"on a building", GroupMade::Survivors, [](CampWorld& c, CharacterObject&) { c.Site(5, kSpot); }, false},
      {"on an AI clan's house", GroupMade::Survivors,
       [](CampWorld& c, CharacterObject&) { c.generator().SetHouseForAI(kSpot, 25, 1); }, false},
      {"with a second group on the cell", GroupMade::Survivors,
       [](CampWorld& c, CharacterObject&) { c.Group(GroupMade::Population, kSpot); }, false},
      {"with a group gone from the cell", GroupMade::Survivors,
       [](CampWorld& c, CharacterObject&) { c.Group(GroupMade::Population, kSpot).isCharacterGroupActive = false; },
       true},
      {"a group off the map", GroupMade::Survivors,
       [](CampWorld&, CharacterObject& g) { g.isCharacterGroupActive = false; }, false},
      {"on the border", GroupMade::Survivors,
       [](CampWorld& c, CharacterObject& g) {
         // Moves the group to a cell from the border list and then makes that cell plain, so that
         // the border is the reason left for the refusal.
         g.myPoint = c.generator().CellNumbered(c.generator().allEndPointsLocationNumbers.front())->myPoint;
         c.Cell(g.myPoint).typeOfTile = Code(CellTileType::NormalGround);
         c.Cell(g.myPoint).IsRoad = false;
       },
       false},
  };
  CampWorld camp;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Clear() does not touch the cells, so the tile, road and river left by the row before are
    // reset by hand below. HasLocation is not reset, yet a later row is allowed on the same cell,
    // since the emptied list decides.
    camp.Clear();
    WalkableCell& cell = camp.Cell(kSpot);
    cell.typeOfTile = Code(CellTileType::NormalGround);
    cell.IsRoad = false;
    cell.IsRiver = cell.IsRiverPassage = false;
    CharacterObject& group = camp.Group(c.made, kSpot, c.made == GroupMade::TamedDinosaur ? 2 : 0);
    // Rows with {} hold an empty std::function, and calling one would throw.
    if (c.setup) c.setup(camp, group);
    EXPECT_EQ(camp.generator().CanBuildHere(group), c.allowed);
  }
}

TEST(Placement, TheBuildingsDisplayFollowsTheOptionEverywhere) {
  CampWorld camp;
  Location& wall = camp.Finished(1, {1, 0});
  Location& home = camp.Home({2, 0}, 0, 2);
  for (bool shown : {true, false}) {
    camp.manager().showBuildingsInfo = shown;
    // Applies the option to buildings that already stand, and does so within the call: no frame is
    // advanced before the checks.
    camp.generator().SetShowBuildingsInfo();
    EXPECT_EQ(wall.locationTypeAndHealthDisplay->activeSelf(), shown);
    EXPECT_EQ(home.locationTypeAndHealthDisplay->activeSelf(), shown);
  }
}

}  // namespace
}  // namespace fern
