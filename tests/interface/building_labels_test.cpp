// The camp's buildings as the map shows them: the kind-and-health display stands over every
// building from the start of a play scene, and the building's information reads above a group on
// its cell, each piece clear of the others and drawn over what stands there.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/engine/collider.h"
#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_catalog.h"
#include "common/engine/sprite_renderer.h"
#include "frontend/localization_manager.h"
#include "groups/character_object.h"
#include "support/play_groups.h"
#include "interface/game_manager.h"
#include "settlement/location.h"
#include "support/play_scene.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::GroupMade;
using testing::PlayGroups;
using testing::PlayScene;

struct Box {
  std::string name;
  float left, right, bottom, top;
};

// Where a sprite is drawn on the map: its catalog size and pivot, at its object's place and scale.
Box Drawn(const Engine& engine, const SceneObject& object) {
  const Sprite sprite = object.GetComponent<SpriteRenderer>()->sprite;
  const SpriteInfo* info = engine.sprites().Find(sprite);
  const Vec2 pivot = info != nullptr ? info->pivot : Vec2{0.5f, 0.5f};
  const Vec2 size = engine.sprites().SizeOf(sprite);
  const Vec3 scale = object.lossyScale();
  const Vec3 at = object.position();
  const float w = size.x * scale.x, h = size.y * scale.y;
  return {object.name(), at.x - pivot.x * w, at.x + (1 - pivot.x) * w, at.y - pivot.y * h, at.y + (1 - pivot.y) * h};
}

bool Overlap(const Box& a, const Box& b) {
  return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
}

TEST(BuildingLabels, TheCaveShowsItsKindAndHealthFromTheStart) {
  PlayScene play(3);
  play.StartNewGame(MapSize::Small);
  play.AdvanceFrames(3);
  Location& cave = *play.generator().listOfPlayerLocations.front();
  EXPECT_TRUE(play.manager().showBuildingsInfo);
  ASSERT_NE(cave.locationTypeAndHealthDisplay, nullptr);
  EXPECT_TRUE(cave.locationTypeAndHealthDisplay->activeInHierarchy());
  EXPECT_TRUE(cave.locationTypeAndHealthDisplay->GetComponent<Collider2D>()->enabled());
  EXPECT_EQ(cave.locationTypeDisplay->GetComponent<SpriteRenderer>()->sprite, play.generator().locationSprites[0]);
}

TEST(BuildingLabels, StandAboveAGroupOnTheCellAndApartFromEachOther) {
  PlayScene play(3);
  play.StartNewGame(MapSize::Small);
  play.AdvanceFrames(3);
  PlayGroups groups(play);
  MapGenerator& world = play.generator();
  Location& cave = *world.listOfPlayerLocations.front();
  CharacterObject& band = groups.Make(GroupMade::Survivors, cave.myPoint);
  const WalkableCell& cell = *world.CellAt(cave.myPoint);
  band.object().SetPosition(cell.object().position() + world.characterVecCompensator);
  band.SetSortingLayer(cell.myLayerOrder);
  band.RefreshActionPointsUI();
  cave.SetLocationUIinformation();
  const Engine& engine = play.engine();

  // What stands on the cell: the figures and the group's own icon and health bar.
  float groupTop = -1e9f;
  int groupOrder = -1000000;
  for (SpriteRenderer* r : band.object().GetComponentsInChildren<SpriteRenderer>(false)) {
    groupTop = std::max(groupTop, Drawn(engine, r->object()).top);
    groupOrder = std::max(groupOrder, r->sortingOrder);
  }
  ASSERT_TRUE(band.charClassAndHealthDisplay->activeInHierarchy()) << "the group's marker is part of the test";

  const std::vector<SceneObject*> pieces = {cave.locationTypeDisplay, cave.locationHealthDisplay, cave.InfoIcon,
                                            cave.InfoBar, cave.InfoBarPop};
  std::vector<Box> boxes;
  for (SceneObject* piece : pieces) {
    SCOPED_TRACE(piece->name());
    ASSERT_TRUE(piece->activeInHierarchy());
    boxes.push_back(Drawn(engine, *piece));
    EXPECT_GT(boxes.back().bottom, groupTop) << "above the heads and the group's marker";
    EXPECT_GT(piece->GetComponent<SpriteRenderer>()->sortingOrder, groupOrder) << "drawn over the group";
  }
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << boxes[i].name << " and " << boxes[j].name;
}

// A long name (another language's, or the machinery workshop's) widens its box; the kind icon and
// the people's box move out with its edges instead of lying across it.
TEST(BuildingLabels, TheNameBoxFitsALongNameAndTheRowStaysApart) {
  PlayScene play(3);
  play.StartNewGame(MapSize::Small);
  play.AdvanceFrames(3);
  Location& cave = *play.generator().listOfPlayerLocations.front();
  const Engine& engine = play.engine();
  const auto row = [&] {
    std::vector<Box> boxes;
    for (SceneObject* piece : {cave.InfoIcon, cave.InfoBar, cave.InfoBarPop}) boxes.push_back(Drawn(engine, *piece));
    return boxes;
  };
  cave.SetLocationUIinformation();
  const float shortWidth = cave.InfoBar->localScale().x;
  LocalizationManager::instance->localizedText["cave"] = "A very long name for the starting cave";
  cave.SetLocationUIinformation();
  EXPECT_GT(cave.InfoBar->localScale().x, shortWidth * 2);
  const std::vector<Box> boxes = row();
  EXPECT_FALSE(Overlap(boxes[0], boxes[1])) << "the kind icon and the name box";
  EXPECT_FALSE(Overlap(boxes[1], boxes[2])) << "the name box and the people's box";
  EXPECT_FLOAT_EQ(cave.InfoText->localPosition().x, cave.InfoBar->localPosition().x) << "the name in its box";
}

}  // namespace
}  // namespace fern
