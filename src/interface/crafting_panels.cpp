// The encampment's workshop and storage screens: three workshop tabs (repair, manufacture,
// upgrades and mods) of which one page shows at a time, craft slots that show what is being made
// or waits in the queue, and the question before an item of the storage is scrapped.
//
// EncampmentManagerWorkshopPanel's children: 0 the title, 1 the close button, 2..4 the tab
// buttons (0 the label, 1 the icon, 2 the selection marker), 5..7 the pages in tab order. An item
// slot: 0 its back, 1 a selection mark, 2 the bar's track, 3 the condition bar, 4 the icon, 5 the
// quantity. A craft slot: 0 a selection mark, 1 its rim, 2 an item slot, 3 the item's name, 4 a
// divider, 5 the queue text, 6 the turns text.
//
// Every item takes one turn to make while the camp has no craft production of its own (the
// world's craft production is 0, which counts as enough).
#include <string>

#include "common/engine/engine.h"
#include "common/engine/random.h"
#include "common/engine/scene_object.h"
#include "frontend/localization_manager.h"
#include "interface/camp_panels_view.h"
#include "interface/game_manager.h"
#include "interface/panel_kit.h"
#include "world/map_generator.h"

namespace fern {

namespace {

using namespace panel;

constexpr float kPanelW = 720, kPanelH = 470;
constexpr float kTabW = 222, kTabH = 40, kTabGap = 6, kTabsY = 48;
constexpr float kPageY = 96, kPageW = kPanelW - 28, kPageH = kPanelH - kPageY - 14;
constexpr float kSlot = 76;
constexpr float kCraftW = 330, kCraftH = 100;
constexpr Color kMarkColor{1.0f, 0.82f, 0.2f, 0.22f};
constexpr Color kBarColor{0.35f, 0.8f, 0.3f, 1.0f};
constexpr Color kRimColor{0.55f, 0.43f, 0.27f, 1.0f};
constexpr Color kDim{0.8f, 0.76f, 0.68f, 1.0f};

// An item slot at a place: what SetCorrectItemImageAccordingToItem fills in.
#define FERN_ITEM_SLOT(NAME, PLACE)                                                              \
  Box(NAME, PLACE).Colour(kBoxColor).Open(),                                                     \
    Box("Back", Fill()).Colour(Color{0.16f, 0.14f, 0.11f, 1.0f}),                               \
    Box("Mark", Fill()).Colour(kMarkColor).Hidden(),                                             \
    Box("Track", BottomLeft(5, 4, kSlot - 10, 6)).Colour(kBarBackColor),                         \
    Box("Condition", BottomLeft(5, 4, kSlot - 10, 6)).Colour(kBarColor).Hidden(),                \
    Box("Icon", TopLeft(9, 3, kSlot - 18, kSlot - 18)).Picture("itemResource_0").Hidden(),                                    \
    Text("Quantity", BottomRight(4, 0, kSlot - 8, 16), 13).Align(TextAlign::Right).NoWrap().Hidden(),    \
  End()

// A craft slot: an item slot with its name, and either its turns or its place in the queue.
#define FERN_CRAFT_SLOT(NAME, PLACE)                                                                  \
  Box(NAME, PLACE).Colour(kBoxColor).Open(),                                                          \
    Box("Mark", Fill()).Colour(kMarkColor).Hidden(),                                                  \
    Box("Rim", TopLeft(0, 0, kCraftW, 3)).Colour(kRimColor),                                          \
    FERN_ITEM_SLOT("ItemSlot", TopLeft(10, 12, kSlot, kSlot)),                                        \
    Text("Name", TopLeft(kSlot + 22, 14, kCraftW - kSlot - 30, 26), 18).Align(TextAlign::Left).NoWrap(), \
    Box("Divider", TopLeft(kSlot + 22, 44, kCraftW - kSlot - 30, 2)).Colour(kRimColor),               \
    Text("Queue", TopLeft(kSlot + 22, 52, kCraftW - kSlot - 30, 24), 16).Align(TextAlign::Left)        \
        .TextColour(kDim).NoWrap().Hidden(),                                                           \
    Text("Turns", TopLeft(kSlot + 22, 52, kCraftW - kSlot - 30, 24), 16).Align(TextAlign::Left)        \
        .TextColour(kGold).NoWrap().Hidden(),                                                          \
  End()

#define FERN_WORKSHOP_TAB(I, LABEL, ICON)                                                              \
  Button("Tab" #I, TopLeft(14 + (I) * (kTabW + kTabGap), kTabsY, kTabW, kTabH))                        \
      .OnClick(&GameManager::PressWorkshopType, I).Open(),                                             \
    Text("Label", TopLeft(44, 0, kTabW - 50, kTabH), 17).Key(LABEL).Align(TextAlign::Left).NoWrap(),  \
    Box("Icon", TopLeft(6, 4, 32, 32)).Picture(ICON),                                                  \
    Box("Marker", BottomLeft(0, 0, kTabW, 4)).Colour(kGold).Hidden(),                                  \
  End()

constexpr Place RepairSlot(int i) { return TopLeft(12 + i * (kSlot + 10), 44, kSlot, kSlot); }
constexpr Place CraftSlot(int i) { return TopLeft(12 + i * (kCraftW + 8), 44, kCraftW, kCraftH); }

constexpr Part kWorkshopPanel[] = {
    Box("EncampmentManagerWorkshopPanel", Centered(0, 40, kPanelW, kPanelH)).Picture("panelFrame").TakesPointer()
        .Bind(&GameManager::EncampmentManagerWorkshopPanel).Hidden().Open(),
      Text("Title", TopLeft(18, 8, 400, 32), 22).Key("workshopTitle").Align(TextAlign::Left).TextColour(kGold),
      Button("Close", TopRight(12, 10, 96, 28)).Key("close").OnClick(&GameManager::PressCloseEncampmentWorkshop),
      FERN_WORKSHOP_TAB(0, "workshopRepairTab", "itemResource_3"),
      FERN_WORKSHOP_TAB(1, "workshopManufactureTab", "itemSchematic_0"),
      FERN_WORKSHOP_TAB(2, "workshopUpgradesTab", "itemResource_4"),
      Box("EncampmentManagerWorkshopRepairPanel", TopLeft(14, kPageY, kPageW, kPageH)).Colour(kBoxColor)
          .Bind(&GameManager::EncampmentManagerWorkshopRepairPanel).Open(),
        Text("Heading", TopLeft(12, 8, kPageW - 24, 28), 18).Key("workshopRepairTab").Align(TextAlign::Left),
        FERN_ITEM_SLOT("Slot0", RepairSlot(0)),
        FERN_ITEM_SLOT("Slot1", RepairSlot(1)),
        FERN_ITEM_SLOT("Slot2", RepairSlot(2)),
        FERN_ITEM_SLOT("Slot3", RepairSlot(3)),
        FERN_ITEM_SLOT("Slot4", RepairSlot(4)),
        FERN_ITEM_SLOT("Slot5", RepairSlot(5)),
        FERN_ITEM_SLOT("Slot6", RepairSlot(6)),
      End(),
      Box("EncampmentManagerWorkshopManufacturePanel", TopLeft(14, kPageY, kPageW, kPageH)).Colour(kBoxColor)
          .Bind(&GameManager::EncampmentManagerWorkshopManufacturePanel).Hidden().Open(),
        Text("Heading", TopLeft(12, 8, kPageW - 24, 28), 18).Key("workshopManufactureTab").Align(TextAlign::Left),
        FERN_CRAFT_SLOT("Craft0", CraftSlot(0)),
        FERN_CRAFT_SLOT("Craft1", CraftSlot(1)),
      End(),
      Box("EncampmentManagerWorkshopUpgradeAndModsPanel", TopLeft(14, kPageY, kPageW, kPageH)).Colour(kBoxColor)
          .Bind(&GameManager::EncampmentManagerWorkshopUpgradeAndModsPanel).Hidden().Open(),
        Text("Heading", TopLeft(12, 8, kPageW - 24, 28), 18).Key("workshopUpgradesTab").Align(TextAlign::Left),
      End(),
    End(),
};

constexpr Part kScrapQuestion[] = {
    Box("EncampmentStorageScrapConfirmationPanel", Centered(0, 0, 360, 150)).Picture("panelFrame").TakesPointer()
        .Bind(&GameManager::EncampmentStorageScrapConfirmationPanel).Hidden().Open(),
      Text("Question", TopLeft(12, 14, 336, 60), 20).Key("scrapQuestion"),
      Button("No", Anchored({0.5f, 0}, {0.5f, 0}, 0, 16, 120, 36)).OnClick(&GameManager::PressConfirmScrapNo).Open(),
        Text("Text", Fill(), 18).Key("no"),
      End(),
    End(),
};

#undef FERN_WORKSHOP_TAB
#undef FERN_CRAFT_SLOT
#undef FERN_ITEM_SLOT

constexpr std::size_t kFirstTab = 2, kFirstPage = 5, kTabMarker = 2;
enum CraftChild : std::size_t { kItemSlot = 2, kName = 3, kQueue = 5, kTurns = 6 };

// The workshop's own makes (bullets, shells, rockets, throwing weapons) have no catalogue row and
// so no name key: their slot shows the icon alone rather than the missing-text line.
void ShowItemAndName(GameManager& m, SceneObject* craftSlot, const Item& item) {
  m.SetCorrectItemImageAccordingToItem(ChildAt(craftSlot, kItemSlot), &item);
  SetText(ChildAt(craftSlot, kName), item.name.empty() ? std::string() : Localized(item.name));
}

}  // namespace

void BuildEncampmentPanels(Engine& engine, SceneObject& canvas, GameManager& manager) {
  Build(engine, canvas, manager, kWorkshopPanel);
  Build(engine, canvas, manager, kScrapQuestion);
}

void GameManager::DisplayScrapConfirmationPanel(bool boolValue, int intValue) {
  auxIsToScrapStorageItem = boolValue;
  auxIndexOnTheStorageToAction = intValue;
  OpenPanelWithAnimationScale(EncampmentStorageScrapConfirmationPanel);
}

void GameManager::PressConfirmScrapNo() {
  GameManager::PlaySound(soundClick);
  ClosePanelWithAnimationScale(EncampmentStorageScrapConfirmationPanel);
}

void GameManager::PressWorkshopType(int value) {
  GameManager::PlaySound(soundClick);
  workshopTypeSelected = value;
  RefreshWorkshop();
}

void GameManager::PressCloseEncampmentWorkshop() {
  GameManager::PlaySound(soundClick);
  ClosePanelWithAnimationScale(EncampmentManagerWorkshopPanel);
}

void GameManager::RefreshWorkshop() {
  for (std::size_t tab = 0; tab < 3; ++tab)
    SetShown(ChildAt(EncampmentManagerWorkshopPanel, {kFirstTab + tab, kTabMarker}), false);
  // A number that names no tab leaves the pages as they were.
  if (workshopTypeSelected < 0 || workshopTypeSelected > 2) return;
  const auto tab = static_cast<std::size_t>(workshopTypeSelected);
  SetShown(ChildAt(EncampmentManagerWorkshopPanel, {kFirstTab + tab, kTabMarker}), true);
  SceneObject* pages[3] = {EncampmentManagerWorkshopRepairPanel, EncampmentManagerWorkshopManufacturePanel,
                           EncampmentManagerWorkshopUpgradeAndModsPanel};
  for (std::size_t page = 0; page < 3; ++page) SetShown(pages[page], page == tab);
}

Item GameManager::GetCorrectItemAccordingToIDOfSchematics(int ID_schematics) {
  if (ID_schematics >= 21 && ID_schematics <= 29) return Item(ID_schematics + 180);
  switch (ID_schematics) {
    case 30: return Item(100, 100);
    case 31: return Item(102);
    case 32: return Item(103);
    case 33: return Item(104);
    case 34: return Item(105);
    default: return Item(200);
  }
}

int GameManager::GetTurnsUntilItemCraftIsComplete(const Item& /*itemBeingCraft*/) const {
  const int production = generator != nullptr ? generator->GetTotalProductionForCraftInThisLocation() : 0;
  return production >= 0 ? 1 : 0;
}

void GameManager::SetCorrectItemBeingCraftedInfo(SceneObject* craftSlot, const Item& itemInfo) {
  ShowItemAndName(*this, craftSlot, itemInfo);
  // A slot that waited in the queue before no longer says so.
  SetShown(ChildAt(craftSlot, kQueue), false);
  SceneObject* turns = ChildAt(craftSlot, kTurns);
  SetShown(turns, true);
  SetText(turns, std::to_string(GetTurnsUntilItemCraftIsComplete(itemInfo)) + " " + Localized("turns"));
}

void GameManager::SetCorrectItemBeingCraftedInfoButInQueue(SceneObject* craftSlot, const Item& itemInfo) {
  ShowItemAndName(*this, craftSlot, itemInfo);
  SetShown(ChildAt(craftSlot, kTurns), false);
  SceneObject* queue = ChildAt(craftSlot, kQueue);
  SetShown(queue, true);
  SetText(queue, Localized("itemQueue"));
}

int GameManager::GeneratePossiblePlayerCharacterID() {
  const std::optional<int> id = engine().random().RandomItem(PossiblePlayerCharactersListOfIDs);
  return id.value_or(-1);
}

}  // namespace fern
