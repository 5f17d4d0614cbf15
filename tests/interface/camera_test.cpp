// The camera of the play scene: the damped follow, the soft bounds and the zoom limits, panning with
// keys, drag and swipe, pinch zoom, the swipe flag, and following the selected group.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "common/engine/engine.h"
#include "common/engine/gestures.h"
#include "common/engine/scene_object.h"
#include "common/engine/smooth_damp.h"
#include "groups/character_object.h"
#include "interface/camera_rts.h"
#include "interface/game_manager.h"
#include "interface/smooth_follow_2d.h"
#include "support/play_scene.h"
#include "world/map_generator.h"

namespace fern {
namespace {

constexpr float kDt = 1.0f / 45;

// ---- The critically damped smoothing ----

struct DampCase {
  float from, goal, velocity;
};

TEST(SmoothDamp, ConvergesOnAFixedGoalWithoutPassingIt) {
  // From rest, with a start speed toward the goal strong enough to carry a spring past it, and away
  // from the goal.
  for (const DampCase c : {DampCase{0, 100, 0}, DampCase{500, -200, 0}, DampCase{0, 100, 2000},
                           DampCase{0, 100, -300}, DampCase{-40, -40.5f, 0}}) {
    SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.goal << " v " << c.velocity);
    float x = c.from, v = c.velocity;
    const float side = c.goal > c.from ? 1.0f : -1.0f;
    for (int frame = 1; frame <= 90; ++frame) {
      x = SmoothDamp(x, c.goal, v, 0.3f, kDt);
      ASSERT_LE((x - c.goal) * side, 0.0f) << "passed the goal at frame " << frame;
    }
    EXPECT_NEAR(x, c.goal, std::abs(c.goal - c.from) * 0.005f + 0.01f) << "two seconds are ~7 smooth times";
  }
}

TEST(SmoothDamp, FromRestItNeverBacksOffAndIsFrameRateIndependent) {
  float x = 0, v = 0;
  float coarse = 0, coarseV = 0;
  for (int frame = 1; frame <= 45; ++frame) {
    const float before = x;
    x = SmoothDamp(x, 100, v, 0.3f, kDt);
    EXPECT_GE(x, before);
    if (frame % 3 == 0) coarse = SmoothDamp(coarse, 100, coarseV, 0.3f, 3 * kDt);
  }
  EXPECT_NEAR(coarse, x, 1e-3f) << "15 frames of 3/45 s land where 45 frames of 1/45 s do";
  EXPECT_NEAR(coarseV, v, 1e-3f);
}

TEST(SmoothDamp, LagsAboutOneSmoothTimeBehindAGoalMovingSteadily) {
  float x = 0, v = 0, goal = 0;
  for (int frame = 0; frame < 135; ++frame) {
    goal += 300 * kDt;
    x = SmoothDamp(x, goal, v, 0.3f, kDt);
  }
  // Within a frame the goal stands still at its new place, which takes up to a frame's movement
  // off the continuous lag and slows the value a little toward the frame's end.
  EXPECT_NEAR(goal - x, 300 * 0.3f, 300 * kDt);
  EXPECT_NEAR(v, 300, 3.0f);
}

TEST(SmoothDamp, NoTimeChangesNothingAndTheSpeedLimitHolds) {
  float v = 7;
  EXPECT_EQ(SmoothDamp(3, 50, v, 0.3f, 0), 3);
  EXPECT_EQ(v, 7);
  float x = 0;
  v = 0;
  for (int frame = 0; frame < 45; ++frame) {
    const float before = x;
    x = SmoothDamp(x, 10000, v, 0.3f, kDt, /*maxSpeed=*/100);
    EXPECT_LE(x - before, 100 * kDt * 1.01f);
  }
}

// ---- The camera in the play scene ----

class CameraScene {
 public:
  explicit CameraScene(MapSize size = MapSize::Small, const std::function<void(GameplaySceneValues&)>& adjust = {},
                       bool gestures = true) {
    if (gestures) play.engine().InstallSystem<GestureSystem>();
    play.StartNewGame(size, adjust);
    SceneObject* camera = play.engine().FindWithTag("MainCamera");
    if (camera == nullptr) throw std::runtime_error("the play scene has no main camera");
    rts = camera->GetComponent<CameraRTS>();
    follow = camera->GetComponent<SmoothFollow2D>();
    target = rts->target;
  }

