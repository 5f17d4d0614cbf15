// What the player does to a house and to a population group at a house: starting an upgrade,
// moving people out into a group on the map (evacuation), moving a group's people in (entering),
// and tearing a building down (razing). Neither moving costs action points.
//
// The two choosers hold a number from 0 to the people available and offer their accept control
// only above 0. Each stays bound to what it was opened for (evacuationHouse; enteringGroup in the
// life it had, standing on the house it stood on): if that is gone by the time of accept (razed,
// moved, disbanded, emptied), accept does nothing.
//
// The small panels, beside the building panel and drawn over everything before them: the raze question (0 the question, 1 yes,
// 2 no) and the two choosers (0 the question, 1 the number, 2 minus, 3 plus, 4 accept, 5 close).
#include <algorithm>
#include <string>

#include "common/engine/audio_source.h"
#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "frontend/localization_manager.h"
#include "groups/character_object.h"
#include "interface/building_panel_view.h"
#include "interface/effect_kind.h"
#include "interface/game_manager.h"
#include "interface/panel_kit.h"
#include "settlement/location.h"
#include "world/enum_code.h"
#include "world/map_generator.h"

namespace fern {

namespace {

using namespace panel;

constexpr std::size_t kChooserNumber = 1, kChooserMinus = 2, kChooserPlus = 3, kChooserAccept = 4;
constexpr float kRemoveBuildingSeconds = 0.1f;
// Left of the building panel (460 wide, 8 from the right edge), so neither hides the other on the
// narrowest screen; near the middle of a wide one.
constexpr Place kBesideThePanel = Anchored({1, 0.5f}, {1, 0.5f}, -(8 + 460 + 16), 24, 340, 170);

constexpr Part kRazeQuestion[] = {
    Box("RazeBuildingPanel", kBesideThePanel).Picture("panelFrame").TakesPointer()
        .Bind(&GameManager::RazeBuildingPanel).Hidden().Open(),
      Text("Question", TopLeft(14, 16, 312, 70), 20).Key("razeQuestion"),
      Button("Yes", BottomLeft(30, 18, 120, 38)).Key("yes").OnClick(&GameManager::PressAcceptRazeBuilding),
      Button("No", BottomRight(30, 18, 120, 38)).Key("no").OnClick(&GameManager::PressDenyRazeBuilding),
    End(),
};

// A chooser of a number of people: the question, the number between its minus and plus, and
// accept and close.
constexpr std::array<Part, 8> Chooser(const char* name, Binding bind, const char* questionKey, Handler minus,
                                      Handler plus, Handler accept, Handler close) {
  return {{
      Box(name, kBesideThePanel).Picture("panelFrame").TakesPointer().Bind(bind).Hidden().Open(),
        Text("Question", TopLeft(14, 12, 312, 44), 18).Key(questionKey),
        Text("Number", TopLeft(120, 60, 100, 44), 28).TextColour(kGold),
        Button("Minus", TopLeft(60, 62, 50, 40)).Literal("-").OnClick(minus),
        Button("Plus", TopLeft(230, 62, 50, 40)).Literal("+").OnClick(plus),
        Button("Accept", BottomLeft(30, 16, 120, 38)).Key("accept").OnClick(accept),
        Button("Close", BottomRight(30, 16, 120, 38)).Key("close").OnClick(close),
      End(),
  }};
}
constexpr auto kEvacuationChooser =
    Chooser("HousePanelEvacuatePanel", &GameManager::HousePanelEvacuatePanel, "evacuateQuestion",
            &GameManager::EvacuatePopPrevious, &GameManager::EvacuatePopNext, &GameManager::AcceptPopEvacuate,
            &GameManager::CloseEvacutatePanel);
constexpr auto kEnteringChooser =
    Chooser("EnterHousePanel", &GameManager::EnterHousePanel, "enterQuestion", &GameManager::PressPreviousEnterPop,
            &GameManager::PressNextEnterPop, &GameManager::PressAcceptEnterPop, &GameManager::CloseEnterPopPanel);
static_assert(kEvacuationChooser.back().kind == PartKind::End && kEnteringChooser.back().kind == PartKind::End);

// Clamps `number` to 0 .. `most` and draws the chooser for it.
void ApplyChooser(SceneObject* chooser, int& number, int most) {
  SetShown(ChildAt(chooser, kChooserMinus), true);
  SetShown(ChildAt(chooser, kChooserPlus), true);
  if (number <= 0) {
    number = 0;
    SetShown(ChildAt(chooser, kChooserMinus), false);
  }
  if (number >= most) {
    number = std::max(most, 0);
    SetShown(ChildAt(chooser, kChooserPlus), false);
  }
  SetShown(ChildAt(chooser, kChooserAccept), number > 0);
  SetText(ChildAt(chooser, kChooserNumber), std::to_string(number));
}

Location* LocationOf(SceneObject* object) { return object != nullptr ? object->GetComponent<Location>() : nullptr; }

bool IsListed(const std::vector<Location*>& list, const Location* building) {
  return building != nullptr && std::find(list.begin(), list.end(), building) != list.end();
}

// The player's house at a point, or none.
Location* PlayerHouseAt(const MapGenerator& generator, HexPoint point) {
  for (Location* building : generator.listOfPlayerLocations)
    if (building->myPoint == point && building->IsHousing()) return building;
  return nullptr;
}

// The house the evacuation chooser was opened for, while it is still the player's house.
Location* EvacuationHouse(const GameManager& manager) {
  Location* house = LocationOf(manager.evacuationHouse);
  if (manager.generator == nullptr || !IsListed(manager.generator->listOfPlayerLocations, house) || !house->IsHousing())
    return nullptr;
  return house;
}

// The group the entering chooser was opened for, while it is that same group, still on its
// house's cell.
CharacterObject* EnteringGroup(const GameManager& manager) {
  CharacterObject* group =
      manager.enteringGroup != nullptr ? manager.enteringGroup->GetComponent<CharacterObject>() : nullptr;
  if (group == nullptr || !group->isCharacterGroupActive || group->GetLifeNumber() != manager.enteringGroupLife ||
      group->myPoint != manager.enteringHousePoint)
    return nullptr;
  return group;
}

void Refuse(GameManager& manager, Location& building, const char* key) {
  GameManager::PlaySound(manager.soundInventoryFull);
  building.SetText(Localized(key), kRed, 0);
}

// An upgrade of `kind` on the house shown, paid first; a short stock refuses it.
void StartUpgrade(GameManager& manager, int kind, void (Location::*start)()) {
  GameManager::PlaySound(manager.soundClick);
  Location* house = manager.CurrentLocation();
  if (house == nullptr || manager.generator == nullptr || !IsListed(manager.generator->listOfPlayerLocations, house) ||
      !house->IsHousing())
    return;
  // One job at a time: the panel offers no upgrade while one runs, and a stale press must not
  // pay for a second.
  if (house->IsBuildingThisLocation || house->isUpgradingThisBuilding || house->isRepairingThisBuilding) return;
  const int* price = manager.buildingsUpgradeCost[kind];
  if (!manager.HasResources(price[0], price[1], price[2], price[3])) {
    GameManager::PlaySound(manager.soundInventoryFull);
    return;
  }
  manager.SpendResources(price[0], price[1], price[2], price[3]);
  (house->*start)();
  manager.RefreshTopBarInfo();
  manager.RefreshInfoBuildingPanel(house->myPoint);
}

}  // namespace

void BuildHouseActionPanels(Engine& engine, SceneObject& canvas, GameManager& manager) {
  Build(engine, canvas, manager, kRazeQuestion);
  Build(engine, canvas, manager, kEvacuationChooser);
  Build(engine, canvas, manager, kEnteringChooser);
}

// ----- Upgrades -----

void GameManager::PressUpgradeFireplace() { StartUpgrade(*this, 0, &Location::SetUpgradeFireplace); }

void GameManager::PressUpgradeHouse(int value) {
  switch (value) {
    case 1: return StartUpgrade(*this, 1, &Location::SetUpgradeHouseLevel1);
    case 2: return StartUpgrade(*this, 2, &Location::SetUpgradeHouseLevel2);
    case 3: return StartUpgrade(*this, 3, &Location::SetUpgradeHouseLevel3);
    default: return;
  }
}

void GameManager::RefreshLocationsBeingBuildAndUpgraded() {
  if (generator == nullptr) return;
  for (Location* building : generator->listOfPlayerLocations) building->RefreshLocation();
}

// ----- Evacuation -----

void GameManager::PressEvacuatePop() {
  GameManager::PlaySound(soundClick);
  evacuationHouse = auxCurrentLocation;
  const Location* house = EvacuationHouse(*this);
  OpenPanelWithAnimationScale(HousePanelEvacuatePanel);
  currentPopToEvacuate = house != nullptr ? house->currentPop : 0;
  RefreshEvacutagePanel();
}

void GameManager::RefreshEvacutagePanel() {
  const Location* house = EvacuationHouse(*this);
  ApplyChooser(HousePanelEvacuatePanel, currentPopToEvacuate, house != nullptr ? house->currentPop : 0);
}

void GameManager::EvacuatePopPrevious() {
  GameManager::PlaySound(soundClick);
  currentPopToEvacuate -= 1;
  RefreshEvacutagePanel();
}

void GameManager::EvacuatePopNext() {
  GameManager::PlaySound(soundClick);
  currentPopToEvacuate += 1;
  RefreshEvacutagePanel();
}

void GameManager::CloseEvacutatePanel() {
  GameManager::PlaySound(soundClick);
  ClosePanelWithAnimationScale(HousePanelEvacuatePanel);
}

void GameManager::AcceptPopEvacuate() {
  GameManager::PlaySound(soundClick);
  Location* house = EvacuationHouse(*this);
  if (house == nullptr) return;
  const int leaving = std::min(currentPopToEvacuate, house->currentPop);
  if (leaving <= 0) return;
  if (generator->HasAnyCharacterGroup(house->myPoint)) return Refuse(*this, *house, "cantmovetIsOccupied");
  generator->InsertPopCharacterHere(house->myPoint, leaving);
  GameManager::PlaySound(recruitSound);
  generator->RemovePopulationFromHouse(house->myPoint, leaving);
  RefreshInfoBuildingPanel(house->myPoint);  // also puts the chooser away
  RefreshTopBarInfo();
}

// ----- Entering -----

void GameManager::RefreshEnterPopPanel() {
  const CharacterObject* group = EnteringGroup(*this);
  ApplyChooser(EnterHousePanel, currentPopToEnter, group != nullptr ? group->currentPop : 0);
}

void GameManager::PressPreviousEnterPop() {
  GameManager::PlaySound(soundClick);
  currentPopToEnter -= 1;
  RefreshEnterPopPanel();
}

void GameManager::PressNextEnterPop() {
  GameManager::PlaySound(soundClick);
  currentPopToEnter += 1;
  RefreshEnterPopPanel();
}

void GameManager::CloseEnterPopPanel() {
  GameManager::PlaySound(soundClick);
  ClosePanelWithAnimationScale(EnterHousePanel);
}

void GameManager::PressAcceptEnterPop() {
  GameManager::PlaySound(soundClick);
  CharacterObject* group = EnteringGroup(*this);
  Location* house = group != nullptr && generator != nullptr ? PlayerHouseAt(*generator, group->myPoint) : nullptr;
  if (house == nullptr) return;
  // Only as many as the house has room for move in; the rest stay with the group.
  const int room = std::max(house->GetMaxPopHere() - house->currentPop, 0);
  const int moving = std::min({currentPopToEnter, group->currentPop, room});
  if (moving <= 0) {
    if (room == 0) Refuse(*this, *house, "buildMoreHouses");
    return;
  }
  house->AddPop(moving);
  SetNotificationPopGrow(house, moving);
  group->currentPop -= moving;
  group->RefreshAfterPopEnter();
  ClosePanelWithAnimationScale(EnterHousePanel);
  if (IsShown(InfoBuildingPanel))
    if (const Location* shown = CurrentLocation()) RefreshInfoBuildingPanel(shown->myPoint);
  if (group->isCharacterGroupActive && generator->selectedCharacterGroup == group)
    ShowAndRefreshCharacterGroupInfo(&group->object());
  RefreshTopBarInfo();
}

// ----- Razing -----

void GameManager::PressRazeBuilding() {
  GameManager::PlaySound(soundClick);
  OpenPanelWithAnimationScale(RazeBuildingPanel);
}

void GameManager::PressDenyRazeBuilding() {
  GameManager::PlaySound(soundClick);
  ClosePanelWithAnimationScale(RazeBuildingPanel);
}

void GameManager::PressAcceptRazeBuilding() {
  Location* building = CurrentLocation();
  // Only a building of the player's comes down, and never a house with people in it (they may
  // have moved in while the question was open).
  if (generator == nullptr || !IsListed(generator->listOfPlayerLocations, building) ||
      (building->IsHousing() && building->currentPop > 0)) {
    ClosePanelWithAnimationScale(RazeBuildingPanel);
    return;
  }
  GameManager::PlaySound(razeSound);
  generator->PlayEffect(building->myPoint, Code(EffectKind::ConstructionSmoke), Vec3{0, 30, 0});
  ClosePanelWithAnimationScale(RazeBuildingPanel);
  ClosePanelWithAnimationScale(InfoBuildingPanel);
  if (IsShown(HousePanelEvacuatePanel)) ClosePanelWithAnimationScale(HousePanelEvacuatePanel);
  SetShown(building->SelectedEffect, false);
  auto& all = generator->listOfLocations;
  auto& mine = generator->listOfPlayerLocations;
  all.erase(std::remove(all.begin(), all.end(), building), all.end());
  mine.erase(std::remove(mine.begin(), mine.end(), building), mine.end());
  StartCoroutine("RemoveBuilding", RemoveBuilding(building));
}

Routine GameManager::RemoveBuilding(Location* building) {
  co_await WaitSeconds(kRemoveBuildingSeconds);
  if (building == nullptr) co_return;
  building->object().SetActive(false);
  // An inactive building gives up the cells it saw.
  if (generator != nullptr) generator->SetLineOfSightForThisLocation(building);
}

}  // namespace fern
