// A camp played through headless, the way a player builds it: the first group builds a house next
// to the cave, the turns' settlement operations bring it up, a group is recruited from it, and the
// top bar reads the camp's new state.
#include <gtest/gtest.h>

#include <string>

#include "common/engine/scene_object.h"
#include "common/engine/ui/text.h"
#include "common/hex/hex_point.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "interface/panel_kit.h"
#include "settlement/camp_tables.h"
#include "settlement/location.h"
#include "support/play_scene.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::PlayScene;

std::string TopBarText(GameManager& hub, std::size_t item) {
  SceneObject* text = panel::ChildAt(hub.TopBarInfoPanel, {item, 0});
  auto* label = text != nullptr ? text->GetComponent<UiText>() : nullptr;
  return label != nullptr ? label->text : std::string();
}

// One turn of the camp as the turn runs it: research first, then every building's job and the
// farms, then the settlement of food and growth.
void SettleOneTurn(GameManager& hub, MapGenerator& world) {
  hub.RefreshTechnologyBeingResearch();
  for (Location* location : world.listOfLocations) location->RefreshLocation();
  for (Location* location : world.listOfLocations)
    if (location->IsFarm() && location->locationActionPercentage < 100) location->IncrementFarm();
  hub.RefreshAllResources();
}

TEST(CampPlaythrough, TheFirstGroupBuildsAHouseThatRecruitsAGroup) {
  PlayScene play(21);
  play.StartNewGame(MapSize::Small);
  play.AdvanceFrames(140);  // the opening fade is over
  GameManager& hub = play.manager();
  MapGenerator& world = play.generator();
  ASSERT_EQ(world.listOfPlayerLocations.size(), 1u);
  Location& cave = *world.listOfPlayerLocations.front();

  // The first group walks to a free cell beside the cave where it may build.
  CharacterObject& first = *world.ReturnListOfPlayerCharacterGroups().front();
  world.DoPlayerActions(first.myPoint);
  ASSERT_EQ(world.selectedCharacterGroup, &first);
  HexPoint site{};
  bool found = false;
  for (HexDirection d : kAllHexDirections) {
    const HexPoint p = Neighbour(cave.myPoint, d);
    const WalkableCell* cell = world.CellAt(p);
    if (p == first.myPoint || cell == nullptr || !world.IsCellAccessible(*cell) ||
        Distance(first.myPoint, p) > 2)
      continue;
    site = p;
    found = true;
    break;
  }
  ASSERT_TRUE(found);
  world.DoPlayerActions(site);
  ASSERT_TRUE(play.RunUntil([&] { return first.myPoint == site; }, 400));
  ASSERT_TRUE(world.CanBuildHere(first));

  // Build: the house costs 75 wood; the new camp has 20, so the cheat's wood pays for it.
  hub.PressCheatButton(3);
  const int wood = hub.currentWood;
  hub.PressBuildButton();
  hub.PressBuildPanelBuilding(0);
  hub.PressAcceptBuildBuilding();
  EXPECT_EQ(hub.currentWood, wood - kBuildSlotTable[0].price[1]);
  ASSERT_EQ(world.listOfPlayerLocations.size(), 2u);
  Location& house = *world.listOfPlayerLocations.back();
  EXPECT_EQ(house.myPoint, site);
  EXPECT_TRUE(house.IsBuildingThisLocation);
  EXPECT_FALSE(world.CanBuildHere(first));

  // The turns bring it up: its points at the camp's production, counted as the panels count them.
  const int turns = TurnsAtRate(house.turnsUntilFullyBuilt, world.GetTotalPlayerProduction());
  for (int turn = 1; turn < turns; ++turn) SettleOneTurn(hub, world);
  EXPECT_TRUE(house.IsBuildingThisLocation);
  SettleOneTurn(hub, world);
  EXPECT_FALSE(house.IsBuildingThisLocation);
  EXPECT_EQ(house.buildingLevel, 1);
  EXPECT_EQ(house.GetMaxPopHere(), 10);

  // The group steps off the house, then the house recruits a group armed with a knife: one
  // person leaves the camp (the cave is the only house with people) and the new group stands on
  // the house.
  world.DoPlayerActions(first.myPoint);
  first.ResetActionPoints();
  const int people = world.GetTotalPlayerPop();
  const int food = hub.currentFood;
  hub.RefreshInfoBuildingPanel(house.myPoint);
  hub.currentRecruitWeaponSelected = 0;
  hub.PressRecruitUnit();
  EXPECT_EQ(world.GetTotalPlayerPop(), people) << "refused: a group stands on the house";
  for (HexDirection d : kAllHexDirections) {
    const HexPoint p = Neighbour(site, d);
    const WalkableCell* cell = world.CellAt(p);
    if (cell == nullptr || !world.IsCellAccessible(*cell)) continue;
    world.DoPlayerActions(p);
    break;
  }
  ASSERT_TRUE(play.RunUntil([&] { return first.myPoint != site; }, 200));
  hub.PressRecruitUnit();
  EXPECT_EQ(world.GetTotalPlayerPop(), people - 1);
  EXPECT_EQ(hub.currentFood, food - kWeaponTable[0].recruitPrice[0]);
  EXPECT_NE(world.ReturnCharacterGroupIn(site), nullptr);

  // The top bar reads the camp as it is now.
  hub.RefreshTopBarInfo();
  EXPECT_EQ(TopBarText(hub, 0), std::to_string(hub.currentFood) + " (-" +
                                    std::to_string(world.GetFoodConsumptionPlayer()) + ")");
  EXPECT_EQ(TopBarText(hub, 1), std::to_string(hub.currentWood));
  EXPECT_EQ(TopBarText(hub, 4), std::to_string(world.GetTotalPlayerPop()));
  EXPECT_EQ(TopBarText(hub, 5), std::to_string(world.GetTotalPlayerProduction()));
  EXPECT_EQ(TopBarText(hub, 6), std::to_string(world.GetTotalResearch()));
}

}  // namespace
}  // namespace fern