  Engine& engine() { return play.engine(); }
  HeadlessPlatform& platform() { return play.game().platform(); }
  Camera& view() { return play.engine().camera(); }
  Vec3 At() const { return target->position(); }
  // World units per screen pixel at the current size (720 pixels high).
  float UnitsPerPixel() { return 2 * view().orthographicSize / view().viewportHeight(); }

  // The left button goes down at `from`, the pointer moves by `step` for `frames` frames, stays for
  // two more and comes up. A slow drag: no swipe.
  void Drag(Vec2 from, Vec2 step, int frames) {
    platform().QueueMouseMove(from, 0);
    platform().QueueMousePress(0, 1, 0);
    for (int i = 1; i <= frames; ++i) platform().QueueMouseMove(from + step * static_cast<float>(i), i);
    platform().QueueMouseRelease(0, frames + 3);
  }

  testing::PlayScene play{3};
  CameraRTS* rts = nullptr;
  SmoothFollow2D* follow = nullptr;
  SceneObject* target = nullptr;
};

TEST(Camera, StartsOnTheCampAndTheViewFollowsItsTarget) {
  CameraScene scene;
  const Vec3 camp = scene.play.generator().CellWorldPosition(HexPoint{0, 0});
  ASSERT_NE(scene.target, nullptr);
  EXPECT_EQ(scene.follow->target, scene.target) << "one target for both components";
  EXPECT_EQ(scene.At().xy(), camp.xy());
  EXPECT_EQ(scene.view().position.xy(), camp.xy());
  EXPECT_FLOAT_EQ(scene.view().orthographicSize, 450);
  EXPECT_FLOAT_EQ(scene.rts->targetZoom, 450);

  // Another part of the game shows a place: the view catches up without jumping or overshooting.
  scene.target->SetPosition({600, -300, 0});
  float lastX = scene.view().position.x;
  for (int frame = 0; frame < 90; ++frame) {
    scene.play.AdvanceFrames(1);
    const Vec3 at = scene.view().position;
    ASSERT_GE(at.x, lastX);
    ASSERT_LE(at.x, 600.0f);
    ASSERT_GE(at.y, -300.0f);
    EXPECT_FLOAT_EQ(at.z, -10) << "the view keeps its depth";
    lastX = at.x;
  }
  EXPECT_NEAR(scene.view().position.x, 600, 1);
  EXPECT_NEAR(scene.view().position.y, -300, 1);
  EXPECT_EQ(scene.rts->object().position().xy(), scene.view().position.xy()) << "the camera object is the view";

  SceneObject* background = nullptr;
  for (std::size_t i = 0; i < scene.engine().rootCount(); ++i)
    if (scene.engine().root(i).name() == "Background") background = &scene.engine().root(i);
  ASSERT_NE(background, nullptr);
  const Vec3 v = scene.view().position;
  EXPECT_NEAR(background->position().x, v.x / 1.1f + 265, 1e-3);
  EXPECT_NEAR(background->position().y, v.y / 1.1f + 147, 1e-3);
}

// The pan bounds: left S - M - 90 W, right M - S + 90 W, bottom S - M - 70 W, top M - S + 70 W.
struct BoundsCase {
  MapSize size;
  int side;
  int margin;  // cameraOrthoValue
  float orthographicSize;
  float left, right, bottom, top;
};

TEST(Camera, BoundsPullTheTargetBackHalfWayEachFrame) {
  const BoundsCase cases[] = {
      {MapSize::Large, 37, 0, 400, -2930, 2930, -2190, 2190},
      {MapSize::Small, 28, 0, 400, -2120, 2120, -1560, 1560},
      {MapSize::Standard, 33, 600, 200, -3370, 3370, -2710, 2710},
      {MapSize::Small, 28, 600, 800, -2320, 2320, -1760, 1760},
  };
  for (const BoundsCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "side " << c.side << " M " << c.margin << " S " << c.orthographicSize);
    CameraScene scene(c.size, [&](GameplaySceneValues& values) {
      values.camera.cameraOrthoValue = c.margin;
      values.camera.orthographicSize = c.orthographicSize;
    });
    ASSERT_EQ(scene.play.generator().mapWidth, c.side);
    const CameraRTS::Bounds b = scene.rts->PanBounds();
    EXPECT_FLOAT_EQ(b.left, c.left);
    EXPECT_FLOAT_EQ(b.right, c.right);
    EXPECT_FLOAT_EQ(b.bottom, c.bottom);
    EXPECT_FLOAT_EQ(b.top, c.top);

    // 100 beyond each bound in turn: 50, 25, 12.5 beyond on the next frames; the other coordinate
    // stays and z goes to 0.
    const Vec3 beyond[] = {{c.left - 100, 10, 5}, {c.right + 100, 10, 5}, {10, c.bottom - 100, 5}, {10, c.top + 100, 5}};
    for (const Vec3 start : beyond) {
      scene.target->SetPosition(start);
      const bool alongX = start.x != 10;
      const float bound = alongX ? (start.x < 0 ? c.left : c.right) : (start.y < 0 ? c.bottom : c.top);
      for (const float left : {50.0f, 25.0f, 12.5f}) {
        scene.play.AdvanceFrames(1);
        const Vec3 at = scene.At();
        EXPECT_NEAR(std::abs((alongX ? at.x : at.y) - bound), left, 1e-3);
        EXPECT_FLOAT_EQ(alongX ? at.y : at.x, 10);
        EXPECT_EQ(at.z, 0);
      }
    }
    // Within the bounds nothing moves it (z included).
    scene.target->SetPosition({c.left + 1, c.top - 1, 5});
    scene.play.AdvanceFrames(3);
    EXPECT_EQ(scene.At(), (Vec3{c.left + 1, c.top - 1, 5}));
  }
}

