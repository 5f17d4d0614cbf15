// The character panel and the tooltip panels, declared with the panel kit
// (interface/character_panel_view.h).
//
// The character panel sits in the bottom-left corner. Its children, in order:
//   0 portrait, 1 name field, 2 health (0 bar, 1 text), 3 experience strip (holding the bar),
//   4 action points (0 number), 5 level-up mark, 6 perk icons, 7 weapon and skills (items 0..8),
//   8 population numbers (items 0..2), 9 action buttons, 10 disband, 11 split or join.
// The weapon block: item 0 the weapon (0 frame, 1 caption strip, 2 icon, 3 range box with its
// number), items 1..6 fighting, hunting, fishing, wood, mining and gathering (0 number, 1 icon),
// items 7 and 8 the previous and next weapon arrows (only survivors carry several weapons).
#include "interface/character_panel_view.h"

#include <string>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/ui/follow_mouse.h"
#include "common/engine/ui/image.h"
#include "common/engine/ui/rect_transform.h"
#include "common/engine/ui/row_layout.h"
#include "common/engine/ui/text.h"
#include "interface/panel_kit.h"
#include "interface/tooltips.h"

namespace fern {

namespace {

using panel::Anchored;
using panel::BottomLeft;
using panel::Box;
using panel::Centered;
using panel::End;
using panel::Fill;
using panel::kBarBackColor;
using panel::kBoxColor;
using panel::kGold;
using panel::Part;
using panel::Text;
using panel::TopLeft;
using GM = GameManager;
using Offer = GameManager::OfferedActions;

constexpr Color kXpColor{0.35f, 0.6f, 0.95f, 1.0f};
constexpr int kPerkIcons = 12;

constexpr CharacterActionButton kActionButtons[] = {
    {"Button_Gather", &GM::Button_Gather, &GM::PressGather, &Offer::gather, 2, "actionButton_0", Key::Q, 0},
    {"Button_Wood", &GM::Button_Wood, &GM::PressCollectWood, &Offer::wood, 3, "actionButton_1", Key::Q, 4},
    {"Button_Fishing", &GM::Button_Fishing, &GM::PressCollectFish, &Offer::fishing, 4, "actionButton_2", Key::E, 0},
    {"Button_Build", &GM::Button_Build, &GM::PressBuildButton, &Offer::build, 5, "actionButton_3", Key::Q, 5},
    {"Button_Mining", &GM::Button_Mining, &GM::PressCollectStone, &Offer::mining, 7, "actionButton_4", Key::Q, 1},
    {"Button_CollectMeat", &GM::Button_CollectMeat, &GM::PressCollecMeatFromDinoDead, &Offer::collectMeat, 9,
     "actionButton_5", Key::E, 1},
    {"Button_Farming", &GM::Button_Farming, &GM::PressCollectFromFarm, &Offer::farming, 8, "actionButton_6", Key::Q,
     2},
    {"Button_Intimidate", &GM::Button_Intimidate, &GM::PressIntimidate, &Offer::intimidate, 10, "actionButton_7",
     Key::T, 0},
    {"Button_RemoveHighVegetation", &GM::Button_RemoveHighVegetation, &GM::PressRemoveVegetation,
     &Offer::removeVegetation, 14, "actionButton_8", Key::Q, 3},
    {"Button_EnterHouse", &GM::Button_EnterHouse, &GM::PressEnterPop, &Offer::enterHouse, 15, "actionButton_9",
     Key::Q, 6},
    {"Button_Repair", &GM::Button_Repair, &GM::PressRepair, &Offer::repair, 17, "actionButton_10", Key::R, 0},
    {"Button_EatMeat", &GM::Button_EatMeat, &GM::PressEatMeat, &Offer::eatMeat, 29, "actionButton_11", Key::Q, 7},
    {"Button_EatFruit", &GM::Button_EatFruit, &GM::PressEatFruits, &Offer::eatFruit, 30, "actionButton_12", Key::Q,
     8},
};

// One skill of the weapon block at `x`: its number over its icon.
#define FERN_STAT_ITEM(name, x, icon)                                                 \
  Box(name, TopLeft(x, 0, 50, 52)).Colour(kBoxColor).Open(),                          \
      Text("Value", Anchored({0.5f, 0}, {0.5f, 0}, 0, 2, 50, 20), 16).Literal("0"),   \
      Box("Icon", Anchored({0.5f, 1}, {0.5f, 1}, 0, -2, 26, 26)).Picture(icon), End()

constexpr Part kCharacterPanel[] = {
    Box("CharacterPanel", BottomLeft(10, 10, 460, 256))
        .Picture("panelFrame").TakesPointer().Bind(&GM::CharacterPanel).Hidden().Open(),
      // 0 portrait
      Box("CharacterIcon", TopLeft(10, 10, 80, 80)).Colour(Color::White()).Bind(&GM::CharacterIcon),
      // 1 name field
      panel::Input("CharacterName", TopLeft(100, 10, 250, 28), 18)
          .Limit(24).OnEdit(&GM::IsBeenEditing, &GM::RenameCharacter).Bind(&GM::CharacterName),
      // 2 health: the bar and the numbers over it
      Box("CharacterHealth", TopLeft(100, 44, 250, 22)).Colour(kBarBackColor).Bind(&GM::CharacterHealth).Open(),
        Box("Bar", Fill()).Colour(Color::White()),
        Text("Text", Fill(), 15),
      End(),
      // 3 experience strip and its bar
      Box("Experience", TopLeft(100, 72, 250, 8)).Colour(kBarBackColor).Open(),
        Box("CharacterXpShow", Fill()).Colour(kXpColor).Bind(&GM::CharacterXpShow),
      End(),
      // 4 action points: the number under its icon
      Box("CharacterActionPoints", TopLeft(362, 10, 88, 70)).Colour(kBoxColor).Bind(&GM::CharacterActionPoints).Open(),
        Text("Value", Anchored({0.5f, 0}, {0.5f, 0}, 0, 4, 88, 40), 30),
        Box("Icon", Anchored({0.5f, 1}, {0.5f, 1}, 0, -4, 22, 22)).Picture("actionPointIcon"),
      End(),
      // 5 level-up mark, on the portrait's corner
      Box("LevelUp", TopLeft(70, 6, 24, 24)).Picture("levelUpMark").Hidden(),
      // 6 perk icons (kPerkIcon, made into it)
      Box("CharacterPerkContent", TopLeft(10, 98, 440, 28)).Row(4).Bind(&GM::CharacterPerkContent),
      // 7 weapon and skills
      Box("CharacterWeaponAndStats", TopLeft(10, 130, 440, 52)).Bind(&GM::CharacterWeaponAndStats).Open(),
        Box("Weapon", TopLeft(22, 0, 64, 52)).Open(),
          Box("Frame", Fill()).Colour(kBoxColor),
          Box("Caption", Anchored({0.5f, 0}, {0.5f, 0}, 0, 0, 64, 4)).Colour(kGold),
          Box("Icon", Centered(0, 2, 44, 44)).Colour(Color::White()),
          Box("Range", Anchored({1, 1}, {1, 1}, 2, 2, 22, 18)).Colour(kBarBackColor).Open(),
            Text("Text", Fill(), 14),
          End(),
        End(),
        FERN_STAT_ITEM("Stat1", 118, "statIcon_0"),
        FERN_STAT_ITEM("Stat2", 172, "statIcon_1"),
        FERN_STAT_ITEM("Stat3", 226, "statIcon_2"),
        FERN_STAT_ITEM("Stat4", 280, "statIcon_3"),
        FERN_STAT_ITEM("Stat5", 334, "statIcon_4"),
        FERN_STAT_ITEM("Stat6", 388, "statIcon_5"),
        panel::Button("PreviousWeapon", TopLeft(0, 0, 20, 52)).OnClick(&GM::PressButtonPreviousWeapon).Open(),
          Text("Arrow", Fill(), 18).Literal("<"),
        End(),
        panel::Button("NextWeapon", TopLeft(90, 0, 20, 52)).OnClick(&GM::PressButtonNextWeapon).Open(),
          Text("Arrow", Fill(), 18).Literal(">"),
        End(),
      End(),
      // 8 the population's numbers: its size and the turns before someone starves
      Box("CharacterPopStats", TopLeft(10, 130, 440, 52)).Bind(&GM::CharacterPopStats).Hidden().Open(),
        Text("Caption", TopLeft(0, 0, 150, 52), 16).Align(TextAlign::Left).Key("population"),
        Box("Item1", TopLeft(160, 0, 130, 52)).Colour(kBoxColor).Open(),
          Text("Value", Fill(), 18),
          Box("Icon", Anchored({0, 0.5f}, {0, 0.5f}, 4, 0, 26, 26)).Picture("popIcon"),
        End(),
        Box("Item2", TopLeft(300, 0, 130, 52)).Colour(kBoxColor).Open(),
          Text("Value", Fill(), 18),
          Box("Icon", Anchored({0, 0.5f}, {0, 0.5f}, 4, 0, 26, 26)).Picture("starveIcon"),
        End(),
      End(),
      // 9 action buttons, those the cell allows shown side by side (kActionButtons, made into it)
      Box("ActionButtons", BottomLeft(10, 9, 440, 62)).Row(6),
      // 10 disband, 11 split or join
      panel::Button("Disband", TopLeft(362, 84, 42, 40)).OnClick(&GM::PressDisbandUnit).Tooltip(16).Open(),
        Box("Icon", Fill()).Picture("disbandIcon"),
      End(),
      panel::Button("SplitJoin", TopLeft(408, 84, 42, 40)).OnClick(&GM::OnPressSplitJoinGroup).Open(),
        Box("Icon", Fill()).Picture("splitJoinIcon"),
      End(),
    End(),
};
#undef FERN_STAT_ITEM

// A perk icon: a frame (child 0) and the perk's picture (child 1); it gets its PerkScript once made.
constexpr Part kPerkIcon[] = {
    Box("Perk", TopLeft(0, 0, 28, 28)).Hidden().Open(),
      Box("Frame", Fill()).Colour(kBoxColor).TakesPointer(),
      Box("Picture", Fill()).Colour(Color::White()),
    End(),
};

constexpr Part kDisbandQuestion[] = {
    Box("CharacterDisbandPanelQuestion", Centered(0, 0, 340, 150))
        .Picture("panelFrame").TakesPointer().Bind(&GM::CharacterDisbandPanelQuestion).Hidden().Open(),
      Text("Title", TopLeft(10, 10, 320, 30), 22).Key("disband"),
      Text("Description", TopLeft(10, 44, 320, 50), 16).Key("disbandDesc"),
      panel::Button("Yes", Anchored({0.25f, 0}, {0.5f, 0}, 0, 10, 110, 34)).OnClick(&GM::AcceptDisband).Open(),
        Text("Text", Fill(), 18).Key("yes"),
      End(),
      panel::Button("No", Anchored({0.75f, 0}, {0.5f, 0}, 0, 10, 110, 34)).OnClick(&GM::DenyDisband).Open(),
        Text("Text", Fill(), 18).Key("no"),
      End(),
    End(),
};

// An action button from its row: its picture at the top, its caption (the tooltip's title) under
// it and its key in the upper-right corner. The caption wraps to two lines for the longer words.
void BuildActionButton(Engine& engine, SceneObject& row, GameManager& manager, const CharacterActionButton& action) {
  const std::string caption = LargeTooltipTexts(action.tooltipNumber, false).title;
  const char keyLabel[2] = {static_cast<char>('A' + (static_cast<int>(action.key) - static_cast<int>(Key::A))), '\0'};
  const Part parts[] = {
      panel::Button(action.name, TopLeft(0, 0, 76, 62))
          .OnClick(action.press).Tooltip(action.tooltipNumber).Bind(action.field).Hidden().Open(),
        Box("Icon", Anchored({0.5f, 1}, {0.5f, 1}, 0, -3, 30, 30)).Picture(action.icon),
        Text("Caption", Anchored({0.5f, 0}, {0.5f, 0}, 0, 2, 74, 32), 14).Key(caption.c_str()),
        Text("Key", Anchored({1, 1}, {1, 1}, -2, -1, 16, 16), 14).Literal(keyLabel).TextColour(kGold),
      End(),
  };
  panel::Build(engine, row, manager, parts);
}

// A tooltip panel: a column that fits its texts, drawn beside the pointer, never taking it. (Its
// size follows its texts, which the kit's fixed places do not do.)
SceneObject& TooltipPanel(Engine& engine, const std::string& name, SceneObject& canvas, float width) {
  SceneObject& panel = engine.CreateObject(name, &canvas);
  RectTransform& rect = panel.AddComponent<RectTransform>();
  rect.SetAnchors({0, 0}, {0, 0});
  rect.pivot = {0, 0};
  rect.sizeDelta = {width * panel::kUnit, 40 * panel::kUnit};
  UiImage& frame = panel.AddComponent<UiImage>();
  frame.sprite = Sprite::Named("tooltipFrame");
  frame.raycastTarget = false;
  RowLayout& column = panel.AddComponent<RowLayout>();
  column.axis = LayoutAxis::Vertical;
  column.spacing = 4 * panel::kUnit;
  column.padding = {10 * panel::kUnit, 10 * panel::kUnit, 8 * panel::kUnit, 8 * panel::kUnit};
  column.controlChildSize = true;
  column.expandChildCross = true;
  column.fitHeight = true;
  panel.AddComponent<FollowMouse>();
  return panel;
}

UiText& TooltipLine(Engine& engine, const char* name, SceneObject& panel, float size, TextAlign align) {
  SceneObject& line = engine.CreateObject(name, &panel);
  line.AddComponent<RectTransform>();
  UiText& text = line.AddComponent<UiText>();
  text.fontSize = size * panel::kUnit;
  text.align = align;
  return text;
}

}  // namespace

std::span<const CharacterActionButton> CharacterActionButtons() { return kActionButtons; }

void BuildCharacterPanel(Engine& engine, SceneObject& canvas, GameManager& manager) {
  SceneObject& panel = panel::Build(engine, canvas, manager, kCharacterPanel);
  for (int i = 0; i < kPerkIcons; ++i)
    panel::Build(engine, *manager.CharacterPerkContent, manager, kPerkIcon).AddComponent<PerkScript>();
  for (const CharacterActionButton& action : kActionButtons)
    BuildActionButton(engine, *panel::ChildAt(&panel, 9), manager, action);
  panel::Build(engine, canvas, manager, kDisbandQuestion);
}

void BuildTooltipPanels(Engine& engine, SceneObject& canvas, GameManager& manager) {
  // Large and perk panels: 0 title, 1 a rule, 2 description.
  const auto titled = [&](const std::string& name) -> SceneObject& {
    SceneObject& panel = TooltipPanel(engine, name, canvas, 300);
    TooltipLine(engine, "Title", panel, 20, TextAlign::Left);
    SceneObject& rule = engine.CreateObject("Rule", &panel);
    rule.AddComponent<RectTransform>().sizeDelta = {284 * panel::kUnit, 2 * panel::kUnit};
    UiImage& line = rule.AddComponent<UiImage>();
    line.color = kGold;
    line.raycastTarget = false;
    TooltipLine(engine, "Description", panel, 16, TextAlign::Left);
    panel.SetActive(false);
    return panel;
  };
  manager.TooltipLarge = &titled("TooltipLarge");
  manager.TooltipPerks = &titled("TooltipPerks");

  SceneObject& small = TooltipPanel(engine, "TooltipSmall", canvas, 140);
  small.GetComponent<RowLayout>()->fitWidth = true;
  small.GetComponent<RowLayout>()->expandChildCross = false;
  TooltipLine(engine, "Text", small, 16, TextAlign::Center);
  small.SetActive(false);
  manager.TooltipSmall = &small;

  // The buttons were made before the panels existed: give them the large panel now.
  for (TooltipLarge* tip : canvas.GetComponentsInChildren<TooltipLarge>(true))
    if (tip->tooltip == nullptr) tip->tooltip = manager.TooltipLarge;
}

}  // namespace fern
