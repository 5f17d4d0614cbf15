// The tech tree: the thirteen technologies with their prices, what each needs first, the turns each
// takes at the camp's research rate, and the purchase or resumption of a research. Also the
// discovery panel that announces a finished technology, and the prompt to choose the next one.
//
// TechsContent's child i is technology i. A node's children: 0 its picture, 1 its name, 2 its cost
// row, 3 the state area (0 the lock mark, 1 the research button labelled with the turns, 2 the
// "learning" text), 4 the done mark, 5 the "needs" line. The strip under the nodes tells what the
// node under the pointer opens.
// The nodes stand in three bands in the order of the tree, each band needing the one above it;
// the "needs" line names the very technologies a node waits for.
// NewDiscoveryPanel: 0 its backing with the heading, 1 the close button, 2 the picture, 3 the title,
// 4 the text.
#include <string>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "frontend/localization_manager.h"
#include "interface/camp_panels_view.h"
#include "interface/game_manager.h"
#include "interface/panel_kit.h"
#include "settlement/location.h"
#include "settlement/camp_tables.h"
#include "world/map_generator.h"

namespace fern {

namespace {

using namespace panel;

constexpr float kContentW = 1032;
constexpr float kNodeH = 156, kBandGap = 8, kNodeGap = 8;
constexpr float kContentY = 46, kContentH = 3 * kNodeH + 2 * kBandGap;
constexpr float kDetailH = 70;
constexpr float kPanelW = kContentW + 28, kPanelH = kContentY + kContentH + 8 + kDetailH + 12;
// Band 0 holds nodes 0..4, band 1 nodes 5..8, band 2 nodes 9..12.
constexpr float kNarrowW = (kContentW - 4 * kNodeGap) / 5;
constexpr float kWideW = (kContentW - 3 * kNodeGap) / 4;

constexpr float NodeWidth(int i) { return i < 5 ? kNarrowW : kWideW; }
constexpr Place NodePlace(int i) {
  const int band = i < 5 ? 0 : (i < 9 ? 1 : 2);
  const int column = i < 5 ? i : (i < 9 ? i - 5 : i - 9);
  return TopLeft(column * (NodeWidth(i) + kNodeGap), band * (kNodeH + kBandGap), NodeWidth(i), kNodeH);
}

// One node of the tree, for technology I. Names and needs may take two lines in any language.
#define FERN_TECH_NODE(I)                                                                              \
  Box("Tech" #I, NodePlace(I)).Picture("tooltipFrame").TakesPointer().Open(),                          \
    Box("Picture", TopLeft(6, 6, 44, 44)).Picture("technology_" #I),                                   \
    Text("Name", TopLeft(56, 4, NodeWidth(I) - 62, 46), 16).Key("tech" #I).Align(TextAlign::Left)     \
        .TextColour(kGold),                                                                            \
    CostRow("Cost", TopLeft(6, 92, NodeWidth(I) - 12, 20)).Row(2),                                     \
    Box("State", BottomLeft(6, 6, NodeWidth(I) - 12, 34)).Picture("panelFrame").Open(),                \
      Box("Lock", Anchored({0, 0.5f}, {0, 0.5f}, 6, 0, 22, 22)).Picture("lockMark").Hidden(),          \
      Button("Research", Centered(0, 0, NodeWidth(I) - 24, 28)).Literal("")                            \
          .OnClick(&GameManager::PressResearchTechnology, I),                                          \
      Text("Learning", Fill(), 14).Hidden(),                                                           \
    End(),                                                                                             \
    Box("Done", BottomLeft(6, 6, NodeWidth(I) - 12, 34)).Hidden().Open(),                              \
      Box("Mark", Anchored({0, 0.5f}, {0, 0.5f}, 8, 0, 28, 28)).Picture("doneMark"),                   \
      Text("Known", TopLeft(40, 0, NodeWidth(I) - 60, 34), 16).Key("researchDone").TextColour(kGold),   \
    End(),                                                                                             \
    Text("Needs", TopLeft(6, 52, NodeWidth(I) - 12, 38), 14).Align(TextAlign::Left),                   \
  End()

constexpr Part kTechTree[] = {
    Box("TechTreePanel", Centered(0, 0, kPanelW, kPanelH)).Picture("panelFrame").TakesPointer()
        .Bind(&GameManager::TechTreePanel).Hidden().Open(),
      Text("Title", TopLeft(18, 8, 500, 30), 22).Key("techTree").Align(TextAlign::Left).TextColour(kGold),
      Button("Close", TopRight(12, 10, 96, 28)).Key("close").OnClick(&GameManager::PressCloseTechTree),
      Box("TechsContent", TopLeft(14, kContentY, kContentW, kContentH)).Bind(&GameManager::TechsContent).Open(),
        FERN_TECH_NODE(0), FERN_TECH_NODE(1), FERN_TECH_NODE(2), FERN_TECH_NODE(3), FERN_TECH_NODE(4),
        FERN_TECH_NODE(5), FERN_TECH_NODE(6), FERN_TECH_NODE(7), FERN_TECH_NODE(8),
        FERN_TECH_NODE(9), FERN_TECH_NODE(10), FERN_TECH_NODE(11), FERN_TECH_NODE(12),
      End(),
      // What the node under the pointer opens (else the research under way).
      Box("Detail", TopLeft(14, kContentY + kContentH + 8, kContentW, kDetailH)).Colour(kBoxColor).Open(),
        Text("Text", TopLeft(12, 4, kContentW - 24, kDetailH - 8), 16).Align(TextAlign::Left),
      End(),
    End(),
    // The discovery, drawn above the tree.
    Box("NewDiscoveryPanel", Centered(0, 0, 520, 340)).Picture("panelFrame").TakesPointer()
        .Bind(&GameManager::NewDiscoveryPanel).Hidden().Open(),
      // An opaque backing inside the frame, so the tree does not show through; it holds the heading.
      Box("Backing", Centered(0, 0, 508, 328)).Colour(kBoxColor).Open(),
        Text("Heading", TopLeft(12, 4, 484, 32), 22).Key("newDiscovery").TextColour(kGold),
      End(),
      Button("Close", Anchored({0.5f, 0}, {0.5f, 0}, 0, 16, 150, 36)).Key("close")
          .OnClick(&GameManager::CloseDiscoveryPanel),
      Box("Picture", TopLeft(24, 56, 96, 96)).Picture("technology_0"),
      Text("Title", TopLeft(136, 58, 360, 30), 20).Align(TextAlign::Left).TextColour(kGold),
      Text("Description", TopLeft(136, 94, 360, 170), 16).Align(TextAlign::Left),
    End(),
    // The prompt to choose the next research, under the top bar's research button.
    Button("ButtonResearchTech", TopRight(6, 62, 224, 40)).Key("chooseResearch").TextColour(kGold)
        .Bind(&GameManager::ButtonResearchTech).OnClick(&GameManager::PressTechTree).Hidden(),
};

#undef FERN_TECH_NODE

enum NodeChild : std::size_t { kPicture = 0, kName = 1, kCost = 2, kState = 3, kDone = 4, kNeeds = 5 };
enum StateChild : std::size_t { kLock = 0, kResearch = 1, kLearning = 2 };
constexpr std::size_t kDetail = 3;  // the tree's detail strip, after its title, close button and nodes

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

bool IsTechnology(int value) { return value >= 0 && value < kTechnologyCount; }

// "Needs: A" or "Needs: A / B", the technologies a node waits for; empty for the root.
std::string NeedsLine(int tech) {
  const TechnologyRow& row = kTechnologyTable[static_cast<std::size_t>(tech)];
  if (row.needs == kNoTechnology) return {};
  std::string line = Localized("techNeeds") + ": " + Localized("tech" + std::to_string(row.needs));
  if (row.needsAlternative != kNoTechnology) line += " / " + Localized("tech" + std::to_string(row.needsAlternative));
  return line;
}

// The detail strip's line for a technology: its name, then what it opens.
std::string DetailLine(int tech) {
  const std::string number = std::to_string(tech);
  std::string line = "<color=#FFD100>";
  line += Localized("tech" + number);
  line += "</color>   ";
  line += Localized("tech" + number + "Desc");
  return line;
}

// Shows what a node opens in the tree's detail strip while the pointer is over the node (a press
// on it does the same, for a touch screen).
class TechNodeDetail : public ComponentOf<TechNodeDetail> {
 public:
  int tech = 0;
  SceneObject* detail = nullptr;

  void OnPointerEnter(const PointerEvent&) override { Show(); }
  void OnPointerDown(const PointerEvent&) override { Show(); }
  void Show() const { SetText(detail, DetailLine(tech)); }
};

// What one node shows, computed from the hub before it is written.
struct NodeView {
  bool available = false;  // its prerequisite is known
  bool current = false;    // under research
  bool unlocked = false;
  bool costShown = false;
  bool researchShown = false;
  bool learningShown = false;
  std::string researchLabel;
  std::string learning;
};

NodeView ComputeNode(const GameManager& m, int tech) {
  const Research& r = m.technologies[static_cast<std::size_t>(tech)];
  NodeView v;
  v.available = m.IsTechnologyAvailable(tech);
  v.current = tech == m.currentTechBeingResearch;
  v.unlocked = r.wasUnlocked;
  const int turns = m.GetTurnsUntilResearchComplete(tech);
  v.researchShown = !v.current && !v.unlocked && v.available;
  v.learningShown = v.current && !v.unlocked && v.available;
  v.costShown = !r.wasPurchased && !v.unlocked;
  v.researchLabel = std::to_string(turns) + " " + Localized("turns");
  v.learning = Localized("learning") + "<color=FFD100>" + std::to_string(turns) + "</color> " + Localized("turnsRemaining");
  return v;
}

}  // namespace

void BuildTechTreePanels(Engine& engine, SceneObject& canvas, GameManager& manager) {
  Build(engine, canvas, manager, kTechTree);
  for (std::size_t i = 0; i < kTechnologyCount; ++i) {
    SceneObject* node = ChildAt(manager.TechsContent, i);
    if (node == nullptr) continue;
    TechNodeDetail& hover = node->AddComponent<TechNodeDetail>();
    hover.tech = static_cast<int>(i);
    hover.detail = ChildAt(manager.TechTreePanel, {kDetail, 0});
  }
}

void GameManager::PressTechTree() {
  GameManager::PlaySound(soundClick);
  // One large panel at a time: the building and build panels give way to the tree.
  if (IsShown(InfoBuildingPanel)) {
    ClosePanelWithAnimationScale(InfoBuildingPanel);
    if (Location* shown = CurrentLocation()) SetShown(shown->SelectedEffect, false);
  }
  if (IsShown(BuildPrimitivePanel)) ClosePanelWithAnimationScale(BuildPrimitivePanel);
  OpenPanelWithAnimationScale(TechTreePanel);
  RefreshTechTreePanel();
  SetShown(ButtonResearchTech, false);
}

void GameManager::RefreshTechTreePanel() {
  const int stock[4] = {currentFood, currentWood, currentStone, currentIron};
  const std::size_t count = technologies.size() < kTechnologyCount ? technologies.size() : kTechnologyCount;
  for (std::size_t i = 0; i < count; ++i) {
    SceneObject* node = ChildAt(TechsContent, i);
    if (node == nullptr) continue;
    const int tech = static_cast<int>(i);
    const NodeView v = ComputeNode(*this, tech);
    const Research& r = technologies[i];

    // The root keeps its own colours; every other node is grey until it may be chosen.
    if (tech > 0) {
      const Color tint = v.available ? Color::White() : kGrey;
      SetImageColour(node, tint);
      SetImageColour(ChildAt(node, kPicture), tint);
      SetImageColour(ChildAt(node, kState), tint);
    }
    SceneObject* state = ChildAt(node, kState);
    SetShown(ChildAt(state, kLock), !v.available && !v.unlocked);
    SetShown(ChildAt(state, kResearch), v.researchShown);
    SetText(ChildAt(state, {kResearch, 0}), v.researchLabel);
    SetShown(ChildAt(state, kLearning), v.learningShown);
    SetText(ChildAt(state, kLearning), v.learning);

    SceneObject* cost = ChildAt(node, kCost);
    SetShown(cost, v.costShown);
    const int price[4] = {r.techCostFood, r.techCostWood, r.techCostStone, r.techCostIron};
    ApplyCostRow(cost, price, stock);

    SetShown(ChildAt(node, kDone), v.unlocked);
    SetText(ChildAt(node, kNeeds), NeedsLine(tech));
  }
  // Until the pointer rests on a node: what the research under way opens, or the prompt.
  SetText(ChildAt(TechTreePanel, {kDetail, 0}),
          IsTechnology(currentTechBeingResearch) ? DetailLine(currentTechBeingResearch) : Localized("chooseResearch"));
}

void GameManager::PressResearchTechnology(int value) {
  // Only a technology of the tree that may be chosen: not known yet, its prerequisite known.
  if (!IsTechnology(value) || static_cast<std::size_t>(value) >= technologies.size()) return;
  Research& r = technologies[static_cast<std::size_t>(value)];
  if (r.wasUnlocked || !IsTechnologyAvailable(value)) return;

  if (r.wasPurchased) {
    // Resumed at no cost, with the points it had gathered.
    currentTechBeingResearch = value;
  } else if (currentFood >= r.techCostFood && currentWood >= r.techCostWood && currentStone >= r.techCostStone &&
             currentIron >= r.techCostIron) {
    currentFood -= r.techCostFood;
    currentWood -= r.techCostWood;
    currentStone -= r.techCostStone;
    currentIron -= r.techCostIron;
    currentTechBeingResearch = value;
    r.technologyTurnsRemaining = 0;
    r.wasPurchased = true;
  } else {
    GameManager::PlaySound(soundInventoryFull);
    return;
  }
  RefreshTopBarInfo();
  RefreshTechTreePanel();
}

}  // namespace fern