TEST(Camera, BoundsAreTestedOneAfterTheOtherInACorner) {
  CameraScene scene(MapSize::Small);
  const CameraRTS::Bounds b = scene.rts->PanBounds();
  scene.target->SetPosition({b.left - 80, b.top + 40, 0});
  scene.play.AdvanceFrames(1);
  EXPECT_NEAR(scene.At().x, b.left - 40, 1e-3);
  EXPECT_NEAR(scene.At().y, b.top + 20, 1e-3);
}

// Pinch: targetZoom -= 3 x change, within [200, 800]; the size eases toward it by dt x 10 per event.
struct ZoomCase {
  const char* name;
  float start;
  std::vector<float> pinches;
  float targetZoom;
};

TEST(Camera, PinchZoomsWithinTheLimits) {
  const ZoomCase cases[] = {
      {"one spread zooms in", 450, {50}, 300},
      {"one squeeze zooms out", 450, {-50}, 600},
      {"spreads stop at the closest zoom", 450, std::vector<float>(40, 30), 200},
      {"squeezes stop at the widest zoom", 450, std::vector<float>(40, -30), 800},
      {"back and forth", 450, {20, -20, 10}, 420},
  };
  CameraScene scene;
  for (const ZoomCase& c : cases) {
    SCOPED_TRACE(c.name);
    scene.rts->targetZoom = c.start;
    scene.view().orthographicSize = c.start;
    float size = c.start, goal = c.start;
    for (float pinch : c.pinches) {
      const float before = scene.view().orthographicSize;
      scene.rts->HandleZoom(pinch);
      goal = std::clamp(goal - 3 * pinch, 200.0f, 800.0f);
      size += (goal - size) * (kDt * 10);
      ASSERT_NEAR(scene.view().orthographicSize, size, 1e-2);
      ASSERT_GE(scene.view().orthographicSize, 200.0f);
      ASSERT_LE(scene.view().orthographicSize, 800.0f);
      if (pinch > 0) {
        ASSERT_LE(scene.view().orthographicSize, before) << "spreading zooms in";
      }
    }
    EXPECT_FLOAT_EQ(scene.rts->targetZoom, c.targetZoom);
    // No pinch, no change: the zoom eases only while pinch events arrive.
    const float held = scene.view().orthographicSize;
    scene.play.AdvanceFrames(10);
    EXPECT_EQ(scene.view().orthographicSize, held);
  }
}

