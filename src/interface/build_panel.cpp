// The build panel: the ten buildings a group may put up on the cell it stands on, their prices
// against the stock, and the purchase.
//
// BuildPrimitiveContent's child i is BuildSlot i, a button whose children are: 0 the building's
// icon, 1 its name, 2 its cost row, 3 the selection mark, 4 the lock mark and 5 the "needs" line
// (the technology that opens a locked slot, where its cost row would be).
// BuildPrimitivePanelWithInformation: 0 the description of the chosen slot, 1 the accept button.
//
// The Build action offers the panel only where CanBuildHere holds, and the accept asks the same
// rule again: the cell may have changed while the panel was open (a group stepped on it, a
// building went up). A change of the selected group closes the panel, since its cell is the
// group's (world/player_commands.cpp calls CloseBuildPanelOnSelectionChange).
#include <string>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "frontend/localization_manager.h"
#include "groups/character_object.h"
#include "interface/camp_panels_view.h"
#include "interface/game_manager.h"
#include "interface/panel_kit.h"
#include "settlement/camp_tables.h"
#include "settlement/location.h"
#include "world/map_generator.h"

namespace fern {

namespace {

using namespace panel;

constexpr float kSlotW = 304, kSlotH = 56, kSlotGapX = 4, kSlotGapY = 4;
constexpr float kContentX = 14, kContentY = 44;
constexpr float kPanelW = 640, kPanelH = 430;
// Lifted above the middle, clear of the character panel of the group that builds.
constexpr float kPanelLift = 72;
constexpr Color kMarkColor{1.0f, 0.82f, 0.2f, 0.22f};

// Slot i sits in column i % 2 and row i / 2.
constexpr Place SlotPlace(int i) {
  return TopLeft((i % 2) * (kSlotW + kSlotGapX), (i / 2) * (kSlotH + kSlotGapY), kSlotW, kSlotH);
}

// A slot button: the picture and name of the building it places.
#define FERN_BUILD_SLOT(I, ICON, NAME)                                                                  \
  Button("Slot" #I, SlotPlace(I)).Picture("tooltipFrame").OnClick(&GameManager::PressBuildPanelBuilding, I) \
      .Open(),                                                                                          \
    Box("Icon", TopLeft(5, 4, 48, 48)).Picture(ICON),                                                   \
    Text("Name", TopLeft(60, 4, kSlotW - 66, 22), 16).Key(NAME).Align(TextAlign::Left).NoWrap(),       \
    CostRow("Cost", TopLeft(60, 29, kSlotW - 66, 22)).Row(2),                                           \
    Box("Mark", Fill()).Colour(kMarkColor).Hidden(),                                                    \
    Box("Lock", TopRight(6, 6, 20, 20)).Picture("lockMark").Hidden(),                                   \
    Text("Needs", TopLeft(60, 29, kSlotW - 66, 22), 14).Align(TextAlign::Left).NoWrap().Hidden(),      \
  End()

constexpr Part kBuildPanel[] = {
    Box("BuildPrimitivePanel", Centered(0, kPanelLift, kPanelW, kPanelH)).Picture("panelFrame").TakesPointer()
        .Bind(&GameManager::BuildPrimitivePanel).Hidden().Open(),
      Text("Title", TopLeft(18, 8, 400, 30), 22).Key("buildPanelTitle").Align(TextAlign::Left).TextColour(kGold),
      Button("Close", TopRight(12, 10, 96, 28)).Key("close").OnClick(&GameManager::ClosePrimitiveBuildPanel),
      Box("BuildPrimitiveContent", TopLeft(kContentX, kContentY, 2 * kSlotW + kSlotGapX, 5 * kSlotH + 4 * kSlotGapY))
          .Bind(&GameManager::BuildPrimitiveContent).Open(),
        // The icons are the interface pictures of buildings: 1 a house, then by LocationKind.
        FERN_BUILD_SLOT(0, "buildingsUI_1", "house1"),
        FERN_BUILD_SLOT(1, "buildingsUI_4", "spikewall"),
        FERN_BUILD_SLOT(2, "buildingsUI_5", "workshopNoLine"),
        FERN_BUILD_SLOT(3, "buildingsUI_6", "huntingstone"),
        FERN_BUILD_SLOT(4, "buildingsUI_7", "ritualstone"),
        FERN_BUILD_SLOT(5, "buildingsUI_9", "watchTower"),
        FERN_BUILD_SLOT(6, "buildingsUI_8", "farm"),
        FERN_BUILD_SLOT(7, "buildingsUI_10", "beastpit"),
        FERN_BUILD_SLOT(8, "buildingsUI_11", "machworkshopNoLine"),
        FERN_BUILD_SLOT(9, "buildingsUI_12", "temple"),
      End(),
      Box("BuildPrimitivePanelWithInformation", TopLeft(kContentX, 346, 2 * kSlotW + kSlotGapX, 74))
          .Colour(kBoxColor).Bind(&GameManager::BuildPrimitivePanelWithInformation).Hidden().Open(),
        Text("Description", TopLeft(10, 4, 2 * kSlotW + kSlotGapX - 140, 66), 14).Align(TextAlign::Left),
        Button("Accept", TopRight(10, 18, 112, 38)).Key("accept").OnClick(&GameManager::PressAcceptBuildBuilding),
      End(),
    End(),
};

#undef FERN_BUILD_SLOT

enum SlotChild : std::size_t { kIcon = 0, kName = 1, kCost = 2, kMark = 3, kLock = 4, kNeeds = 5 };

bool IsSlot(int value) { return value >= 0 && value < kBuildSlotCount; }

// A slot is open once the technology its row names is known (the house needs none).
bool SlotOpen(const GameManager& m, int slot) {
  const int needs = kBuildSlotTable[static_cast<std::size_t>(slot)].needs;
  return needs == kNoTechnology || m.IsTechnologyUnlocked(needs);
}

void HideSelectionMarkOf(SceneObject* location) {
  if (location == nullptr) return;
  if (auto* building = location->GetComponent<Location>(); building != nullptr && building->SelectedEffect)
    building->SelectedEffect->SetActive(false);
}

}  // namespace

void BuildBuildPanel(Engine& engine, SceneObject& canvas, GameManager& manager) {
  Build(engine, canvas, manager, kBuildPanel);
}

void GameManager::PressBuildButton() {
  currentBuildPanelSelected = -1;
  GameManager::PlaySound(soundClick);
  OpenPanelWithAnimationScale(BuildPrimitivePanel);
  RefreshPrimitiveBuildPanel();
  if (InfoBuildingPanel != nullptr && InfoBuildingPanel->activeSelf()) {
    ClosePanelWithAnimationScale(InfoBuildingPanel);
    HideSelectionMarkOf(auxCurrentLocation);
  }
  // One large panel at a time.
  if (IsShown(TechTreePanel)) ClosePanelWithAnimationScale(TechTreePanel);
}

void GameManager::ClosePrimitiveBuildPanel() {
  GameManager::PlaySound(soundClick);
  ClosePanelWithAnimationScale(BuildPrimitivePanel);
}

void GameManager::CloseBuildPanelOnSelectionChange() {
  if (panel::IsShown(BuildPrimitivePanel)) ClosePanelWithAnimationScale(BuildPrimitivePanel);
}

void GameManager::RefreshPrimitiveBuildPanel() {
  SetShown(BuildPrimitivePanelWithInformation, false);
  const int stock[4] = {currentFood, currentWood, currentStone, currentIron};
  for (int slot = 0; slot < kBuildSlotCount; ++slot) {
    SceneObject* button = ChildAt(BuildPrimitiveContent, static_cast<std::size_t>(slot));
    if (button == nullptr) continue;
    SetShown(ChildAt(button, kMark), false);
    const bool open = SlotOpen(*this, slot);
    // The house is never locked and keeps its own colours.
    if (slot > 0) {
      const Color tint = open ? Color::White() : notAvailableColor;
      SetImageColour(button, tint);
      SetImageColour(ChildAt(button, kIcon), tint);
      SetTextColour(ChildAt(button, kName), tint);
      SetInteractable(button, open);
      SetShown(ChildAt(button, kCost), open);
    }
    SetShown(ChildAt(button, kLock), !open);
    SetShown(ChildAt(button, kNeeds), !open);
    if (!open) {
      const int needs = kBuildSlotTable[static_cast<std::size_t>(slot)].needs;
      SetText(ChildAt(button, kNeeds), Localized("techNeeds") + ": " + Localized("tech" + std::to_string(needs)));
    }
    ApplyCostRow(ChildAt(button, kCost), buildingsConstructionCost[slot], stock);
  }
}

void GameManager::PressBuildPanelBuilding(int value) {
  // Only a slot of the panel, and only an open one (a locked button takes no click either).
  if (!IsSlot(value) || !SlotOpen(*this, value)) return;
  GameManager::PlaySound(soundClick);
  currentBuildPanelSelected = value;
  SetShown(BuildPrimitivePanelWithInformation, true);
  for (int slot = 0; slot < kBuildSlotCount; ++slot)
    SetShown(ChildAt(BuildPrimitiveContent, {static_cast<std::size_t>(slot), kMark}), slot == value);
  SetText(ChildAt(BuildPrimitivePanelWithInformation, 0),
          Localized(kBuildSlotTable[static_cast<std::size_t>(value)].descriptionKey));
}

void GameManager::PressAcceptBuildBuilding() {
  const int slot = currentBuildPanelSelected;
  CharacterObject* group = generator != nullptr ? generator->selectedCharacterGroup : nullptr;
  if (!IsSlot(slot) || group == nullptr || !SlotOpen(*this, slot)) return;

  // The cell first: where nothing may be built, the price does not matter.
  if (!generator->CanBuildHere(*group)) {
    GameManager::PlaySound(soundInventoryFull);
    return;
  }
  const int* price = buildingsConstructionCost[slot];
  if (currentFood < price[0] || currentWood < price[1] || currentStone < price[2] || currentIron < price[3]) {
    GameManager::PlaySound(soundInventoryFull);
    group->SetText(Localized("notEnoughResources"), Color{1.0f, 0.0f, 0.0f, 1.0f}, 0.0f);
    return;
  }
  if (!generator->PlaceBuildSlot(slot, group->myPoint, buildingsConstructionTurns[slot])) return;
  currentFood -= price[0];
  currentWood -= price[1];
  currentStone -= price[2];
  currentIron -= price[3];

  ClosePanelWithAnimationScale(BuildPrimitivePanel);
  // The cell holds a building now, so the character panel no longer offers Build there.
  ShowAndRefreshCharacterGroupInfo(&group->object());
  RefreshTopBarInfo();
}

}  // namespace fern
