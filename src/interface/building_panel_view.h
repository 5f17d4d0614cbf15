#pragma once
// What the building information panel shows for one building, computed from the building, the
// hub's tables and the camp's production without touching a widget; interface/building_panel.cpp
// applies it to the panel and tests read it directly.
//
// Which sub-panel: a damaged building (condition below 30) shows only its repair notice, whatever
// it is; otherwise a building under construction shows only its construction notice; otherwise a
// house shows the house panel and every other kind its own sub-panel.
//
// The house panel's upgrade offers are indexed by HouseUpgradeKind (0 the fireplace, 1..3 the
// house levels). At most one level offer is shown, the next level's, once its technology is known
// (technology 1 for level 2, technology 7 for level 3); the fireplace is offered once technology 0
// is known, until the house has one. While the house's one job runs, every shown offer gives a
// status in place of its price and turns: the turns left for the running upgrade, "already
// upgrading" for the others.
//
// Turns are counted at the camp's production rate (TurnsAtRate, settlement/camp_tables.h).
#include <array>
#include <string>

#include "settlement/camp_tables.h"

namespace fern {

class Engine;
class GameManager;
class Location;
class SceneObject;

enum class BuildingSubPanel {
  Repair, Construction, House,
  SpikedWall, Workshop, HuntingStone, RitualStone, WatchTower, Farm, BeastPit, MachinaryWorkshop, Temple,
  None,  // a kind outside the table: nothing but the frame
};

struct UpgradeOfferView {
  bool shown = false;
  PriceRow price{};
  bool upgrading = false;  // the house's job runs: status instead of price and turns
  std::string turns;       // "M turns" while not upgrading
  std::string status;      // while upgrading
};

struct FarmStateView {
  std::string state;       // ripe, or the turns until it is
  bool foodShown = false;  // only a ripe farm shows what it holds
  std::string food;
};

struct BuildingPanelView {
  BuildingSubPanel subPanel = BuildingSubPanel::None;
  std::string name;
  std::string condition;  // "82/100"
  std::string status;     // the repair or construction notice
  // The house panel.
  std::string population;  // "5/8"
  std::string bonuses;
  bool evacuate = false;   // somebody lives here
  bool raze = false;       // nobody does: only an empty house may be torn down
  std::array<UpgradeOfferView, kHouseUpgradeCount> offers{};
  // The farm's sub-panel.
  FarmStateView farm;
};

// The turns a job of `points` takes at the camp's production rate.
int TurnsAtProduction(const GameManager& manager, int points);
std::string ConditionText(const Location& building);
FarmStateView ComputeFarmState(Location& farm);
BuildingPanelView ComputeBuildingPanel(const GameManager& manager, Location& building);

// The raze question and the evacuation and entering choosers, beside the building panel
// (interface/house_actions.cpp; BuildBuildingInfoPanel builds them with the panel).
void BuildHouseActionPanels(Engine& engine, SceneObject& canvas, GameManager& manager);

}  // namespace fern