TEST(Camera, TwoFingersSpreadingZoomIn) {
  CameraScene scene;
  auto fingers = [](float half, Touch::Phase phase) {
    return std::vector<Touch>{{0, {640 - half, 360}, {}, phase}, {1, {640 + half, 360}, {}, phase}};
  };
  scene.platform().QueueTouches(fingers(50, Touch::Phase::Began), 0);
  scene.platform().QueueTouches(fingers(70, Touch::Phase::Moved), 1);  // 40 pixels wider
  scene.platform().QueueTouches(fingers(70, Touch::Phase::Ended), 2);
  scene.platform().QueueTouches({}, 3);
  scene.play.AdvanceFrames(4);
  EXPECT_FLOAT_EQ(scene.rts->targetZoom, 450 - 3 * 40);
  EXPECT_NEAR(scene.view().orthographicSize, 450 - 120 * kDt * 10, 1e-3);
  EXPECT_FALSE(scene.rts->isSwipping) << "a pinch is no drag";
}

TEST(Camera, TheWheelZoomsOnlyThroughTheGestureLayer) {
  {
    CameraScene scene;
    scene.platform().QueueWheel(1, 0);  // away from the player: in
    scene.play.AdvanceFrames(10);
    EXPECT_FLOAT_EQ(scene.rts->targetZoom, 450 - 3 * 12) << "a notch is 12 pixels of pinch";
    EXPECT_LT(scene.view().orthographicSize, 450);
    EXPECT_GT(scene.view().orthographicSize, scene.rts->targetZoom);
  }
  {
    CameraScene scene(MapSize::Small, {}, /*gestures=*/false);
    scene.platform().QueueWheel(3, 0);
    scene.play.AdvanceFrames(10);
    EXPECT_FLOAT_EQ(scene.view().orthographicSize, 450) << "the camera itself reads no wheel";
  }
}

// Keys: the Horizontal and Vertical axes move the target by axis x speed x 8 x frame time.
TEST(Camera, ArrowKeysAndWasdPan) {
  CameraScene scene;
  struct KeyCase {
    Key key;
    Vec2 direction;
  };
  for (const KeyCase c : {KeyCase{Key::Right, {1, 0}}, KeyCase{Key::D, {1, 0}}, KeyCase{Key::Left, {-1, 0}},
                          KeyCase{Key::A, {-1, 0}}, KeyCase{Key::Up, {0, 1}}, KeyCase{Key::W, {0, 1}},
                          KeyCase{Key::Down, {0, -1}}, KeyCase{Key::S, {0, -1}}}) {
    SCOPED_TRACE(static_cast<int>(c.key));
    scene.target->SetPosition({0, 0, 0});
    scene.view().position = {0, 0, -10};
    scene.follow->velocity = {0, 0};
    const Vec3 start = scene.At();
    scene.platform().QueueKeyPress(c.key, 0);
    scene.platform().QueueKeyRelease(c.key, 20);
    scene.play.AdvanceFrames(25);
    const float step = scene.rts->speed * 8 * kDt;
    EXPECT_NEAR(scene.At().x - start.x, c.direction.x * step * 20, 1e-2);
    EXPECT_NEAR(scene.At().y - start.y, c.direction.y * step * 20, 1e-2);
    // The view is on its way after it, not there yet.
    const float viewMoved = (scene.view().position.xy() - start.xy()).Length();
    EXPECT_GT(viewMoved, 0);
    EXPECT_LT(viewMoved, step * 20);
  }
}

