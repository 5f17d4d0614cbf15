#pragma once
// CampWorld: a whole new game (support/play_scene.h) emptied of groups and buildings, so a camp
// test lays out just the buildings and groups it is about; Clear() empties it again between the
// cases of a table. Buildings are placed the way the game
// places them (MapGenerator::PlaceBuildSlot); Finished() turns a site into a finished building at
// once, for tests about what a finished building does.
//
//   CampWorld camp;
//   Location& home = camp.Home({2, -1}, /*level=*/1, /*people=*/6);
//   EXPECT_EQ(camp.generator().GetTotalPlayerPop(), 6);
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/engine/scene_object.h"
#include "groups/play_groups.h"
#include "interface/game_manager.h"
#include "interface/notification_script.h"
#include "settlement/location.h"
#include "support/play_scene.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern::testing {

class CampWorld {
 public:
  explicit CampWorld(std::uint64_t seed = 5, int gamePace = 1, int gameDifficulty = 0) : play_(seed) {
    NewGameSettings settings;
    settings.mapSize = Code(MapSize::Small);
    settings.gamePace = gamePace;
    settings.gameDifficulty = gameDifficulty;
    play_.StartNewGame(settings);
    play_.AdvanceFrames(2);
    groups_.emplace(play_);
    Clear();
  }

  // Back to no group, no building and no notice, for the next case of a table (the cells keep
  // what the cases did to them).
  void Clear() {
    for (CharacterObject* group : generator().listOfCharacterGroups) group->isCharacterGroupActive = false;
    generator().selectedCharacterGroup = nullptr;
    generator().listOfLocations.clear();
    generator().listOfPlayerLocations.clear();
    manager().RemoveAllNotifications();
  }

  PlayScene& play() { return play_; }
  MapGenerator& generator() { return play_.generator(); }
  GameManager& manager() { return play_.manager(); }
  WalkableCell& Cell(HexPoint p) { return *generator().CellAt(p); }

  // A building site of a BuildSlot (its LocationKind) with `points` to gather.
  Location& Site(int slot, HexPoint at, int points = 25) {
    generator().PlaceBuildSlot(slot, at, points);
    return *generator().listOfLocations.back();
  }
  // The same building finished at once (the rebuild of a completed job included).
  Location& Finished(int slot, HexPoint at) {
    Location& building = Site(slot, at);
    building.IsBuildingThisLocation = false;
    SetActiveIfAny(building.ConstructionEffect, false);
    building.SetTypeOfLocation();
    return building;
  }
  // A finished home of a level (0 the cave) with people in it.
  Location& Home(HexPoint at, int level, int people) {
    Location& home = Finished(0, at);
    home.buildingLevel = level;
    home.currentPop = people;
    home.SetTypeOfLocation();
    return home;
  }

  CharacterObject& Group(GroupMade made, HexPoint at, int weaponOrKind = 0) {
    return groups_->Make(made, at, weaponOrKind);
  }

  // The notices in use, in the row's order: (kind, number).
  std::vector<std::pair<int, int>> Notices() {
    std::vector<std::pair<int, int>> posted;
    SceneObject* area = manager().NotificationArea;
    for (std::size_t i = 0; area != nullptr && i < area->childCount(); ++i) {
      const auto* notice = area->child(i).GetComponent<NotificationScript>();
      if (notice != nullptr && notice->isActivated) posted.emplace_back(notice->notificationNUmber, notice->intValueUseFull);
    }
    return posted;
  }
  // The building notices in use (kind 2): the icon of each and its tooltip.
  std::vector<std::pair<int, std::string>> BuildingNotices() {
    std::vector<std::pair<int, std::string>> posted;
    SceneObject* area = manager().NotificationArea;
    for (std::size_t i = 0; area != nullptr && i < area->childCount(); ++i) {
      const auto* notice = area->child(i).GetComponent<NotificationScript>();
      if (notice != nullptr && notice->isActivated && notice->notificationNUmber == 2)
        posted.emplace_back(notice->iconIndex, notice->textOfTooltip);
    }
    return posted;
  }

 private:
  PlayScene play_;
  std::optional<PlayGroups> groups_;
};

}  // namespace fern::testing
