// The character panel and the tooltip panels, built in code (interface/character_panel_view.h).
//
// The character panel sits in the bottom-left corner. Its children, in order:
//   0 portrait, 1 name field, 2 health (0 bar, 1 text), 3 experience strip (holding the bar),
//   4 action points (0 number), 5 level-up mark, 6 perk icons, 7 weapon and skills (items 0..8),
//   8 population numbers (items 0..2), 9 action buttons, 10 disband, 11 split or join.
// The weapon block: item 0 the weapon (0 frame, 1 caption strip, 2 icon, 3 range box with its
// number), items 1..6 fighting, hunting, fishing, wood, mining and gathering (0 number, 1 icon),
// items 7 and 8 the previous and next weapon arrows (only survivors carry several weapons).
#include "interface/character_panel_view.h"

#include <functional>
#include <string>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/ui/button.h"
#include "common/engine/ui/follow_mouse.h"
#include "common/engine/ui/image.h"
#include "common/engine/ui/input_field.h"
#include "common/engine/ui/rect_transform.h"
#include "common/engine/ui/row_layout.h"
#include "common/engine/ui/text.h"
#include "frontend/localization_manager.h"
#include "interface/game_manager.h"
#include "interface/tooltips.h"

namespace fern {

namespace {

constexpr Color kBoxColor{0.22f, 0.19f, 0.15f, 1.0f};
constexpr Color kBarBackColor{0.05f, 0.05f, 0.05f, 1.0f};
constexpr Color kXpColor{0.35f, 0.6f, 0.95f, 1.0f};
constexpr Color kButtonColor{0.36f, 0.29f, 0.2f, 1.0f};
constexpr Color kGold{1.0f, 0.82f, 0.2f, 1.0f};
constexpr int kPerkIcons = 12;
// The layout below is drawn in units of a 1280-pixel-wide screen; the play scene's canvas is twice
// that at 1280 pixels (its scale follows the screen), so every size is taken this many times.
constexpr float kUnit = 1.8f;

// An element placed by its anchor (0..1 of the parent), pivot, offset and size.
SceneObject& Element(Engine& engine, const std::string& name, SceneObject& parent, Vec2 anchor, Vec2 pivot,
                     Vec2 position, Vec2 size) {
  SceneObject& o = engine.CreateObject(name, &parent);
  RectTransform& rect = o.AddComponent<RectTransform>();
  rect.SetAnchors(anchor, anchor);
  rect.pivot = pivot;
  rect.anchoredPosition = {position.x * kUnit, position.y * kUnit};
  rect.sizeDelta = {size.x * kUnit, size.y * kUnit};
  return o;
}

// An element from the parent's top-left corner, y down as the eye reads the panel.
SceneObject& TopLeft(Engine& engine, const std::string& name, SceneObject& parent, float x, float y, float w,
                     float h) {
  return Element(engine, name, parent, {0, 1}, {0, 1}, {x, -y}, {w, h});
}

SceneObject& Filling(Engine& engine, const std::string& name, SceneObject& parent) {
  SceneObject& o = engine.CreateObject(name, &parent);
  o.AddComponent<RectTransform>().Stretch();
  return o;
}

UiImage& Picture(SceneObject& o, Color color, Sprite sprite = {}, bool takesPointer = false) {
  UiImage& image = o.AddComponent<UiImage>();
  image.color = color;
  image.sprite = sprite;
  image.raycastTarget = takesPointer;
  return image;
}

UiText& Label(SceneObject& o, const std::string& text, float size, TextAlign align = TextAlign::Center) {
  UiText& label = o.AddComponent<UiText>();
  label.text = text;
  label.fontSize = size * kUnit;
  label.align = align;
  return label;
}

// A fixed interface text that follows the language.
void Translated(SceneObject& o, const std::string& key) { o.AddComponent<TranslateObject>().valueTranslation = key; }

Button& Clickable(SceneObject& o, std::function<void()> onClick) {
  Picture(o, kButtonColor, {}, true);
  Button& button = o.AddComponent<Button>();
  button.AddOnClick(std::move(onClick));
  return button;
}

void WithTooltip(SceneObject& o, GameManager& manager, int number, float dx, float dy) {
  TooltipLarge& tip = o.AddComponent<TooltipLarge>();
  tip.tooltip = manager.TooltipLarge;
  tip.tooltipNumber = number;
  tip.distanceX = dx;
  tip.distanceY = dy;
}

struct ActionButton {
  const char* name;
  SceneObject* GameManager::*field;
  void (GameManager::*press)();
  int tooltipNumber;
  const char* key;  // the shortcut shown on it
};

constexpr ActionButton kActionButtons[] = {
    {"Button_Gather", &GameManager::Button_Gather, &GameManager::PressGather, 2, "Q"},
    {"Button_Wood", &GameManager::Button_Wood, &GameManager::PressCollectWood, 3, "Q"},
    {"Button_Fishing", &GameManager::Button_Fishing, &GameManager::PressCollectFish, 4, "E"},
    {"Button_Build", &GameManager::Button_Build, &GameManager::PressBuildButton, 5, "Q"},
    {"Button_Mining", &GameManager::Button_Mining, &GameManager::PressCollectStone, 7, "Q"},
    {"Button_CollectMeat", &GameManager::Button_CollectMeat, &GameManager::PressCollecMeatFromDinoDead, 9, "E"},
    {"Button_Farming", &GameManager::Button_Farming, &GameManager::PressCollectFromFarm, 8, "Q"},
    {"Button_Intimidate", &GameManager::Button_Intimidate, &GameManager::PressIntimidate, 10, "T"},
    {"Button_RemoveHighVegetation", &GameManager::Button_RemoveHighVegetation, &GameManager::PressRemoveVegetation,
     14, "Q"},
    {"Button_EnterHouse", &GameManager::Button_EnterHouse, &GameManager::PressEnterPop, 15, "Q"},
    {"Button_Repair", &GameManager::Button_Repair, &GameManager::PressRepair, 17, "R"},
    {"Button_EatMeat", &GameManager::Button_EatMeat, &GameManager::PressEatMeat, 29, "Q"},
    {"Button_EatFruit", &GameManager::Button_EatFruit, &GameManager::PressEatFruits, 30, "Q"},
};

void BuildWeaponAndStats(Engine& engine, SceneObject& panel, GameManager& manager) {
  SceneObject& block = TopLeft(engine, "CharacterWeaponAndStats", panel, 10, 132, 440, 52);
  manager.CharacterWeaponAndStats = &block;

  SceneObject& weapon = TopLeft(engine, "Weapon", block, 22, 0, 64, 52);
  Picture(Filling(engine, "Frame", weapon), kBoxColor);
  Picture(Element(engine, "Caption", weapon, {0.5f, 0}, {0.5f, 0}, {0, 0}, {64, 4}), kGold);
  Picture(Element(engine, "Icon", weapon, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 2}, {44, 44}), Color::White());
  SceneObject& range = Element(engine, "Range", weapon, {1, 1}, {1, 1}, {2, 2}, {22, 18});
  Picture(range, kBarBackColor);
  Label(Filling(engine, "Text", range), "", 14);

