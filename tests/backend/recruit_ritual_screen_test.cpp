// The recruit panel, the workshop's and the machinery workshop's sub-panels and the ritual stone's,
// drawn by the real renderer over a new game at 1280 x 720 and at the smallest supported screen,
// 1024 x 768: each filled as the player sees it, and every part of it inside the screen.
// With FERN_PANEL_SHOT=/path/prefix each is also saved (prefix-1280x720-recruit.png, ...), for a
// person to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/offscreen_play.h"
#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "interface/camp_panels_view.h"
#include "interface/game_manager.h"
#include "interface/panel_kit.h"
#include "settlement/location.h"
#include "world/enum_code.h"
#include "world/map_generator.h"

namespace fern {
namespace {

using testing::OffscreenPlay;

constexpr int kFramesPerSecond = OffscreenPlay::kFramesPerSecond;

// Where the building information panel stands while the scene has none of its own: at the
// right edge, vertically centred, with a house panel filling it.
constexpr panel::Part kStandInBuildingPanel[] = {
    panel::Box("InfoBuildingPanel", panel::Anchored({1, 0.5f}, {1, 0.5f}, -12, 20, 460, 470))
        .Picture("panelFrame").TakesPointer().Bind(&GameManager::InfoBuildingPanel).Open(),
      panel::Box("HousesPanel", panel::Fill()).Bind(&GameManager::HousesPanel),
    panel::End(),
};

struct ScreenSize {
  int width, height;
};

class PanelScreen {
 public:
  explicit PanelScreen(ScreenSize size) : size_(size), play_(size.width, size.height) {
    Engine& engine = play_.engine();
    engine.RunFrames(3 * kFramesPerSecond + 2);  // the opening fade is over
    generator_ = play_.generator();
    manager_ = play_.manager();
    if (manager_ != nullptr && manager_->InfoBuildingPanel == nullptr) {
      // The scene has no building panel yet: a stand-in, with the sub-panels built into it.
      SceneObject& canvas = *manager_->CharacterPanel->parent();
      panel::Build(engine, canvas, *manager_, kStandInBuildingPanel);
      BuildRecruitPanel(engine, *manager_->HousesPanel, *manager_);
      BuildWorkshopPanel(engine, *manager_->InfoBuildingPanel, *manager_);
      BuildMachineryWorkshopPanel(engine, *manager_->InfoBuildingPanel, *manager_);
      BuildRitualPanel(engine, *manager_->InfoBuildingPanel, *manager_);
      standIn_ = true;
    }
  }

  GameManager& manager() { return *manager_; }
  MapGenerator& generator() { return *generator_; }
  bool ready() const { return manager_ != nullptr && generator_ != nullptr; }

  // A finished player building of `kind` a few cells from the camp.
  Location& Building(LocationKind kind, HexPoint offset, int people = 0) {
    const HexPoint camp = generator().listOfPlayerLocations.front()->myPoint;
    SceneObject& object = play_.engine().Instantiate(*generator().locationPrefab);
    Location& building = *object.GetComponent<Location>();
    building.myPoint = camp + offset;
    building.typeOfTile = Code(kind);
    building.buildingLevel = kind == LocationKind::Housing ? 1 : 0;
    building.currentPop = people;
    building.buildingCondition = 72;
    generator().listOfLocations.push_back(&building);
    generator().listOfPlayerLocations.push_back(&building);
    return building;
  }

  // The building panel shows `building` with its own sub-panel, redrawn, and laid out.
  void Show(Location& building, SceneObject* subPanel) {
    GameManager& m = manager();
    if (standIn_) {
      m.auxCurrentLocation = &building.object();
      m.InfoBuildingPanel->SetActive(true);
      for (SceneObject* o : {m.HousesPanel, m.ToolWeaponWorkshopPanel, m.MachinaryWorkshopBuildingPanel,
                             m.RitualBuildingPanel})
        o->SetActive(o == subPanel);
      if (subPanel == m.HousesPanel) m.RefreshRecruitPanel();
      if (subPanel == m.ToolWeaponWorkshopPanel) m.RefreshWorkshopPanel();
      if (subPanel == m.MachinaryWorkshopBuildingPanel) m.RefreshMachinaryWorkshop();
      if (subPanel == m.RitualBuildingPanel) m.RefreshRitualStonePanel();
    } else {
      m.RefreshInfoBuildingPanel(building.myPoint);
    }
    play_.engine().RunFrames(15);  // the panel has grown to its full size
  }

