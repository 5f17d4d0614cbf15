// The building information panel: one of the player's buildings, its picture, name and condition
// and, by its state and kind, the repair notice, the construction notice, the house panel or the
// kind's own sub-panel (interface/building_panel_view.h says which). The building shown is
// auxCurrentLocation, and every building action works on it.
//
// The panel sits at the right edge, vertically centred, above the message log. Its children:
//   0 the close control, 1 the repair notice, 2 the construction notice, 3 the house panel, then
//   the spiked wall, hunting stone, watch tower, farm, beast pit and temple sub-panels; the
//   workshop, machinery workshop and ritual stone sub-panels are built into it afterwards
//   (interface/recruit_panels.cpp, interface/ritual_panel.cpp).
// Every sub-panel of this file starts with 0 the picture, 1 the name, 2 the condition caption and
// 3 the condition ("82/100"). The repair and construction notices go on with 4 their heading and
// 5 the status. The house panel: 4 population caption, 5 population, 6 bonuses, 7 the offers'
// heading, 8 the offers (rows 0..2 the house levels 1..3, row 3 the fireplace; each row 0 its
// title, 1 the cost row, 2 the start control holding 0 the turns and 1 its word, 3 the status),
// 9 evacuate, 10 raze; the recruit panel fills the bottom 110 units. The other kinds: 4 what the
// building does; the farm goes on with 5 its state and 6 the food it holds (0 the number).
#include <algorithm>
#include <array>
#include <string>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "frontend/localization_manager.h"
#include "interface/building_panel_view.h"
#include "interface/camera_rts.h"
#include "interface/camp_panels_view.h"
#include "interface/game_manager.h"
#include "interface/panel_kit.h"
#include "settlement/location.h"
#include "world/map_generator.h"

