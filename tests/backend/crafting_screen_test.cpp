// What the player sees of the encampment's workshop, drawn by the real renderer at 1280 x 720 and
// at the smallest supported screen, 1024 x 768: the repair tab with worn items in its slots, the
// manufacture tab with an item being made and one in the queue, the upgrades tab, the scrap
// question, and a sheet of every item icon in the slots' frames. Each panel lies inside the screen
// and its parts inside it. With FERN_CRAFTING_SHOT=/path/prefix each view is also saved
// (prefix-1280x720-repair.png, ...), for a person to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/offscreen_play.h"
#include "common/engine/scene_object.h"
#include "common/engine/ui/image.h"
#include "common/engine/ui/rect_transform.h"
#include "interface/camp_panels_view.h"
#include "interface/game_manager.h"
#include "survivors/item.h"

namespace fern {
namespace {

using testing::ExpectInside;
using testing::OffscreenPlay;
using testing::PartsOutside;

constexpr int kFramesPerSecond = OffscreenPlay::kFramesPerSecond;
constexpr int kPanelOpenFrames = 14;  // 0.2 s of growing, and a frame of layout

struct Screen {
  int width, height;
};

class CraftingScreens : public ::testing::TestWithParam<Screen> {};

TEST_P(CraftingScreens, TheWorkshopAndItsSlotsFitTheScreen) {
  const Screen screen = GetParam();
  const std::string size = std::to_string(screen.width) + "x" + std::to_string(screen.height);
  OffscreenPlay play(screen.width, screen.height);
  Engine& engine = play.engine();
  engine.RunFrames(3 * kFramesPerSecond + 2);  // the opening fade is over
  GameManager* m = play.manager();
  ASSERT_NE(m, nullptr);
  ASSERT_NE(m->canvas, nullptr);
  if (m->TutorialIntro != nullptr) m->TutorialIntro->SetActive(false);
  BuildEncampmentPanels(engine, *m->canvas, *m);
  SceneObject* workshop = m->EncampmentManagerWorkshopPanel;
  ASSERT_NE(workshop, nullptr);

  // Worn things on the repair tab; a gun and bullets on the manufacture tab.
  const int repairIds[] = {203, 311, 405, 501, 608, 100, 714};
  for (std::size_t k = 0; k < std::size(repairIds); ++k) {
    Item item(repairIds[k], 24);
    item.condition = 200.0f - 30.0f * static_cast<float>(k);
    m->SetCorrectItemImageAccordingToItem(ChildAt(m->EncampmentManagerWorkshopRepairPanel, 1 + k), &item);
  }
  m->SetCorrectItemBeingCraftedInfo(ChildAt(m->EncampmentManagerWorkshopManufacturePanel, 1),
                                    GameManager::GetCorrectItemAccordingToIDOfSchematics(25));
  m->SetCorrectItemBeingCraftedInfoButInQueue(ChildAt(m->EncampmentManagerWorkshopManufacturePanel, 2),
                                              GameManager::GetCorrectItemAccordingToIDOfSchematics(30));

  const auto view = [&](const char* name, SceneObject* panel) {
    SCOPED_TRACE(std::string(name) + " at " + size);
    engine.RunFrames(kPanelOpenFrames);
    ExpectInside(panel, screen.width, screen.height, name);
    EXPECT_EQ(PartsOutside(*panel, screen.width, screen.height), std::vector<std::string>{});
    play.DrawFrame();
    play.Shoot("FERN_CRAFTING_SHOT", "-" + size + "-" + name + ".png");
  };
  m->OpenPanelWithAnimationScale(workshop);
  m->PressWorkshopType(0);
  view("repair", workshop);
  m->PressWorkshopType(1);
  view("manufacture", workshop);
  m->PressWorkshopType(2);
  view("upgrades", workshop);
  m->PressCloseEncampmentWorkshop();
  m->DisplayScrapConfirmationPanel(true, 0);
  view("scrap", m->EncampmentStorageScrapConfirmationPanel);
  m->PressConfirmScrapNo();
  engine.RunFrames(kPanelOpenFrames);
  EXPECT_FALSE(m->EncampmentStorageScrapConfirmationPanel->activeSelf());
}

// Every icon of the item tables in a grid of 56-pixel tiles over a dark sheet, for a person to
// look at: they must read at the size of a slot.
TEST(CraftingScreens, EveryItemIconInASheet) {
  OffscreenPlay play(1280, 720);
  Engine& engine = play.engine();
  engine.RunFrames(3 * kFramesPerSecond + 2);
  GameManager* m = play.manager();
  ASSERT_NE(m, nullptr);
  ASSERT_NE(m->canvas, nullptr);
  SceneObject& sheet = engine.CreateObject("ItemSheet", m->canvas);
  sheet.AddComponent<RectTransform>().Stretch();
  sheet.AddComponent<UiImage>().color = Color{0.12f, 0.1f, 0.08f, 1.0f};
  int k = 0;
  for (const SpriteTable* table : {&m->resourcesSprites, &m->schematicsSprites, &m->ammuSprites,
                                   &m->throwableWeaponSprites, &m->firearmSprites, &m->meleeSprites,
                                   &m->clothingSprites, &m->helmetsSprites, &m->acessoriesSprites,
                                   &m->consumablesSprites, &m->junkSprites}) {
    for (const Sprite& icon : *table) {
      SceneObject& tile = engine.CreateObject(icon.name(), &sheet);
      RectTransform& rect = tile.AddComponent<RectTransform>();
      rect.anchorMin = rect.anchorMax = rect.pivot = Vec2{0, 1};
      const float canvasUnitsPerPixel = 2.0f;  // the play canvas below 1500 pixels wide
      rect.anchoredPosition = Vec2{(12.0f + 60.0f * static_cast<float>(k % 20)) * canvasUnitsPerPixel,
                                   -(70.0f + 62.0f * static_cast<float>(k / 20)) * canvasUnitsPerPixel};
      rect.sizeDelta = Vec2{56.0f * canvasUnitsPerPixel, 56.0f * canvasUnitsPerPixel};
      tile.AddComponent<UiImage>().sprite = icon;
      ++k;
    }
  }
  EXPECT_EQ(k, 118);
  engine.RunFrames(2);
  play.DrawFrame();
  play.Shoot("FERN_CRAFTING_SHOT", "-items.png");
}

INSTANTIATE_TEST_SUITE_P(CraftingScreen, CraftingScreens,
                         ::testing::Values(Screen{1280, 720}, Screen{1024, 768}),
                         [](const ::testing::TestParamInfo<Screen>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace fern
