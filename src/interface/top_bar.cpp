// The top bar: the camp's stock, people, growth, production and research along the top edge, and
// the research button at its right end that opens the tech tree.
//
// TopBarInfoPanel's seven items (children 0..6) each hold their text as child 0 and their icon
// last; item 4 (the people) holds the growth line as child 1. TopBarInfoTechButton: child 0 the
// "choose a research" words, child 1 the picture of the technology under research, child 2 the
// turns it still needs, child 3 the button's own icon, child 4 the word after the turns.
#include <string>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/ui/rect_transform.h"
#include "frontend/localization_manager.h"
#include "interface/camp_panels_view.h"
#include "interface/game_manager.h"
#include "interface/panel_kit.h"
#include "interface/tooltips.h"
#include "world/map_generator.h"

namespace fern {

namespace {

using namespace panel;

constexpr float kBarHeight = 56;
constexpr float kItemHeight = 48;
constexpr Color kBarColor{0.13f, 0.11f, 0.08f, 0.94f};
constexpr Color kItemColor{0.2f, 0.17f, 0.13f, 1.0f};

// Item x positions and widths (design units); the bar fits a 1024-pixel screen (about 1140 units).
constexpr float kGap = 4;
constexpr float kFoodX = 0, kFoodW = 140;
constexpr float kWoodX = kFoodX + kFoodW + kGap, kResourceW = 88;
constexpr float kStoneX = kWoodX + kResourceW + kGap;
constexpr float kIronX = kStoneX + kResourceW + kGap;
constexpr float kPeopleX = kIronX + kResourceW + kGap, kPeopleW = 300;
constexpr float kProductionX = kPeopleX + kPeopleW + kGap, kRateW = 78;
constexpr float kResearchX = kProductionX + kRateW + kGap;
constexpr float kInfoW = kResearchX + kRateW;
constexpr float kTechButtonW = 220;

constexpr Part kTopBar[] = {
    Box("TopBar", TopLeft(0, 0, 1280, kBarHeight)).Colour(kBarColor).TakesPointer().Open(),
      Box("TopBarInfoPanel", TopLeft(6, 4, kInfoW, kItemHeight)).Bind(&GameManager::TopBarInfoPanel).Open(),
        Box("Food", TopLeft(kFoodX, 0, kFoodW, kItemHeight)).Colour(kItemColor).TakesPointer().Open(),
          Text("Value", TopLeft(34, 0, kFoodW - 38, kItemHeight), 18).Align(TextAlign::Left).NoWrap(),
          Box("Icon", Anchored({0, 0.5f}, {0, 0.5f}, 4, 0, 26, 26)).Picture("topBarIcon_0"),
        End(),
        Box("Wood", TopLeft(kWoodX, 0, kResourceW, kItemHeight)).Colour(kItemColor).TakesPointer().Open(),
          Text("Value", TopLeft(34, 0, kResourceW - 38, kItemHeight), 18).Align(TextAlign::Left).NoWrap(),
          Box("Icon", Anchored({0, 0.5f}, {0, 0.5f}, 4, 0, 26, 26)).Picture("topBarIcon_1"),
        End(),
        Box("Stone", TopLeft(kStoneX, 0, kResourceW, kItemHeight)).Colour(kItemColor).TakesPointer().Open(),
          Text("Value", TopLeft(34, 0, kResourceW - 38, kItemHeight), 18).Align(TextAlign::Left).NoWrap(),
          Box("Icon", Anchored({0, 0.5f}, {0, 0.5f}, 4, 0, 26, 26)).Picture("topBarIcon_2"),
        End(),
        Box("Iron", TopLeft(kIronX, 0, kResourceW, kItemHeight)).Colour(kItemColor).TakesPointer().Open(),
          Text("Value", TopLeft(34, 0, kResourceW - 38, kItemHeight), 18).Align(TextAlign::Left).NoWrap(),
          Box("Icon", Anchored({0, 0.5f}, {0, 0.5f}, 4, 0, 26, 26)).Picture("topBarIcon_3"),
        End(),
        // The people: the number, then the growth line beside it.
        Box("People", TopLeft(kPeopleX, 0, kPeopleW, kItemHeight)).Colour(kItemColor).TakesPointer().Open(),
          Text("Value", TopLeft(34, 0, 48, kItemHeight), 18).Align(TextAlign::Left).NoWrap(),
          Text("Growth", TopLeft(84, 0, kPeopleW - 88, kItemHeight), 14).Align(TextAlign::Left),
          Box("Icon", Anchored({0, 0.5f}, {0, 0.5f}, 4, 0, 26, 26)).Picture("topBarIcon_4"),
        End(),
        Box("Production", TopLeft(kProductionX, 0, kRateW, kItemHeight)).Colour(kItemColor).TakesPointer().Open(),
          Text("Value", TopLeft(34, 0, kRateW - 38, kItemHeight), 18).Align(TextAlign::Left).NoWrap(),
          Box("Icon", Anchored({0, 0.5f}, {0, 0.5f}, 4, 0, 26, 26)).Picture("topBarIcon_5"),
        End(),
        Box("Research", TopLeft(kResearchX, 0, kRateW, kItemHeight)).Colour(kItemColor).TakesPointer().Open(),
          Text("Value", TopLeft(34, 0, kRateW - 38, kItemHeight), 18).Align(TextAlign::Left).NoWrap(),
          Box("Icon", Anchored({0, 0.5f}, {0, 0.5f}, 4, 0, 26, 26)).Picture("topBarIcon_6"),
        End(),
      End(),
      Button("TopBarInfoTechButton", TopRight(6, 4, kTechButtonW, kItemHeight))
          .Bind(&GameManager::TopBarInfoTechButton).OnClick(&GameManager::PressTechTree).Open(),
        Text("ChooseResearch", TopLeft(44, 0, kTechButtonW - 48, kItemHeight), 16).Key("chooseResearch")
            .TextColour(kGold),
        Box("Technology", Anchored({0, 0.5f}, {0, 0.5f}, 48, 0, 40, 40)).Picture(nullptr).Hidden(),
        Text("Turns", TopLeft(92, 0, 46, kItemHeight), 20).Align(TextAlign::Right).NoWrap().Hidden(),
        Box("Icon", Anchored({0, 0.5f}, {0, 0.5f}, 4, 0, 36, 36)).Picture("techTreeButton"),
        Text("TurnsWord", TopLeft(144, 0, kTechButtonW - 148, kItemHeight), 16).Key("turns")
            .Align(TextAlign::Left).NoWrap().Hidden(),
      End(),
    End(),
};

// Tooltips hang below the bar, clear of the pointer. A tooltip panel grows upwards from its
// offset (canvas units, y up), so the offset is its height and a gap below the pointer; a large
// one's height depends on its words, and one of three lines fits.
constexpr float kTooltipRight = 20 * kUnit;
constexpr float kSmallTooltipBelow = -68 * kUnit;
constexpr float kLargeTooltipBelow = -140 * kUnit;

void AddSmallTooltip(SceneObject* item, int number) {
  if (item == nullptr) return;
  TooltipSmall& tip = item->AddComponent<TooltipSmall>();
  tip.tooltipNumber = number;
  tip.distanceX = kTooltipRight;
  tip.distanceY = kSmallTooltipBelow;
}

void AddLargeTooltip(SceneObject* item, GameManager& manager, int number) {
  if (item == nullptr) return;
  TooltipLarge& tip = item->AddComponent<TooltipLarge>();
  tip.tooltip = manager.TooltipLarge;
  tip.tooltipNumber = number;
  tip.distanceX = kTooltipRight;
  tip.distanceY = kLargeTooltipBelow;
}

// The large tooltips of the bar: production, research and the tech tree.
constexpr int kProductionTooltip = 12;
constexpr int kResearchTooltip = 13;
constexpr int kTechTreeTooltip = 6;

// What the bar shows, computed before it is written.
struct TopBarView {
  std::string item[7];
  std::string growth;
  bool researching = false;
  int technology = -1;
  std::string turns;
};

TopBarView ComputeTopBar(const GameManager& m) {
  const MapGenerator* world = m.generator;
  const int people = world != nullptr ? world->GetTotalPlayerPop() : 0;
  const int eaten = world != nullptr ? world->GetFoodConsumptionPlayer() : 0;
  const int production = world != nullptr ? world->GetTotalPlayerProduction() : 0;
  const int research = world != nullptr ? world->GetTotalResearch() : 0;
  TopBarView v;
  v.item[0] = std::to_string(m.currentFood) + " (-" + std::to_string(eaten) + ")";
  v.item[1] = std::to_string(m.currentWood);
  v.item[2] = std::to_string(m.currentStone);
  v.item[3] = std::to_string(m.currentIron);
  v.item[4] = std::to_string(people);
  v.item[5] = std::to_string(production);
  v.item[6] = std::to_string(research);
  v.growth = m.PopulationGrowthLine();
  // A saved number outside the tree counts as nothing under research.
  v.technology = m.currentTechBeingResearch;
  v.researching = v.technology >= 0 && v.technology < kTechnologyCount;
  if (v.researching) v.turns = research <= 0 ? "\u221E" : std::to_string(m.GetTurnsUntilResearchComplete(v.technology));
  return v;
}

}  // namespace

void BuildTopBar(Engine& engine, SceneObject& canvas, GameManager& manager) {
  SceneObject& bar = Build(engine, canvas, manager, kTopBar);
  // The bar spans the whole width of the screen, whatever its size.
  if (auto* rect = bar.GetComponent<RectTransform>()) {
    rect->SetAnchors({0, 1}, {1, 1});
    rect->sizeDelta = {0, kBarHeight * kUnit};
  }
  for (int i = 0; i < 5; ++i) AddSmallTooltip(ChildAt(manager.TopBarInfoPanel, i), i);
  AddLargeTooltip(ChildAt(manager.TopBarInfoPanel, 5), manager, kProductionTooltip);
  AddLargeTooltip(ChildAt(manager.TopBarInfoPanel, 6), manager, kResearchTooltip);
  AddLargeTooltip(manager.TopBarInfoTechButton, manager, kTechTreeTooltip);
}

std::string GameManager::PopulationGrowthLine() const {
  const int factor = TotalGrowFactor();
  const std::string red = "<color=#FF0000>";
  std::string turns = " ";
  turns += Localized("turns");
  // Each case replaces the one before: growing, no room to grow, starving.
  std::string line = Localized("popGrowing") + "\n+" + Localized("popInXTurns") + " " +
                     std::to_string(factor - populationPositiveGrow) + turns;
  if (generator != nullptr && !generator->CanAddPop())
    line = red + Localized("popCantGrow") + "\n</color>" + Localized("buildMoreHouses");
  if (isStarving)
    line = red + Localized("popStarving") + "\n</color>-" + Localized("popInXTurns") + " " +
           std::to_string(factor - populationNegativeGrow) + turns;
  return line;
}

void GameManager::RefreshTopBarInfo() {
  const TopBarView v = ComputeTopBar(*this);
  for (std::size_t i = 0; i < 7; ++i) SetText(ChildAt(TopBarInfoPanel, {i, 0}), v.item[i]);
  SetText(ChildAt(TopBarInfoPanel, {4, 1}), v.growth);

  SceneObject* button = TopBarInfoTechButton;
  SetShown(ChildAt(button, 0), !v.researching);
  SetShown(ChildAt(button, 1), v.researching);
  SetShown(ChildAt(button, 2), v.researching);
  SetShown(ChildAt(button, 4), v.researching);
  if (v.researching) {
    SetImage(ChildAt(button, 1), TableSprite(technologiesSprites, v.technology));
    SetText(ChildAt(button, 2), v.turns);
  }
}

}  // namespace fern