TEST(Camera, PanningAgainstABoundIsSlowedNotStopped) {
  CameraScene scene;
  const float right = scene.rts->PanBounds().right;
  scene.target->SetPosition({right, 0, 0});
  scene.platform().QueueKeyPress(Key::Right, 0);
  scene.play.AdvanceFrames(60);
  const float step = scene.rts->speed * 8 * kDt;
  EXPECT_NEAR(scene.At().x, right + step, 1e-2) << "a held key keeps the target one frame's step beyond";
}

TEST(Camera, WhileANameIsTypedKeysNeitherPanNorBoundButDragsPan) {
  CameraScene scene;
  scene.play.manager().isNameEditing = true;
  const float right = scene.rts->PanBounds().right;
  scene.target->SetPosition({right + 300, 0, 0});
  scene.platform().QueueKeyPress(Key::Up, 0);
  scene.platform().QueueKeyRelease(Key::Up, 10);
  scene.play.AdvanceFrames(12);
  EXPECT_EQ(scene.At(), (Vec3{right + 300, 0, 0}));

  scene.Drag({640, 360}, {-4, 0}, 10);
  scene.play.AdvanceFrames(15);
  EXPECT_NEAR(scene.At().x, right + 300 + 40 * scene.rts->speed * kDt, 1e-2);
}

TEST(Camera, DragMovesTheMapWithThePointerAndSetsTheSwipeFlag) {
  CameraScene scene;
  const Vec3 start = scene.At();
  const float unitsPerPixel = scene.UnitsPerPixel();
  EXPECT_FLOAT_EQ(scene.rts->speed * kDt, unitsPerPixel) << "the scene's speed matches the pointer at the start";

  // 25 frames of 4 pixels left and 2 down: 100 left and 50 down on the screen.
  scene.Drag({640, 360}, {-4, 2}, 25);
  scene.play.AdvanceFrames(2);  // down, then 4 pixels: under the drag threshold
  EXPECT_FALSE(scene.rts->isSwipping) << "a press alone is no drag";
  EXPECT_TRUE(scene.engine().screen().cursorVisible);
  scene.play.AdvanceFrames(2);
  EXPECT_TRUE(scene.rts->isSwipping) << "set by the first movement";
  EXPECT_FALSE(scene.engine().screen().cursorVisible) << "the cursor hides while dragging";
  scene.play.AdvanceFrames(24);  // the last movement and the two still frames
  EXPECT_TRUE(scene.rts->isSwipping) << "still set while the button is held";
  scene.play.AdvanceFrames(1);    // the release
  EXPECT_FALSE(scene.rts->isSwipping);
  EXPECT_FALSE(scene.engine().screen().cursorVisible) << "the end of a drag leaves the cursor hidden";

  // The pointer's world delta is (-100, -50) x units per pixel (y up): the target moved against it
  // by as much, so the map went along with the pointer.
  EXPECT_NEAR(scene.At().x - start.x, 100 * unitsPerPixel, 1e-2);
  EXPECT_NEAR(scene.At().y - start.y, 50 * unitsPerPixel, 1e-2);

  // The next click shows the cursor again.
  scene.play.game().ClickScreen({300, 300});
  EXPECT_TRUE(scene.engine().screen().cursorVisible);
}