  // Every shown part of `panel` lies inside the screen; then the frame is saved when asked.
  void Check(SceneObject* shown, const std::string& name) {
    ASSERT_NE(shown, nullptr) << name;
    EXPECT_TRUE(shown->activeInHierarchy()) << name;
    const std::vector<std::string> outside =
        testing::PartsOutside(*shown, size_.width, size_.height, testing::PartRule::Every);
    EXPECT_TRUE(outside.empty()) << name << ": " << ::testing::PrintToString(outside);
    play_.Shoot("FERN_PANEL_SHOT",
                std::string("-") + std::to_string(size_.width) + "x" + std::to_string(size_.height) + "-" + name + ".png");
  }

 private:
  ScreenSize size_;
  OffscreenPlay play_;
  MapGenerator* generator_ = nullptr;
  GameManager* manager_ = nullptr;
  bool standIn_ = false;
};

TEST(RecruitRitualScreenTest, PanelsFitTheScreenAtBothSizes) {
  for (ScreenSize size : {ScreenSize{1280, 720}, ScreenSize{1024, 768}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    {
      PanelScreen screen(size);
      ASSERT_TRUE(screen.ready());
      GameManager& m = screen.manager();
      if (m.TutorialIntro != nullptr) m.TutorialIntro->SetActive(false);  // read and put away
      for (Research& tech : m.technologies) tech.wasUnlocked = true;
      // The prices of the standard pace, whatever the hub made of its tables.
      for (int w = 0; w < kWeaponKindCount; ++w)
        for (int r = 0; r < 4; ++r) {
          m.recruitUnitsCost[w][r] = kWeaponTable[w].recruitPrice[r];
          m.swapUnitsWeaponsCost[w][r] = kWeaponTable[w].swapPrice[r];
        }
      for (int r = 0; r < 4; ++r) m.recruitCatapultUnitsCost[r] = kCatapultPrice[r];
      m.currentFood = 150;
      m.currentWood = 120;
      m.currentStone = 10;
      m.currentIron = 0;

      // Recruiting with a bow: the range box and a price the stock does not cover.
      Location& house = screen.Building(LocationKind::Housing, {2, 0}, 3);
      m.currentRecruitWeaponSelected = 8;
      screen.Show(house, m.HousesPanel);
      screen.Check(m.RecruitPanel, "recruit");

      // The workshop with nobody on it (its hint), then with a band that can buy the boomerang.
      Location& workshop = screen.Building(LocationKind::Workshop, {0, 2});
      m.currentRecruitWeaponSelected = 2;
      screen.Show(workshop, m.ToolWeaponWorkshopPanel);
      screen.Check(m.ToolWeaponWorkshopPanel, "workshop-hint");
      screen.generator().InsertCharacterRecruited(workshop.myPoint, 0);
      screen.Show(workshop, m.ToolWeaponWorkshopPanel);
      screen.Check(m.ToolWeaponWorkshopPanel, "workshop");

      Location& machinery = screen.Building(LocationKind::MachinaryWorkshop, {-2, 2});
      screen.Show(machinery, m.MachinaryWorkshopBuildingPanel);
      screen.Check(m.MachinaryWorkshopBuildingPanel, "machinery");

      // The ritual stone with nobody on it, then a band offered the hunter's rite.
      Location& stone = screen.Building(LocationKind::RitualStone, {-2, 0});
      m.currentRitualSelected = 4;
      screen.Show(stone, m.RitualBuildingPanel);
      screen.Check(m.RitualBuildingPanel, "ritual-hint");
      screen.generator().InsertCharacterRecruited(stone.myPoint, 0);
      screen.Show(stone, m.RitualBuildingPanel);
      screen.Check(m.RitualBuildingPanel, "ritual");
    }
  }
}

}  // namespace
}  // namespace fern
