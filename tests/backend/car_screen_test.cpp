// What the cars look like on the map: the nine models standing on cells round the first group,
// drawn by the real renderer, one of them driven a cell westwards so that it faces left, and one
// out of sight. Each car must change the picture where it stands.
// With FERN_CAR_SHOT=/path/shot.png the frame is also saved, for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "backend/offscreen_play.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "survivors/car.h"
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

TEST(CarScreen, TheNineModelsStandOnTheirCells) {
  OffscreenPlay play(kWidth, kHeight);
  Engine& engine = play.engine();
  engine.RunFrames(3 * OffscreenPlay::kFramesPerSecond + 2);
  MapGenerator* generator = play.generator();
  ASSERT_NE(generator, nullptr);
  const auto groups = generator->ReturnListOfPlayerCharacterGroups();
  ASSERT_FALSE(groups.empty());
  const HexPoint at = groups.front()->myPoint;
  if (play.manager() != nullptr && play.manager()->TutorialIntro != nullptr) play.manager()->TutorialIntro->SetActive(false);
  generator->SetAllExplored();
  engine.RunFrames(2);
  const std::vector<Uint32> before = ReadFrame(play);

  std::vector<CarObject*> cars;
  std::vector<HexPoint> spots;
  for (int row : {-2, 2})
    for (int x = -3; x <= 2 && spots.size() < 9; ++x)
      if (generator->CellAt(at + HexPoint{x, row}) != nullptr && !generator->HasAnyLocation(at + HexPoint{x, row}))
        spots.push_back(at + HexPoint{x, row});
  ASSERT_EQ(spots.size(), 9u);
  for (int model = 0; model < 9; ++model) {
    SceneObject& car = engine.CreateObject("Car" + std::to_string(model));
    SceneObject& body = engine.CreateObject("Body", &car);
    SceneObject& tile = engine.CreateObject("Tile", &body);
    SpriteRenderer& sprite = tile.AddComponent<SpriteRenderer>();
    sprite.sprite = Sprite::Named("car_" + std::to_string(model));
    CarObject& c = car.AddComponent<CarObject>();
    c.carMainPoint = &body;
    c.tileObject = &tile;
    c.carID = model;
    c.SetCarInformation(c.GetCarMaxFuel(), c.GetCarMaxCondition(), 0, false, false, false);
    const HexPoint spot = spots[static_cast<std::size_t>(model)];
    c.myPoint = spot + HexPoint{1, 0};
    car.SetPosition(generator->CellWorldPosition(c.myPoint));
    c.ResetActionPoints();
    c.MoveCarTo(spot, 0);  // a cell westwards: the body turns round
    EXPECT_EQ(body.localEulerAngles().y, 180.0f);
    cars.push_back(&c);
  }
  ASSERT_NE(cars.front()->manager, nullptr) << "the car found the hub by its tag";
  cars.back()->SetOutOfSight();
  engine.RunFrames(OffscreenPlay::kFramesPerSecond / 2);  // the drives are over
  const std::vector<Uint32> after = ReadFrame(play);
  ASSERT_FALSE(before.empty());
  ASSERT_FALSE(after.empty());
  play.Shoot("FERN_CAR_SHOT");

  for (const CarObject* car : cars) {
    const Vec2 foot = engine.camera().WorldToScreen(generator->CellWorldPosition(car->myPoint));
    int changed = 0, looked = 0;
    for (int dy = -24; dy <= -4; ++dy)
      for (int dx = -16; dx <= 16; ++dx) {
        const int x = static_cast<int>(foot.x) + dx, y = static_cast<int>(foot.y) + dy;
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
    EXPECT_GT(changed, looked / 3) << "car " << car->carID;
  }
}

}  // namespace
}  // namespace fern
