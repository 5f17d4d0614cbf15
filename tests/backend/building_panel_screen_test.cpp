// What the player sees of the building information panel and its small panels, drawn by the real
// renderer at 1280 x 720 and at the smallest supported screen, 1024 x 768: the house panel on the
// cave, a construction notice, a damaged building, a farm, the raze question and the evacuation
// and entering choosers, each opened through its handler. Every panel must lie inside the screen
// and keep clear of the message log and the top bar, and the small panels beside the building panel.
// With FERN_PANEL_SHOT=/path/prefix each view is also saved (prefix-1280x720-house.png, ...), for a
// person to look at.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "backend/offscreen_play.h"
#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "settlement/location.h"
#include "world/enum_code.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::ExpectInside;
using testing::OffscreenPlay;
using testing::ScreenRectOf;

constexpr int kFramesPerSecond = OffscreenPlay::kFramesPerSecond;
constexpr int kPanelOpenFrames = 14;  // 0.2 s of growing, and a frame of layout

bool Overlap(const UiRect& a, const UiRect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

void ExpectClearOf(const SceneObject* panel, const SceneObject* alwaysOn, const char* what) {
  if (panel == nullptr || alwaysOn == nullptr || !alwaysOn->activeInHierarchy()) return;
  EXPECT_FALSE(Overlap(ScreenRectOf(panel), ScreenRectOf(alwaysOn))) << what;
}

struct Screen {
  int width, height;
};

class PanelScreens : public ::testing::TestWithParam<Screen> {};

TEST_P(PanelScreens, EachPanelFitsTheScreen) {
  const Screen screen = GetParam();
  const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
  {
    OffscreenPlay play(screen.width, screen.height);
    Engine& engine = play.engine();
    engine.RunFrames(3 * kFramesPerSecond + 2);  // the opening fade is over

    auto* generator = play.generator();
    auto* manager = play.manager();
    ASSERT_NE(generator, nullptr);
    ASSERT_NE(manager, nullptr);
    if (manager->TutorialIntro != nullptr) manager->TutorialIntro->SetActive(false);
    for (Research& tech : manager->technologies) tech.wasUnlocked = false;
    manager->technologies[0].wasUnlocked = true;  // the fireplace offer beside the hut's
    Location& cave = *generator->listOfPlayerLocations.front();

    // A building of `kind` next to the cave, as the scene's template makes them.
    const auto place = [&](LocationKind kind, HexDirection side) -> Location& {
      SceneObject& object = engine.Instantiate(*generator->locationPrefab);
      object.SetActive(true);
      Location& b = *object.GetComponent<Location>();
      b.myPoint = Neighbour(cave.myPoint, side);
      b.typeOfTile = Code(kind);
      object.SetPosition(generator->CellAt(b.myPoint)->object().position());
      generator->listOfLocations.push_back(&b);
      generator->listOfPlayerLocations.push_back(&b);
      return b;
    };
    const auto view = [&](const char* name, const std::function<void()>& open,
                          std::initializer_list<SceneObject*> panels) {
      SCOPED_TRACE(std::string(name) + " at " + size);
      open();
      engine.RunFrames(kPanelOpenFrames);
      for (SceneObject* panel : panels) {
        ExpectInside(panel, screen.width, screen.height, panel != nullptr ? panel->name().c_str() : name);
        ExpectClearOf(panel, manager->ConsolePanel, "clear of the message log");
        ExpectClearOf(panel, manager->ButtonNextTurn, "clear of the next-turn button");
        ExpectClearOf(panel, manager->TopBarInfoPanel, "clear of the top bar");
        if (panel != manager->InfoBuildingPanel) ExpectClearOf(panel, manager->InfoBuildingPanel, "beside the building panel");
      }
      play.DrawFrame();
      play.Shoot("FERN_PANEL_SHOT", "-" + size + "-" + name + ".png");
    };

    SceneObject* nextHome = nullptr;
    if (SceneObject* canvas = manager->InfoBuildingPanel != nullptr ? manager->InfoBuildingPanel->parent() : nullptr)
      for (std::size_t i = 0; i < canvas->childCount(); ++i)
        if (canvas->child(i).name() == "ButtonLocateNextHome") nextHome = &canvas->child(i);
    ExpectInside(nextHome, screen.width, screen.height, "the next-home button");
    ExpectClearOf(nextHome, manager->TopBarInfoPanel, "the next-home button clear of the top bar");

    view("house", [&] { manager->RefreshInfoBuildingPanel(cave.myPoint); }, {manager->InfoBuildingPanel});
    EXPECT_TRUE(manager->HousesPanel->activeSelf());
    view("evacuate", [&] { manager->PressEvacuatePop(); }, {manager->InfoBuildingPanel, manager->HousePanelEvacuatePanel});
    manager->CloseEvacutatePanel();

    Location& site = place(LocationKind::Housing, HexDirection::East);
    site.buildingLevel = 1;
    site.IsBuildingThisLocation = true;
    site.turnsUntilFullyBuilt = 25;
    view("construction", [&] { manager->RefreshInfoBuildingPanel(site.myPoint); }, {manager->InfoBuildingPanel});
    EXPECT_TRUE(manager->InfoBuildingBuildingPanel->activeSelf());

    Location& wall = place(LocationKind::SpikedWall, HexDirection::West);
    wall.buildingCondition = 20;
    view("damaged", [&] { manager->RefreshInfoBuildingPanel(wall.myPoint); }, {manager->InfoBuildingPanel});
    EXPECT_TRUE(manager->InfoRepairBuildingPanel->activeSelf());

    Location& farm = place(LocationKind::Farm, HexDirection::NorthEast);
    farm.locationActionPercentage = 100;
    farm.foodToGather = 100;
    view("farm", [&] { manager->RefreshInfoBuildingPanel(farm.myPoint); }, {manager->InfoBuildingPanel});
    EXPECT_TRUE(manager->FarmBuildingPanel->activeSelf());

    Location& hut = place(LocationKind::Housing, HexDirection::NorthWest);
    hut.buildingLevel = 1;
    view("raze", [&] {
      manager->RefreshInfoBuildingPanel(hut.myPoint);
      manager->PressRazeBuilding();
    }, {manager->InfoBuildingPanel, manager->RazeBuildingPanel});
    manager->PressDenyRazeBuilding();

    for (CharacterObject* group : generator->listOfCharacterGroups)
      if (group->myPoint == cave.myPoint) group->SetRemoveThisCharacter();
    engine.RunFrames(kFramesPerSecond + 5);
    generator->InsertPopCharacterHere(cave.myPoint, 3);
    CharacterObject* people = generator->ReturnCharacterGroupIn(cave.myPoint);
    ASSERT_NE(people, nullptr);
    generator->selectedCharacterGroup = people;
    view("enter", [&] {
      manager->RefreshInfoBuildingPanel(cave.myPoint);
      manager->PressEnterPop();
    }, {manager->InfoBuildingPanel, manager->EnterHousePanel});
  }
}

INSTANTIATE_TEST_SUITE_P(BuildingPanelScreen, PanelScreens,
                         ::testing::Values(Screen{1280, 720}, Screen{1024, 768}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace fern
