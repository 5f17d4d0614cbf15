#pragma once
// A camp world (support/camp_world.h) cleared down to what a test of the buildings' actions
// places itself: no group, no building and no technology, an empty stock, and the keys the
// actions float or show as texts of our own ("T:" + key). The building panel's recruit, workshop, machinery workshop and ritual
// sub-panels are built under stand-in parents (an InfoBuildingPanel with a HousesPanel in it),
// so their refreshers can be read as the player would see them.
//
//   CampBuildingsWorld world;
//   Location& house = world.House({4, -2}, /*people=*/1);
//   world.Show(house);
//   world.manager().PressRecruitUnit();
//   EXPECT_TRUE(world.Floated("notEnoughResources"));
#include <string>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/text_mesh.h"
#include "common/engine/ui/text.h"
#include "frontend/localization_manager.h"
#include "interface/camp_panels_view.h"
#include "world/enum_code.h"
#include "support/camp_world.h"

namespace fern::testing {

class CampBuildingsWorld : public CampWorld {
 public:
  explicit CampBuildingsWorld(std::uint64_t seed = 11) : CampWorld(seed, WithTheCave{}) {
    for (Location* location : generator().listOfLocations) location->currentPop = 0;
    generator().listOfLocations.clear();
    generator().listOfPlayerLocations.clear();
    LockTechnologies();
    for (int& flag : manager().currentToolWeaponsDiscovered) flag = 0;
    Stock(0, 0, 0, 0);
    StandardPrices();
    for (const char* key : kKeys) Word(key, Text(key));
    for (int n = 0; n <= 12; ++n) {
      const std::string name = "ritual" + std::to_string(n);
      Word(name, Text(name));
      Word(name + "Desc", Text(name + "Desc"));
    }

    SceneObject& canvas = *manager().CharacterPanel->parent();
    SceneObject& info = engine().CreateObject("InfoBuildingPanel", &canvas);
    SceneObject& houses = engine().CreateObject("HousesPanel", &info);
    manager().InfoBuildingPanel = &info;
    manager().HousesPanel = &houses;
    BuildRecruitPanel(engine(), houses, manager());
    BuildWorkshopPanel(engine(), info, manager());
    BuildMachineryWorkshopPanel(engine(), info, manager());
    BuildRitualPanel(engine(), info, manager());
  }

  static std::string Text(const std::string& key) { return "T:" + key; }

  // A finished, sound player building of `kind` at `at`; a house is level 1 with `people`.
  Location& Building(LocationKind kind, HexPoint at, int people = 0) {
    Location& building = CampWorld::Building(kind, at);
    building.buildingLevel = kind == LocationKind::Housing ? 1 : 0;
    building.currentPop = people;
    building.buildingCondition = 100;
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
    CharacterObject& group = Group(made, at, weaponOrKind);
    group.GetPerkList().clear();
    group.GetWeaponsAndTools().clear();
    if (made == GroupMade::Survivors || made == GroupMade::NpcSurvivors) group.GetWeaponsAndTools().push_back(weaponOrKind);
    if (WalkableCell* cell = generator().CellAt(at)) cell->IsOcupied = true;
    return group;
  }

  // Whether a floating text reading the key's text is up, in red (a refusal).
  bool Floated(const std::string& key) { return FloatedInRed(Text(key)); }

  static std::string TextAt(SceneObject* panel, std::initializer_list<std::size_t> path) {
    return ::fern::testing::TextAt(panel, path);
  }
  static bool ShownAt(SceneObject* panel, std::initializer_list<std::size_t> path) {
    return ::fern::testing::ShownAt(panel, path);
  }

 private:
  static constexpr const char* kKeys[] = {
      "notEnoughPop", "notEnoughResources", "cantRecruitIsOccupied", "swapInfoUnit", "swapWrongInfoUnit",
      "unitAlreadyHasWeapon", "ritualInfoUnit", "ritualWrongInfoUnit", "ritualAlreadyHas", "charAlreadyhavePerk",
      "notEnoughPopToPerform"};
};

}  // namespace fern::testing
