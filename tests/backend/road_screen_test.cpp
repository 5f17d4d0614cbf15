// What a road looks like on the map: a short road with crossings and bends laid round the first
// group, dressed at once and drawn by the real renderer. Each road cell must show its road, and the
// road must change the picture where it lies.
// With FERN_ROAD_SHOT=/path/shot.png the frame is also saved, for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "backend/offscreen_play.h"
#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::OffscreenPlay;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

std::vector<Uint32> ReadFrame(OffscreenPlay& play) {
  play.DrawFrame();
  std::vector<Uint32> px(static_cast<std::size_t>(kWidth) * kHeight);
  if (SDL_RenderReadPixels(play.platform().renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kWidth * 4) != 0)
    px.clear();
  return px;
}

TEST(RoadScreenTest, ADressedRoadShowsOnTheMap) {
  OffscreenPlay play(kWidth, kHeight, [](KeyValueStore& files) {
    files.SaveBool("settings.txt", "hasTutorialTooltips", false);
  });
  Engine& engine = play.engine();
  engine.RunFrames(3 * OffscreenPlay::kFramesPerSecond);  // the opening fade is over
  MapGenerator* generator = play.generator();
  ASSERT_NE(generator, nullptr);
  const auto groups = generator->ReturnListOfPlayerCharacterGroups();
  ASSERT_FALSE(groups.empty());
  const HexPoint at = groups.front()->myPoint;

  // West to east through the row below the group, a branch up past it to the north-west, one
  // down to the south-west and a bend at the east end; the fog is lifted to see it whole.
  generator->SetAllExplored();
  std::vector<HexPoint> road;
  for (int x = -4; x <= 3; ++x) road.push_back(at + HexPoint{x, -1});
  road.push_back(at + HexPoint{-1, 0});
  road.push_back(at + HexPoint{-2, 1});
  road.push_back(at + HexPoint{-3, 2});
  road.push_back(at + HexPoint{0, -2});
  road.push_back(at + HexPoint{0, -3});
  road.push_back(at + HexPoint{4, -2});
  road.push_back(at + HexPoint{4, -3});
  for (const HexPoint p : road) {
    WalkableCell* cell = generator->CellAt(p);
    ASSERT_NE(cell, nullptr);
    if (generator->HasAnyLocation(p)) continue;
    generator->listOfRoads.push_back(cell);
    // Dressing picks each sprite from the roads already there; marked first, every cell joins
    // all its road neighbours, which is the look to judge here.
    cell->IsRoad = true;
  }
  const std::vector<Uint32> before = ReadFrame(play);
  generator->SetRoadTiles();
  engine.RunFrames(2);
  const std::vector<Uint32> after = ReadFrame(play);
  ASSERT_FALSE(before.empty());
  ASSERT_FALSE(after.empty());
  play.Shoot("FERN_ROAD_SHOT");

  for (const WalkableCell* cell : generator->listOfRoads) {
    EXPECT_TRUE(cell->IsRoad);
    EXPECT_TRUE(cell->road->activeInHierarchy());
  }
  // Around each road cell's centre the picture changed.
  for (const WalkableCell* cell : generator->listOfRoads) {
    const Vec2 centre = engine.camera().WorldToScreen(generator->CellWorldPosition(cell->myPoint));
    int changed = 0, looked = 0;
    for (int dy = -8; dy <= 8; ++dy)
      for (int dx = -8; dx <= 8; ++dx) {
        const int x = static_cast<int>(centre.x) + dx, y = static_cast<int>(centre.y) + dy;
        if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
        const std::size_t i = static_cast<std::size_t>(y) * kWidth + x;
        ++looked;
        const auto channel = [](Uint32 p, int shift) { return static_cast<int>((p >> shift) & 0xFF); };
        const int diff = std::abs(channel(before[i], 16) - channel(after[i], 16)) +
                         std::abs(channel(before[i], 8) - channel(after[i], 8)) +
                         std::abs(channel(before[i], 0) - channel(after[i], 0));
        changed += diff > 30 ? 1 : 0;
      }
    if (looked == 0) continue;  // off screen
    EXPECT_GT(changed, looked / 3) << "road at " << cell->myPoint.x << "," << cell->myPoint.y;
  }
}

}  // namespace
}  // namespace fern