  for (int i = 1; i <= 6; ++i) {
    SceneObject& item = TopLeft(engine, "Stat" + std::to_string(i), block, 118 + (i - 1) * 54.0f, 0, 50, 52);
    Picture(item, kBoxColor);
    Label(Element(engine, "Value", item, {0.5f, 0}, {0.5f, 0}, {0, 2}, {50, 20}), "0", 16);
    Picture(Element(engine, "Icon", item, {0.5f, 1}, {0.5f, 1}, {0, -2}, {26, 26}), Color::White(),
            Sprite::Named("statIcon_" + std::to_string(i - 1)));
  }
  SceneObject& previous = TopLeft(engine, "PreviousWeapon", block, 0, 0, 20, 52);
  Clickable(previous, [&manager] { manager.PressButtonPreviousWeapon(); });
  Label(Filling(engine, "Arrow", previous), "<", 18);
  SceneObject& next = TopLeft(engine, "NextWeapon", block, 90, 0, 20, 52);
  Clickable(next, [&manager] { manager.PressButtonNextWeapon(); });
  Label(Filling(engine, "Arrow", next), ">", 18);
}

void BuildPopStats(Engine& engine, SceneObject& panel, GameManager& manager) {
  SceneObject& block = TopLeft(engine, "CharacterPopStats", panel, 10, 132, 440, 52);
  manager.CharacterPopStats = &block;
  SceneObject& caption = TopLeft(engine, "Caption", block, 0, 0, 150, 52);
  Label(caption, "", 16, TextAlign::Left);
  Translated(caption, "population");
  for (int i = 1; i <= 2; ++i) {
    SceneObject& item = TopLeft(engine, "Item" + std::to_string(i), block, 160 + (i - 1) * 140.0f, 0, 130, 52);
    Picture(item, kBoxColor);
    Label(Filling(engine, "Value", item), "", 18);
    Picture(Element(engine, "Icon", item, {0, 0.5f}, {0, 0.5f}, {4, 0}, {26, 26}), Color::White(),
            Sprite::Named(i == 1 ? "popIcon" : "starveIcon"));
  }
  block.SetActive(false);
}

void BuildDisbandQuestion(Engine& engine, SceneObject& canvas, GameManager& manager) {
  SceneObject& question = Element(engine, "CharacterDisbandPanelQuestion", canvas, {0.5f, 0.5f}, {0.5f, 0.5f},
                                  {0, 0}, {340, 150});
  Picture(question, Color::White(), Sprite::Named("panelFrame"), true);
  SceneObject& title = TopLeft(engine, "Title", question, 10, 10, 320, 30);
  Label(title, "", 22);
  Translated(title, "disband");
  SceneObject& text = TopLeft(engine, "Description", question, 10, 44, 320, 50);
  Label(text, "", 16);
  Translated(text, "disbandDesc");
  SceneObject& yes = Element(engine, "Yes", question, {0.25f, 0}, {0.5f, 0}, {0, 10}, {110, 34});
  Clickable(yes, [&manager] { manager.AcceptDisband(); });
  SceneObject& yesText = Filling(engine, "Text", yes);
  Label(yesText, "", 18);
  Translated(yesText, "yes");
  SceneObject& no = Element(engine, "No", question, {0.75f, 0}, {0.5f, 0}, {0, 10}, {110, 34});
  Clickable(no, [&manager] { manager.DenyDisband(); });
  SceneObject& noText = Filling(engine, "Text", no);
  Label(noText, "", 18);
  Translated(noText, "no");
  manager.CharacterDisbandPanelQuestion = &question;
  question.SetActive(false);
}

// A tooltip panel: a column that fits its texts, drawn beside the pointer, never taking it.
SceneObject& TooltipPanel(Engine& engine, const std::string& name, SceneObject& canvas, float width) {
  SceneObject& panel = Element(engine, name, canvas, {0, 0}, {0, 0}, {0, 0}, {width, 40});
  Picture(panel, Color::White(), Sprite::Named("tooltipFrame"));
  RowLayout& column = panel.AddComponent<RowLayout>();
  column.axis = LayoutAxis::Vertical;
  column.spacing = 4 * kUnit;
  column.padding = {10 * kUnit, 10 * kUnit, 8 * kUnit, 8 * kUnit};
  column.controlChildSize = true;
  column.expandChildCross = true;
  column.fitHeight = true;
  panel.AddComponent<FollowMouse>();
  return panel;
}

}  // namespace

