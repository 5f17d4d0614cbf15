#pragma once
// A new game cleared down to what a test of the buildings' actions places itself: no group, no
// building and no technology, an empty stock, and the keys the actions float or show as texts of
// our own ("T:" + key). The building panel's recruit, workshop, machinery workshop and ritual
// sub-panels are built under stand-in parents (an InfoBuildingPanel with a HousesPanel in it),
// so their refreshers can be read as the player would see them.
//
//   CampBuildingsWorld world;
//   Location& house = world.House({4, -2}, /*people=*/1);
//   world.Show(house);
//   world.manager().PressRecruitUnit();
//   EXPECT_TRUE(world.Floated("notEnoughResources"));
#include <optional>
#include <string>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/text_mesh.h"
#include "common/engine/ui/text.h"
#include "frontend/localization_manager.h"
#include "groups/play_groups.h"
#include "interface/camp_panels_view.h"
#include "interface/game_manager.h"
#include "settlement/location.h"
#include "support/play_scene.h"
#include "world/enum_code.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern::testing {

class CampBuildingsWorld {
 public:
  explicit CampBuildingsWorld(std::uint64_t seed = 11) : play_(seed) {
    play_.StartNewGame(MapSize::Small);
    play_.AdvanceFrames(2);
    groups_.emplace(play_);
    for (Location* location : generator().listOfLocations) location->currentPop = 0;
    generator().listOfLocations.clear();
    generator().listOfPlayerLocations.clear();
    for (Research& tech : manager().technologies) tech.wasUnlocked = false;
    for (int& flag : manager().currentToolWeaponsDiscovered) flag = 0;
    Stock(0, 0, 0, 0);
    // The tables of the standard pace, whatever the hub made of them.
    for (int w = 0; w < kWeaponKindCount; ++w)
      for (int r = 0; r < 4; ++r) {
        manager().recruitUnitsCost[w][r] = kWeaponTable[w].recruitPrice[r];
        manager().swapUnitsWeaponsCost[w][r] = kWeaponTable[w].swapPrice[r];
      }
    for (int r = 0; r < 4; ++r) manager().recruitCatapultUnitsCost[r] = kCatapultPrice[r];
    for (const char* key : kKeys) LocalizationManager::instance->localizedText[key] = Text(key);
    for (int n = 0; n <= 12; ++n) {
      const std::string name = "ritual" + std::to_string(n);
      LocalizationManager::instance->localizedText[name] = Text(name);
      LocalizationManager::instance->localizedText[name + "Desc"] = Text(name + "Desc");
    }

    SceneObject& canvas = *manager().CharacterPanel->parent();
    SceneObject& info = play_.engine().CreateObject("InfoBuildingPanel", &canvas);
    SceneObject& houses = play_.engine().CreateObject("HousesPanel", &info);
    manager().InfoBuildingPanel = &info;
    manager().HousesPanel = &houses;
    BuildRecruitPanel(play_.engine(), houses, manager());
    BuildWorkshopPanel(play_.engine(), info, manager());
    BuildMachineryWorkshopPanel(play_.engine(), info, manager());
    BuildRitualPanel(play_.engine(), info, manager());
  }

  PlayScene& play() { return play_; }
  GameManager& manager() { return play_.manager(); }
  MapGenerator& generator() { return play_.generator(); }

  static std::string Text(const std::string& key) { return "T:" + key; }

  // A finished, sound player building of `kind` at `at`; a house is level 1 with `people`.
  Location& Building(LocationKind kind, HexPoint at, int people = 0) {
    SceneObject& object = play_.engine().Instantiate(*generator().locationPrefab);
    Location& building = *object.GetComponent<Location>();
    building.myPoint = at;
    building.typeOfTile = Code(kind);
    building.buildingLevel = kind == LocationKind::Housing ? 1 : 0;
    building.currentPop = people;
    building.buildingCondition = 100;
    generator().listOfLocations.push_back(&building);
    generator().listOfPlayerLocations.push_back(&building);
    return building;
  }
  Location& House(HexPoint at, int people) { return Building(LocationKind::Housing, at, people); }

  // The building panel shows `building`, with the sub-panel of its kind.
  void Show(Location& building) {
    manager().auxCurrentLocation = &building.object();
    manager().HousesPanel->SetActive(building.IsHousing());
    manager().ToolWeaponWorkshopPanel->SetActive(building.IsWorkshop());
    manager().MachinaryWorkshopBuildingPanel->SetActive(building.IsMachinaryWorkshop());
    manager().RitualBuildingPanel->SetActive(building.IsRitualStone());
  }

  // A group made by its creator, active at `at`, its cell taken. The pool hands out the opening
  // groups taken off the map as they were, so what they owned is cleared first.
  CharacterObject& Make(GroupMade made, HexPoint at, int weaponOrKind = 0) {
    CharacterObject& group = groups_->Make(made, at, weaponOrKind);
    group.GetPerkList().clear();
    group.GetWeaponsAndTools().clear();
    if (made == GroupMade::Survivors || made == GroupMade::NpcSurvivors) group.GetWeaponsAndTools().push_back(weaponOrKind);
    if (WalkableCell* cell = generator().CellAt(at)) cell->IsOcupied = true;
    return group;
  }
  int ActiveGroups() const {
    int n = 0;
    for (const CharacterObject* group : play_.generator().listOfCharacterGroups) n += group->isCharacterGroupActive ? 1 : 0;
    return n;
  }

  void Stock(int food, int wood, int stone, int iron) {
    manager().currentFood = food;
    manager().currentWood = wood;
    manager().currentStone = stone;
    manager().currentIron = iron;
  }
  std::array<int, 4> StockNow() {
    return {manager().currentFood, manager().currentWood, manager().currentStone, manager().currentIron};
  }
  void Unlock(int tech) { manager().technologies[tech].wasUnlocked = true; }

  // Whether a floating text reading the key's text is up, in red (a refusal).
  bool Floated(const std::string& key) const {
    for (const SceneObject* floating : play_.generator().hitValuesList)
      if (floating->activeSelf())
        if (const auto* mesh = floating->GetComponent<TextMesh>())
          if (mesh->text == Text(key) && mesh->color == (Color{1, 0, 0, 1})) return true;
    return false;
  }
  int FloatingTexts() const {
    int n = 0;
    for (const SceneObject* floating : play_.generator().hitValuesList) n += floating->activeSelf() ? 1 : 0;
    return n;
  }

  // A text of a built panel, by its path of child indices.
  static std::string TextAt(SceneObject* panel, std::initializer_list<std::size_t> path) {
    const SceneObject* o = ChildAt(panel, path);
    const UiText* text = o != nullptr ? o->GetComponent<UiText>() : nullptr;
    return text != nullptr ? text->text : "<none>";
  }
  static bool ShownAt(SceneObject* panel, std::initializer_list<std::size_t> path) {
    const SceneObject* o = ChildAt(panel, path);
    return o != nullptr && o->activeSelf();
  }

 private:
  static constexpr const char* kKeys[] = {
      "notEnoughPop", "notEnoughResources", "cantRecruitIsOccupied", "swapInfoUnit", "swapWrongInfoUnit",
      "unitAlreadyHasWeapon", "ritualInfoUnit", "ritualWrongInfoUnit", "ritualAlreadyHas", "charAlreadyhavePerk",
      "notEnoughPopToPerform"};

  PlayScene play_;
  std::optional<PlayGroups> groups_;
};

}  // namespace fern::testing