namespace fern {

namespace {

using namespace panel;

// Where each part sits in its sub-panel (the table at the top of this file).
constexpr std::size_t kPicture = 0, kName = 1, kCondition = 3;
constexpr std::size_t kNoticeStatus = 5;
constexpr std::size_t kPopulation = 5, kBonuses = 6, kOffers = 8;
constexpr std::size_t kOfferCost = 1, kOfferStart = 2, kOfferStatus = 3;
constexpr std::size_t kFarmState = 5, kFarmFood = 6;

// Offer rows in the panel's order, by HouseUpgradeKind: the levels first, the fireplace last.
constexpr std::size_t OfferRow(int upgradeKind) { return upgradeKind == 0 ? 3 : static_cast<std::size_t>(upgradeKind - 1); }

constexpr float kPanelWidth = 460, kPanelHeight = 470;

// A run of parts as an array of its own length, and runs joined into one declaration.
template <class... P>
constexpr std::array<Part, sizeof...(P)> Parts(P... parts) {
  return {{parts...}};
}
template <std::size_t... N>
constexpr auto Join(const std::array<Part, N>&... pieces) {
  std::array<Part, (N + ...)> all{};
  std::size_t at = 0;
  ((std::copy(pieces.begin(), pieces.end(), all.begin() + at), at += N), ...);
  return all;
}

// The four header parts every sub-panel starts with. A kind's picture and name are fixed; the
// notices and the house panel write theirs.
constexpr Part HeaderPicture(const char* sprite = nullptr) {
  Part p = Box("Picture", TopLeft(14, 14, 90, 90));
  return sprite != nullptr ? p.Picture(sprite) : p.Picture(nullptr, Color::White());
}
constexpr Part HeaderName(const char* key = nullptr) {
  Part p = Text("Name", TopLeft(116, 14, 290, 30), 22).Align(TextAlign::Left).NoWrap().TextColour(kGold);
  return key != nullptr ? p.Key(key) : p;
}
constexpr Part ConditionCaption() { return Text("ConditionCaption", TopLeft(116, 48, 110, 22), 16).Align(TextAlign::Left).Key("condition"); }
constexpr Part ConditionValue() { return Text("Condition", TopLeft(228, 48, 120, 22), 16).Align(TextAlign::Left); }

constexpr Part kInfoPanel[] = {
    Box("InfoBuildingPanel", Anchored({1, 0.5f}, {1, 0.5f}, -8, 24, kPanelWidth, kPanelHeight))
        .Picture("panelFrame").TakesPointer().Bind(&GameManager::InfoBuildingPanel).Hidden().Open(),
      Button("Close", TopRight(8, 8, 30, 30)).Literal("X").OnClick(&GameManager::CloseInfoBuildingPanel),
    End(),
};

// The repair and the construction notices: the same parts, their own heading.
constexpr auto Notice(const char* name, Binding bind, const char* headingKey, Color headingColour) {
  return Parts(
      Box(name, Fill()).Bind(bind).Hidden().Open(),
        HeaderPicture(),
        HeaderName(),
        ConditionCaption(),
        ConditionValue(),
        Text("Heading", TopLeft(116, 74, 290, 24), 18).Align(TextAlign::Left).TextColour(headingColour).Key(headingKey),
        Text("Status", TopLeft(20, 124, 420, 90), 18),
      End());
}
constexpr auto kRepairNotice = Notice("InfoRepairBuildingPanel", &GameManager::InfoRepairBuildingPanel, "damaged", kRed);
constexpr auto kConstructionNotice =
    Notice("InfoBuildingBuildingPanel", &GameManager::InfoBuildingBuildingPanel, "underConstruction", kGold);

// One upgrade offer: its title, its price, the control that starts it (its turns on it), and the
// status shown instead of price and control while the house's job runs.
constexpr Part OfferControl() { return Button("Start", TopRight(4, 5, 92, 36)); }
// (The control comes made: a member pointer cannot be compared in a constant expression.)
constexpr auto Offer(const char* titleKey, Part control) {
  return Parts(
      Box("Offer", TopLeft(0, 0, 432, 46)).Colour(kBoxColor).Hidden().Open(),
        Text("Title", TopLeft(8, 0, 110, 46), 15).Align(TextAlign::Left).Key(titleKey),
        CostRow("Cost", TopLeft(120, 13, 216, 20)),
        control.Open(),
          Text("Turns", TopLeft(0, 18, 92, 18), 14),
          Text("Word", TopLeft(0, 1, 92, 18), 16).Key("upgradeStart"),
        End(),
        Text("Status", TopLeft(120, 0, 306, 46), 14).Align(TextAlign::Right).TextColour(kGold).Hidden(),
      End());
}


constexpr auto kHousesPanel = Join(
    Parts(
        Box("HousesPanel", Fill()).Bind(&GameManager::HousesPanel).Hidden().Open(),
          HeaderPicture(),
          HeaderName(),
          ConditionCaption(),
          ConditionValue(),
          Text("PopulationCaption", TopLeft(116, 72, 110, 22), 16).Align(TextAlign::Left).Key("population"),
          Text("Population", TopLeft(228, 72, 120, 22), 16).Align(TextAlign::Left),
          Text("Bonuses", TopLeft(116, 96, 330, 40), 14).Align(TextAlign::Left).TextColour(kGold),
          Text("UpgradesHeading", TopLeft(14, 140, 300, 22), 18).Align(TextAlign::Left).Key("upgrades"),
          Box("Offers", TopLeft(14, 166, 432, 96)).Column(4).Open()),
    Offer("upgradeToHouse1", OfferControl().OnClick(&GameManager::PressUpgradeHouse, 1)),
    Offer("upgradeToHouse2", OfferControl().OnClick(&GameManager::PressUpgradeHouse, 2)),
    Offer("upgradeToHouse3", OfferControl().OnClick(&GameManager::PressUpgradeHouse, 3)),
    Offer("upgradeFireplace", OfferControl().OnClick(&GameManager::PressUpgradeFireplace)),
    Parts(
          End(),
          Button("Evacuate", TopLeft(14, 300, 150, 36)).Key("evacuate").Bind(&GameManager::HousePanelButtonEvacuate)
              .OnClick(&GameManager::PressEvacuatePop),
          Button("Raze", TopLeft(14, 300, 150, 36)).Key("raze").Bind(&GameManager::HousePanelButtonRaze)
              .OnClick(&GameManager::PressRazeBuilding),
        End()));

// A kind's own sub-panel: its picture, name and condition, and what the building does.
constexpr auto KindHeader(const char* name, Binding bind, const char* sprite, const char* nameKey) {
  return Parts(
      Box(name, Fill()).Bind(bind).Hidden().Open(),
        HeaderPicture(sprite),
        HeaderName(nameKey),
        ConditionCaption(),
        ConditionValue());
}
constexpr auto Description(const char* key) { return Parts(Text("Description", TopLeft(20, 120, 420, 110), 16).Key(key)); }
constexpr auto kEnd = Parts(End());

constexpr auto KindPanel(const char* name, Binding bind, const char* sprite, const char* nameKey, const char* descKey) {
  return Join(KindHeader(name, bind, sprite, nameKey), Description(descKey), kEnd);
}

constexpr auto kSpikedWallPanel =
    KindPanel("SpikedWallPanel", &GameManager::SpikedWallPanel, "buildingsUI_4", "spikewall", "spikewallDesc");
constexpr auto kHuntingStonePanel =
    KindPanel("HuntingStonePanel", &GameManager::HuntingStonePanel, "buildingsUI_6", "huntingstone", "huntingstoneDesc");
constexpr auto kWatchTowerPanel = KindPanel("WatchTowerBuildingPanel", &GameManager::WatchTowerBuildingPanel,
                                            "buildingsUI_9", "watchTower", "watchTowerDesc");
constexpr auto kBeastPitPanel =
    KindPanel("BeastPitBuildingPanel", &GameManager::BeastPitBuildingPanel, "buildingsUI_10", "beastpit", "beastpitDesc");
constexpr auto kTemplePanel =
    KindPanel("TempleBuildingPanel", &GameManager::TempleBuildingPanel, "buildingsUI_12", "temple", "templeDesc");
constexpr auto kFarmPanel = Join(
    KindHeader("FarmBuildingPanel", &GameManager::FarmBuildingPanel, "buildingsUI_8", "farm"),
    Description("farmDesc"),
    Parts(
        Text("State", TopLeft(20, 240, 420, 30), 18).TextColour(kGold),
        Box("Food", TopLeft(130, 280, 200, 40)).Colour(kBoxColor).Open(),
          Text("Number", TopLeft(96, 0, 100, 40), 20).Align(TextAlign::Left),
          Box("Icon", TopLeft(64, 8, 24, 24)).Picture("resourceIcon_0"),
          Text("Caption", TopLeft(8, 0, 56, 40), 14).Align(TextAlign::Left).Key("foodStored"),
        End(),
      End()));

// Always on, under the top bar at the right edge: the next house of the camp.
constexpr Part kNextHomeButton[] = {
    Button("ButtonLocateNextHome", TopRight(8, 66, 160, 34)).Key("locateNextHome").Tooltip(31)
        .OnClick(&GameManager::SelectNextPlayerHome),
};

// The sub-panels a refresh hides before it shows the one that fits.
constexpr Binding kSubPanels[] = {
    &GameManager::InfoRepairBuildingPanel, &GameManager::InfoBuildingBuildingPanel, &GameManager::HousesPanel,
    &GameManager::SpikedWallPanel, &GameManager::ToolWeaponWorkshopPanel, &GameManager::RitualBuildingPanel,
    &GameManager::FarmBuildingPanel, &GameManager::HuntingStonePanel, &GameManager::WatchTowerBuildingPanel,
    &GameManager::BeastPitBuildingPanel, &GameManager::MachinaryWorkshopBuildingPanel,
    &GameManager::TempleBuildingPanel,
};

void HideSelectionMark(Location* building) {
  if (building != nullptr) SetShown(building->SelectedEffect, false);
}

bool IsPlayerBuilding(const MapGenerator& generator, const Location* building) {
  return building != nullptr && std::find(generator.listOfPlayerLocations.begin(), generator.listOfPlayerLocations.end(),
                                          building) != generator.listOfPlayerLocations.end();
}

void ApplyHeader(SceneObject* subPanel, const BuildingPanelView& view, const Sprite& picture) {
  SetShown(subPanel, true);
  SetImage(ChildAt(subPanel, kPicture), picture);
  SetText(ChildAt(subPanel, kName), view.name);
  SetText(ChildAt(subPanel, kCondition), view.condition);
}

void ApplyOffers(GameManager& manager, SceneObject* offers, const BuildingPanelView& view) {
  const int stock[4] = {manager.currentFood, manager.currentWood, manager.currentStone, manager.currentIron};
  for (int kind = 0; kind < kHouseUpgradeCount; ++kind) {
    const UpgradeOfferView& offer = view.offers[kind];
    SceneObject* row = ChildAt(offers, OfferRow(kind));
    SetShown(row, offer.shown);
    if (!offer.shown) continue;
    ApplyCostRow(ChildAt(row, kOfferCost), offer.price.data(), stock);
    SetShown(ChildAt(row, kOfferCost), !offer.upgrading);
    SetShown(ChildAt(row, kOfferStart), !offer.upgrading);
    SetText(ChildAt(row, {kOfferStart, 0}), offer.turns);
    SetShown(ChildAt(row, kOfferStatus), offer.upgrading);
    SetText(ChildAt(row, kOfferStatus), offer.status);
  }
}

// The panel for a point that no longer holds a building of the player's: nothing to show.
void CloseForGoneBuilding(GameManager& manager) {
  HideSelectionMark(manager.CurrentLocation());
  manager.auxCurrentLocation = nullptr;
  if (IsShown(manager.InfoBuildingPanel)) manager.ClosePanelWithAnimationScale(manager.InfoBuildingPanel);
  if (IsShown(manager.RazeBuildingPanel)) manager.ClosePanelWithAnimationScale(manager.RazeBuildingPanel);
  SetShown(manager.HousePanelEvacuatePanel, false);
}

}  // namespace

// ----- The view -----

int TurnsAtProduction(const GameManager& manager, int points) {
  const int production = manager.generator != nullptr ? manager.generator->GetTotalPlayerProduction() : 1;
  return TurnsAtRate(points, production);
}

std::string ConditionText(const Location& building) {
  return std::to_string(static_cast<int>(building.buildingCondition)) + "/100";
}

FarmStateView ComputeFarmState(Location& farm) {
  FarmStateView view;
  const float percent = farm.GetLocationActionPercentage();
  if (percent >= 100.0f) {
    view.state = Localized("farmReady");
    view.foodShown = true;
    view.food = std::to_string(farm.foodToGather);
    return view;
  }
  const float growth = farm.GetCurrentFarmIncrementValue();
  const int turns = static_cast<int>(100.0f / growth + 1.0f - percent / growth);
  view.state = Localized("farmReadyIn") + " " + std::to_string(turns) + " " + Localized(turns > 1 ? "turns" : "turn");
  return view;
}

BuildingPanelView ComputeBuildingPanel(const GameManager& manager, Location& building) {
  BuildingPanelView view;
  view.name = building.GetLocationName();
  view.condition = ConditionText(building);
  const int pointsLeft = building.turnsUntilFullyBuilt - building.currentTurnUntilBuilt;
  const std::string jobTurnsLeft = std::to_string(TurnsAtProduction(manager, pointsLeft)) + " " + Localized("turnsRemaining");

  if (building.IsBuildingDamaged()) {
    view.subPanel = BuildingSubPanel::Repair;
    view.status = building.isRepairingThisBuilding ? Localized("repairingQuote") + "\n" + jobTurnsLeft : Localized("buildingDmg");
    return view;
  }
  if (building.IsBuildingThisLocation) {
    view.subPanel = BuildingSubPanel::Construction;
    view.status = Localized("buildingQuote") + "\n" + jobTurnsLeft;
    return view;
  }
  if (building.typeOfTile < 0 || building.typeOfTile > Code(LocationKind::Temple)) return view;
  view.subPanel = static_cast<BuildingSubPanel>(static_cast<int>(BuildingSubPanel::House) + building.typeOfTile);
  if (view.subPanel == BuildingSubPanel::Farm) view.farm = ComputeFarmState(building);
  if (view.subPanel != BuildingSubPanel::House) return view;

  view.population = std::to_string(building.currentPop) + "/" + std::to_string(building.GetMaxPopHere());
  view.evacuate = building.currentPop >= 1;
  view.raze = building.currentPop == 0;
  const auto addBonus = [&view](const std::string& text) {
    view.bonuses += view.bonuses.empty() ? text : "\n" + text;
  };
  if (building.hasFireplace) addBonus(Localized("fireplaceBonus"));
  if (building.buildingLevel >= 1 && building.buildingLevel <= 3)
    addBonus(Localized("house" + std::to_string(building.buildingLevel) + "Bonus"));

  // The next level, once its technology is known; none past level 3.
  const int nextLevel = building.buildingLevel + 1;
  if (nextLevel >= 1 && nextLevel <= 3) {
    const int needs = kHouseUpgradeTable[nextLevel].needs;
    view.offers[nextLevel].shown = needs == kNoTechnology || manager.IsTechnologyUnlocked(needs);
  }
  view.offers[0].shown = manager.IsTechnologyUnlocked(kTechFireplace) && !building.hasFireplace;
  for (int kind = 0; kind < kHouseUpgradeCount; ++kind) {
    UpgradeOfferView& offer = view.offers[kind];
    if (!offer.shown) continue;
    std::copy(std::begin(manager.buildingsUpgradeCost[kind]), std::end(manager.buildingsUpgradeCost[kind]),
              offer.price.begin());
    offer.upgrading = building.isUpgradingThisBuilding;
    if (offer.upgrading) {
      offer.status = building.upgradeType == kind ? Localized("buildingQuote") + "\n" + jobTurnsLeft
                                                  : Localized("alreadyUpgrading");
    } else {
      const int turns = TurnsAtProduction(manager, manager.buildingsUpgradeNumberOfTurns[kind]);
      offer.turns = std::to_string(turns) + " " + Localized(turns == 1 ? "turn" : "turns");
    }
  }
  return view;
}

// ----- Building the panel -----

void BuildBuildingInfoPanel(Engine& engine, SceneObject& canvas, GameManager& manager) {
  Build(engine, canvas, manager, kNextHomeButton);
  SceneObject& info = Build(engine, canvas, manager, kInfoPanel);
  Build(engine, info, manager, kRepairNotice);
  Build(engine, info, manager, kConstructionNotice);
  Build(engine, info, manager, kHousesPanel);
  Build(engine, info, manager, kSpikedWallPanel);
  Build(engine, info, manager, kHuntingStonePanel);
  Build(engine, info, manager, kWatchTowerPanel);
  Build(engine, info, manager, kFarmPanel);
  Build(engine, info, manager, kBeastPitPanel);
  Build(engine, info, manager, kTemplePanel);
  // The raze question and the two choosers, drawn over the panel.
  BuildHouseActionPanels(engine, canvas, manager);
}

// ----- Opening, redrawing and closing -----

Location* GameManager::CurrentLocation() const {
  return auxCurrentLocation != nullptr ? auxCurrentLocation->GetComponent<Location>() : nullptr;
}

void GameManager::RefreshInfoBuildingPanel(HexPoint thisPoint) {
  if (generator == nullptr) return;
  Location* building = generator->GetLocationWithThePoint(thisPoint);
  for (Binding subPanel : kSubPanels) SetShown(this->*subPanel, false);
  // The evacuation chooser belongs to the house it was opened on; a redraw puts it away.
  SetShown(HousePanelEvacuatePanel, false);
  if (!IsPlayerBuilding(*generator, building)) {
    CloseForGoneBuilding(*this);
    return;
  }
  if (IsShown(BuildPrimitivePanel)) ClosePanelWithAnimationScale(BuildPrimitivePanel);
  // A raze question asked about another building must not tear this one down.
  if (auxCurrentLocation != &building->object() && IsShown(RazeBuildingPanel))
    ClosePanelWithAnimationScale(RazeBuildingPanel);
  auxCurrentLocation = &building->object();
  for (Location* playerLocation : generator->listOfPlayerLocations) HideSelectionMark(playerLocation);
  SetShown(building->SelectedEffect, true);
  if (!IsShown(InfoBuildingPanel)) {
    // One large panel at a time: the tech tree gives way to the building it would cover.
    if (IsShown(TechTreePanel)) ClosePanelWithAnimationScale(TechTreePanel);
    OpenPanelWithAnimationScale(InfoBuildingPanel);
  }

  const BuildingPanelView view = ComputeBuildingPanel(*this, *building);
  switch (view.subPanel) {
    case BuildingSubPanel::Repair:
    case BuildingSubPanel::Construction: {
      SceneObject* notice =
          view.subPanel == BuildingSubPanel::Repair ? InfoRepairBuildingPanel : InfoBuildingBuildingPanel;
      const Sprite picture = building->GetSpriteUIOfTheCurrentBuilding();
      ApplyHeader(notice, view, picture);
      SetText(ChildAt(notice, kNoticeStatus), view.status);
      return;
    }
    case BuildingSubPanel::House: {
      SetShown(HousesPanel, true);
      currentPopToEvacuate = 0;
      SetShown(HousePanelButtonEvacuate, view.evacuate);
      SetShown(HousePanelButtonRaze, view.raze);
      RefreshRecruitPanel();
      const Sprite picture = building->GetSpriteOfTheCurrentBuilding();
      ApplyHeader(HousesPanel, view, picture);
      SetText(ChildAt(HousesPanel, kPopulation), view.population);
      SetText(ChildAt(HousesPanel, kBonuses), view.bonuses);
      ApplyOffers(*this, ChildAt(HousesPanel, kOffers), view);
      return;
    }
    case BuildingSubPanel::SpikedWall: SetShown(SpikedWallPanel, true); return RefreshSpikedWallPanel();
    case BuildingSubPanel::Workshop: SetShown(ToolWeaponWorkshopPanel, true); return RefreshWorkshopPanel();
    case BuildingSubPanel::HuntingStone: SetShown(HuntingStonePanel, true); return RefreshHuntingStonePanel();
    case BuildingSubPanel::RitualStone: SetShown(RitualBuildingPanel, true); return RefreshRitualStonePanel();
    case BuildingSubPanel::WatchTower: SetShown(WatchTowerBuildingPanel, true); return RefreshWatchTowerPanel();
    case BuildingSubPanel::Farm: SetShown(FarmBuildingPanel, true); return RefreshFarmPanel();
    case BuildingSubPanel::BeastPit: SetShown(BeastPitBuildingPanel, true); return RefreshBeastPittPanel();
    case BuildingSubPanel::MachinaryWorkshop:
      SetShown(MachinaryWorkshopBuildingPanel, true);
      return RefreshMachinaryWorkshop();
    case BuildingSubPanel::Temple: SetShown(TempleBuildingPanel, true); return RefreshTemplePanel();
    case BuildingSubPanel::None: return;
  }
}

void GameManager::CloseInfoBuildingPanel() {
  GameManager::PlaySound(soundClick);
  ClosePanelWithAnimationScale(InfoBuildingPanel);
  ClosePanelWithAnimationScale(RazeBuildingPanel);
  if (IsShown(HousePanelEvacuatePanel)) ClosePanelWithAnimationScale(HousePanelEvacuatePanel);
  HideSelectionMark(CurrentLocation());
}

void GameManager::SelectNextPlayerHome() {
  if (generator == nullptr) return;
  const int houses = generator->GetTotalPlayerHouses();
  if (houses <= 0) return;
  const std::vector<Location*> homes = generator->ReturnListOfPlayerHomes();
  if (currentPlayerHomeIndexSelected >= houses || currentPlayerHomeIndexSelected < 0) currentPlayerHomeIndexSelected = 0;
  if (currentPlayerHomeIndexSelected >= static_cast<int>(homes.size())) return;
  Location* home = homes[currentPlayerHomeIndexSelected];
  RefreshInfoBuildingPanel(home->myPoint);
  if (auto* camera = engine().FindComponentWithTag<CameraRTS>("MainCamera"))
    if (camera->target != nullptr) camera->target->SetPosition(home->object().position() + Vec3{0, 60, 0});
  currentPlayerHomeIndexSelected += 1;
}

int GameManager::GetTurnsUntilContructionComplete() const {
  const Location* building = CurrentLocation();
  if (building == nullptr) return 0;
  return TurnsAtProduction(*this, building->turnsUntilFullyBuilt - building->currentTurnUntilBuilt);
}

int GameManager::GetTurnsUntilContructionComplete(int initialConstructionTime) const {
  return TurnsAtProduction(*this, initialConstructionTime);
}

// ----- The kinds' own sub-panels -----

namespace {
void RefreshCondition(const GameManager& manager, SceneObject* subPanel) {
  if (const Location* building = manager.CurrentLocation()) SetText(ChildAt(subPanel, kCondition), ConditionText(*building));
}
}  // namespace

void GameManager::RefreshSpikedWallPanel() { RefreshCondition(*this, SpikedWallPanel); }
void GameManager::RefreshWatchTowerPanel() { RefreshCondition(*this, WatchTowerBuildingPanel); }
void GameManager::RefreshHuntingStonePanel() { RefreshCondition(*this, HuntingStonePanel); }
void GameManager::RefreshBeastPittPanel() { RefreshCondition(*this, BeastPitBuildingPanel); }
void GameManager::RefreshTemplePanel() { RefreshCondition(*this, TempleBuildingPanel); }

void GameManager::RefreshFarmPanel() {
  Location* farm = CurrentLocation();
  if (farm == nullptr) return;
  RefreshCondition(*this, FarmBuildingPanel);
  const FarmStateView view = ComputeFarmState(*farm);
  SetText(ChildAt(FarmBuildingPanel, kFarmState), view.state);
  SetShown(ChildAt(FarmBuildingPanel, kFarmFood), view.foodShown);
  SetText(ChildAt(FarmBuildingPanel, {kFarmFood, 0}), view.food);
}

}  // namespace fern