void BuildCharacterPanel(Engine& engine, SceneObject& canvas, GameManager& manager) {
  SceneObject& panel = Element(engine, "CharacterPanel", canvas, {0, 0}, {0, 0}, {10, 10}, {460, 256});
  Picture(panel, Color::White(), Sprite::Named("panelFrame"), true);
  manager.CharacterPanel = &panel;

  // 0 portrait
  SceneObject& icon = TopLeft(engine, "CharacterIcon", panel, 10, 10, 80, 80);
  Picture(icon, Color::White());
  manager.CharacterIcon = &icon;

  // 1 name field
  SceneObject& name = TopLeft(engine, "CharacterName", panel, 100, 10, 250, 28);
  Picture(name, kBoxColor, {}, true);
  InputField& field = name.AddComponent<InputField>();
  field.characterLimit = 24;
  field.AddOnBeginEdit([&manager] { manager.IsBeenEditing(); });
  field.AddOnEndEdit([&manager](const std::string& text) { manager.RenameCharacter(text); });
  Label(Element(engine, "Text", name, {0, 0.5f}, {0, 0.5f}, {6, 0}, {238, 28}), "", 18, TextAlign::Left);
  manager.CharacterName = &name;

  // 2 health
  SceneObject& health = TopLeft(engine, "CharacterHealth", panel, 100, 44, 250, 22);
  Picture(health, kBarBackColor);
  Picture(Filling(engine, "Bar", health), Color::White());
  Label(Filling(engine, "Text", health), "", 15);
  manager.CharacterHealth = &health;

  // 3 experience strip and its bar
  SceneObject& xpStrip = TopLeft(engine, "Experience", panel, 100, 72, 250, 8);
  Picture(xpStrip, kBarBackColor);
  SceneObject& xp = Filling(engine, "CharacterXpShow", xpStrip);
  Picture(xp, kXpColor);
  manager.CharacterXpShow = &xp;

  // 4 action points
  SceneObject& points = TopLeft(engine, "CharacterActionPoints", panel, 362, 10, 88, 70);
  Picture(points, kBoxColor);
  Label(Element(engine, "Value", points, {0.5f, 0}, {0.5f, 0}, {0, 4}, {88, 40}), "", 30);
  Picture(Element(engine, "Icon", points, {0.5f, 1}, {0.5f, 1}, {0, -4}, {22, 22}), Color::White(),
          Sprite::Named("actionPointIcon"));
  manager.CharacterActionPoints = &points;

  // 5 level-up mark
  SceneObject& levelUp = TopLeft(engine, "LevelUp", panel, 70, 6, 24, 24);
  Picture(levelUp, Color::White(), Sprite::Named("levelUpMark"));
  levelUp.SetActive(false);

  // 6 perk icons: each a frame (child 0) and the perk's picture (child 1)
  SceneObject& perks = TopLeft(engine, "CharacterPerkContent", panel, 10, 98, 440, 28);
  RowLayout& row = perks.AddComponent<RowLayout>();
  row.spacing = 4 * kUnit;
  for (int i = 0; i < kPerkIcons; ++i) {
    SceneObject& perk = TopLeft(engine, "Perk" + std::to_string(i), perks, 0, 0, 28, 28);
    perk.AddComponent<PerkScript>();
    Picture(Filling(engine, "Frame", perk), kBoxColor, {}, true);
    Picture(Filling(engine, "Picture", perk), Color::White());
    perk.SetActive(false);
  }
  manager.CharacterPerkContent = &perks;

  // 7, 8 weapon and skills, or the population's numbers
  BuildWeaponAndStats(engine, panel, manager);
  BuildPopStats(engine, panel, manager);

  // 9 action buttons, those the cell allows shown side by side
  SceneObject& actions = Element(engine, "ActionButtons", panel, {0, 0}, {0, 0}, {10, 10}, {440, 56});
  RowLayout& buttons = actions.AddComponent<RowLayout>();
  buttons.spacing = 6 * kUnit;
  for (std::size_t i = 0; i < std::size(kActionButtons); ++i) {
    const ActionButton& button = kActionButtons[i];
    SceneObject& b = TopLeft(engine, button.name, actions, 0, 0, 64, 56);
    const auto press = button.press;
    Clickable(b, [&manager, press] { (manager.*press)(); });
    WithTooltip(b, manager, button.tooltipNumber, 20, 80);
    Picture(Element(engine, "Icon", b, {0.5f, 1}, {0.5f, 1}, {0, -2}, {36, 36}), Color::White(),
            Sprite::Named("actionButton_" + std::to_string(i)));
    SceneObject& caption = Element(engine, "Caption", b, {0.5f, 0}, {0.5f, 0}, {0, 1}, {62, 18});
    Label(caption, "", 10);
    Translated(caption, LargeTooltipTexts(button.tooltipNumber, false).title);
    Label(Element(engine, "Key", b, {1, 1}, {1, 1}, {-2, -1}, {14, 14}), button.key, 11);
    manager.*button.field = &b;
    b.SetActive(false);
  }

  // 10 disband, 11 split or join
  SceneObject& disband = TopLeft(engine, "Disband", panel, 362, 84, 42, 40);
  Clickable(disband, [&manager] { manager.PressDisbandUnit(); });
  WithTooltip(disband, manager, 16, 20, 60);
  Picture(Filling(engine, "Icon", disband), Color::White(), Sprite::Named("disbandIcon"));
  SceneObject& split = TopLeft(engine, "SplitJoin", panel, 408, 84, 42, 40);
  Clickable(split, [&manager] { manager.OnPressSplitJoinGroup(); });
  Picture(Filling(engine, "Icon", split), Color::White(), Sprite::Named("splitJoinIcon"));

  BuildDisbandQuestion(engine, canvas, manager);
  panel.SetActive(false);
}