TEST(Camera, AFastFlickEndsAsASwipeThatShowsTheCursor) {
  CameraScene scene;
  const Vec3 start = scene.At();
  scene.platform().QueueMouseMove({640, 360}, 0);
  scene.platform().QueueMousePress(0, 1, 0);
  for (int i = 1; i <= 3; ++i) scene.platform().QueueMouseMove({640.0f + 40 * i, 360}, i);
  scene.platform().QueueMouseRelease(0, 3);
  std::vector<GestureType> seen;
  auto* gestures = scene.engine().FindSystem<GestureSystem>();
  bool swipingDuringFlick = false;
  for (int frame = 0; frame < 4; ++frame) {
    scene.play.AdvanceFrames(1);
    for (const Gesture& g : gestures->events()) seen.push_back(g.type);
    if (frame == 2) swipingDuringFlick = scene.rts->isSwipping;
  }
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back(), GestureType::SwipeEnd) << "the flick was fast enough to be a swipe";
  EXPECT_TRUE(swipingDuringFlick);
  EXPECT_FALSE(scene.rts->isSwipping);
  EXPECT_TRUE(scene.engine().screen().cursorVisible) << "a swipe's end shows the cursor";
  EXPECT_NEAR(scene.At().x - start.x, -120 * scene.rts->speed * kDt, 1e-2);

  // A swipe's own movement pans like a drag's.
  Gesture swipe;
  swipe.type = GestureType::Swipe;
  swipe.delta = {10, -6};  // right and up on the screen
  const Vec3 before = scene.At();
  scene.rts->On_Swipe(swipe);
  EXPECT_TRUE(scene.rts->isSwipping);
  EXPECT_NEAR(scene.At().x - before.x, -10 * scene.rts->speed * kDt, 1e-3);
  EXPECT_NEAR(scene.At().y - before.y, -6 * scene.rts->speed * kDt, 1e-3);
}

TEST(Camera, FollowsTheSelectedPlayerGroupWhileTheOptionIsOn) {
  CameraScene scene;
  MapGenerator& generator = scene.play.generator();
  const std::vector<CharacterObject*> players = generator.ReturnListOfPlayerCharacterGroups();
  ASSERT_FALSE(players.empty());
  CharacterObject* wild = nullptr;
  for (CharacterObject* group : generator.listOfCharacterGroups)
    if (group->isCharacterGroupActive && group->typeOfCharacterControl == CharacterObject::TypeOfCharacterObject::dinosaur)
      wild = group;
  ASSERT_NE(wild, nullptr);

  scene.play.manager().isFollowCamera = true;
  // Nothing selected: the view stays with the target.
  scene.target->SetPosition({200, 100, 0});
  scene.play.AdvanceFrames(90);
  EXPECT_NEAR(scene.view().position.x, 200, 1);

  // A wild dinosaur selected: the same.
  generator.selectedCharacterGroup = wild;
  scene.play.AdvanceFrames(5);
  EXPECT_EQ(scene.At().xy(), (Vec2{200, 100}));

  // The player's group: the target sits on the group every frame and the view follows.
  generator.selectedCharacterGroup = players.front();
  SceneObject& group = players.front()->object();
  scene.play.AdvanceFrames(1);
  EXPECT_EQ(scene.At().xy(), group.position().xy());
  group.SetPosition(group.position() + Vec3{300, 0, 0});
  scene.play.AdvanceFrames(90);
  EXPECT_EQ(scene.At().xy(), group.position().xy());
  EXPECT_NEAR(scene.view().position.x, group.position().x, 1);
  EXPECT_NEAR(scene.view().position.y, group.position().y, 1);

  // Switched off: the view stays where the group was.
  scene.play.manager().isFollowCamera = false;
  scene.play.AdvanceFrames(30);
  EXPECT_NEAR(scene.view().position.x, group.position().x, 1);
}

TEST(Camera, ADestroyedCameraTakesNoMoreGestures) {
  CameraScene scene;
  scene.engine().Destroy(scene.rts->object());
  scene.play.AdvanceFrames(1);
  const Vec3 start = scene.target->position();
  scene.Drag({640, 360}, {-4, 0}, 10);
  scene.platform().QueueWheel(2, 0);
  scene.play.AdvanceFrames(15);
  EXPECT_EQ(scene.target->position(), start);
}

}  // namespace
}  // namespace fern