void BuildTooltipPanels(Engine& engine, SceneObject& canvas, GameManager& manager) {
  // Large and perk panels: 0 title, 1 a rule, 2 description.
  const auto titled = [&](const std::string& name) -> SceneObject& {
    SceneObject& panel = TooltipPanel(engine, name, canvas, 300);
    Label(engine.CreateObject("Title", &panel).AddComponent<RectTransform>().object(), "", 20, TextAlign::Left);
    SceneObject& rule = engine.CreateObject("Rule", &panel);
    rule.AddComponent<RectTransform>().sizeDelta = {284 * kUnit, 2 * kUnit};
    Picture(rule, kGold);
    Label(engine.CreateObject("Description", &panel).AddComponent<RectTransform>().object(), "", 16,
          TextAlign::Left);
    panel.SetActive(false);
    return panel;
  };
  manager.TooltipLarge = &titled("TooltipLarge");
  manager.TooltipPerks = &titled("TooltipPerks");

  SceneObject& small = TooltipPanel(engine, "TooltipSmall", canvas, 140);
  small.GetComponent<RowLayout>()->fitWidth = true;
  small.GetComponent<RowLayout>()->expandChildCross = false;
  Label(engine.CreateObject("Text", &small).AddComponent<RectTransform>().object(), "", 16);
  small.SetActive(false);
  manager.TooltipSmall = &small;

  // The buttons were made before the panels existed: give them the large panel now.
  for (TooltipLarge* tip : canvas.GetComponentsInChildren<TooltipLarge>(true))
    if (tip->tooltip == nullptr) tip->tooltip = manager.TooltipLarge;
}

}  // namespace fern
