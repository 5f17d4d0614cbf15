/*
 * Exercises TweenManager through a headless game whose clock moves 1/45 s per frame, so a duration
 * in seconds times 45, rounded up, gives the frame in which a tween ends. Tests create tweens on a
 * scene object, shape them through the chained setters of the returned handle and step the game
 * with AdvanceFrames. Positions, scales, colours and callbacks are then compared with the numbers
 * worked out for that frame.
 */
#include "common/engine/tween.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/engine/sprite_renderer.h"
#include "support/headless_game.h"

namespace fern {
namespace {

struct Host : ComponentOf<Host> {};

class TweenTest : public ::testing::Test {
 protected:
  // Members are initialised in declaration order: engine comes from game, and tweens and figure
  // come from engine, so reordering them would use a reference before it is bound.
  testing::HeadlessGame game;
  Engine& engine = game.engine();
  TweenManager& tweens = engine.tweens();
  SceneObject& figure = engine.CreateObject("figure");
};

bool Near(Vec3 a, Vec3 b, float eps = 1e-4f) { return Vec3::Distance(a, b) < eps; }

TEST_F(TweenTest, ATweenIsRunningFromTheMomentItIsMade) {
  EXPECT_FALSE(tweens.IsTweening(figure));
  auto h = tweens.Move(figure, {1, 0, 0}, 0.5f).SetDelay(1);
  EXPECT_TRUE(tweens.IsTweening(figure));
  EXPECT_TRUE(h.IsActive());
  EXPECT_EQ(tweens.activeCount(), 1u);
  game.AdvanceFrames(45);  // the delay
  EXPECT_TRUE(Near(figure.position(), {0, 0, 0}));
  EXPECT_TRUE(tweens.IsTweening(figure));
  // Half a second is 22.5 frames, so the move ends in the 23rd frame after the delay.
  game.AdvanceFrames(23);
  EXPECT_EQ(figure.position(), (Vec3{1, 0, 0}));
  EXPECT_FALSE(tweens.IsTweening(figure));
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, TheEndValueIsExactThenTheCallbackRunsOnce) {
  figure.SetPosition({2, 2, 0});
  int calls = 0;
  Vec3 seen;
  tweens.Move(figure, {-1, 5, 0}, 0.3f).SetOnComplete([&] {
    ++calls;
    // Reading the position inside the callback shows that the end value is written before the
    // callback runs.
    seen = figure.position();
  });
  game.AdvanceFrames(30);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, (Vec3{-1, 5, 0}));
}

TEST_F(TweenTest, EasingShapesTheWayButNotTheEnds) {
  struct Case {
    Ease ease;
    float atHalf;
  };
  // At one half, InQuart gives 0.5^4 = 0.0625 and OutQuad gives 1 - 0.5^2 = 0.75.
  const Case cases[] = {{Ease::Linear, 0.5f}, {Ease::InQuart, 0.0625f}, {Ease::OutQuad, 0.75f}};
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(ApplyEase(c.ease, 0), 0);
    EXPECT_FLOAT_EQ(ApplyEase(c.ease, 0.5f), c.atHalf);
    EXPECT_FLOAT_EQ(ApplyEase(c.ease, 1), 1);
  }
  // The default is ease-out-quad; on the fixed clock a 2-frame move is at 3/4 after one frame.
  tweens.MoveLocal(figure, {4, 0, 0}, 2.f / 45);
  game.AdvanceFrames(1);
  EXPECT_NEAR(figure.localPosition().x, 3, 1e-4);
}

TEST_F(TweenTest, ConcurrentTweensOfOneValueLetTheLastMadeWin) {
  tweens.Move(figure, {10, 0, 0}, 1).SetEase(Ease::Linear);
  tweens.Move(figure, {0, 10, 0}, 1).SetEase(Ease::Linear);
  game.AdvanceFrames(45);
  EXPECT_TRUE(Near(figure.position(), {0, 10, 0}));

  // A longer first tween takes over once the later one has finished.
  tweens.Move(figure, {0, 0, 0}, 2).SetEase(Ease::Linear);
  tweens.Move(figure, {5, 5, 0}, 1).SetEase(Ease::Linear);
  game.AdvanceFrames(45);
  EXPECT_TRUE(Near(figure.position(), {5, 5, 0}));
  game.AdvanceFrames(1);
  EXPECT_FLOAT_EQ(figure.position().x, 0);  // the first one writes again, from its own start
  // The 2 s tween started at y = 10 and is 46/90 of the way to 0, so y is about 4.89, just under
  // the 5 the finished tween left.
  EXPECT_LT(figure.position().y, 5.f);
}

TEST_F(TweenTest, CancelLeavesTheValueWhereItIsAndRunsNoCallback) {
  bool completed = false;
  tweens.Scale(figure, {3, 3, 1}, 1).SetEase(Ease::Linear).SetOnComplete([&] { completed = true; });
  tweens.Move(figure, {3, 0, 0}, 1);
  game.AdvanceFrames(15);
  const Vec3 scale = figure.localScale();
  const Vec3 position = figure.position();
  EXPECT_NEAR(scale.x, 1 + 2 * (15.f / 45), 1e-4);
  tweens.Cancel(figure);
  EXPECT_FALSE(tweens.IsTweening(figure));
  game.AdvanceFrames(60);
  EXPECT_EQ(figure.localScale(), scale);
  EXPECT_EQ(figure.position(), position);
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, CancellingOneTweenKeepsTheObjectsOthers) {
  auto first = tweens.Move(figure, {3, 0, 0}, 1);
  tweens.Scale(figure, {2, 2, 2}, 1);
  first.Cancel();
  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(tweens.IsTweening(figure));
  first.SetDelay(5).Cancel();  // a stale handle does nothing
  // These are exactly the 45 frames the scale needs: had the stale SetDelay or Cancel reached that
  // tween, it would not be at 2 here.
  game.AdvanceFrames(45);
  EXPECT_EQ(figure.position(), (Vec3{0, 0, 0}));
  EXPECT_EQ(figure.localScale(), (Vec3{2, 2, 2}));
}

TEST_F(TweenTest, PingPongGoesBackAndForthForEver) {
  bool completed = false;
  tweens.Scale(figure, {2, 2, 1}, 1).SetEase(Ease::Linear).SetLoopPingPong().SetOnComplete([&] { completed = true; });
  struct Sample {
    int frames;
    float x;
  };
  // The frame counts add up. A leg takes 45 frames: up to 2, back to 1, then 23 frames into the
  // third leg 1 + 23/45 = 1.5111; 22 more finish it, and 450 are ten legs, which end where they
  // began.
  const Sample samples[] = {{45, 2}, {45, 1}, {23, 1.5111f}, {22, 2}, {450, 2}};
  for (const Sample& s : samples) {
    game.AdvanceFrames(s.frames);
    EXPECT_NEAR(figure.localScale().x, s.x, 1e-3) << "after " << engine.time().frameCount << " frames";
  }
  EXPECT_TRUE(tweens.IsTweening(figure));
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, ABezierMoveRunsFromStartToEndAndCanTurnAlongThePath) {
  // The hop arc: both controls raised above their end points.
  const BezierPath hop{.start = {0, 0, 0}, .startControl = {0, 2, 0}, .endControl = {4, 2, 0}, .end = {4, 0, 0}};
  SceneObject& turned = engine.CreateObject("turned");
  turned.SetLocalEulerAngles({0, 0, 10});
  figure.SetLocalEulerAngles({0, 0, 10});
  tweens.MoveAlong(figure, hop, 1, false).SetEase(Ease::Linear);
  tweens.MoveAlong(turned, hop, 1, true).SetEase(Ease::Linear);

  game.AdvanceFrames(1);
  EXPECT_TRUE(Near(figure.position(), hop.At(1.f / 45)));
  EXPECT_GT(turned.localEulerAngles().z, 45);  // climbing steeply
  // Now t = 23/45, just past the middle: x is about 2.07 and the path already slopes down by about
  // 1.3 degrees, hence the wider tolerances.
  game.AdvanceFrames(22);
  EXPECT_NEAR(figure.position().x, 2, 0.1);
  EXPECT_NEAR(figure.position().y, 1.5, 0.01);  // the arc's top: 3/4 of the controls' height
  EXPECT_NEAR(turned.localEulerAngles().z, 0, 5);
  game.AdvanceFrames(22);
  EXPECT_EQ(figure.position(), (Vec3{4, 0, 0}));
  EXPECT_EQ(turned.position(), (Vec3{4, 0, 0}));
  EXPECT_FLOAT_EQ(figure.localEulerAngles().z, 10);  // orientation off: untouched
  EXPECT_NEAR(turned.localEulerAngles().z, -90, 1e-3);  // arriving straight down
}

TEST_F(TweenTest, AWorldPathUnderAMovedParentEndsAtTheWorldPoint) {
  SceneObject& parent = engine.CreateObject("parent");
  parent.SetLocalPosition({10, 10, 0});
  parent.SetLocalEulerAngles({0, 0, 90});
  SceneObject& child = engine.CreateObject("child", &parent);
  // Under a parent at (10, 10) turned by 90 degrees, the world point (3, 0) is local (-10, 7) and
  // a world angle of 0 is a local -90, so writing path values as local ones would fail both
  // checks.
  tweens.MoveAlong(child, {.start = {0, 0, 0}, .startControl = {1, 0, 0}, .endControl = {2, 0, 0}, .end = {3, 0, 0}},
                   0.5f, true);
  game.AdvanceFrames(23);
  EXPECT_TRUE(Near(child.position(), {3, 0, 0}));
  EXPECT_NEAR(child.worldRotationZ(), 0, 1e-3);  // pointing along +x in the world
}

TEST_F(TweenTest, AlphaAndColourActOnEveryColourTargetOfTheObject) {
  auto& a = figure.AddComponent<SpriteRenderer>();
  auto& b = figure.AddComponent<SpriteRenderer>();
  a.color = {1, 0, 0, 1};
  b.color = {0, 1, 0, 1};
  tweens.Alpha(figure, 0.25f, 0.5f).SetEase(Ease::Linear);
  game.AdvanceFrames(23);
  // An alpha tween writes one channel of each target, so the two renderers keep their different
  // red and green.
  EXPECT_EQ(a.color, (Color{1, 0, 0, 0.25f}));
  EXPECT_EQ(b.color, (Color{0, 1, 0, 0.25f}));

  tweens.ColorTo(figure, Color::Black(), 0.5f);
  game.AdvanceFrames(23);
  EXPECT_EQ(a.color, Color::Black());
  EXPECT_EQ(b.color, Color::Black());
}

// The fade-out of a dead figure: colour to black over 0.75 s and alpha to 0 over 0.25 s after a
// delay of 0.5 s. The alpha tween reads its start when its delay ends and, made later, wins.
TEST_F(TweenTest, ADelayedAlphaTweenOverridesAnEarlierColourTweenAndEndsTransparent) {
  auto& body = figure.AddComponent<SpriteRenderer>();
  tweens.ColorTo(figure, Color::Black(), 0.75f);
  tweens.Alpha(figure, 0, 0.25f).SetDelay(0.5f);
  game.AdvanceFrames(20);
  EXPECT_FLOAT_EQ(body.color.a, 1);
  EXPECT_LT(body.color.r, 1);
  // Both tweens end at 0.75 s, within frame 34, so the order in which they write decides whether
  // alpha ends at 0 or at black's own.
  game.AdvanceFrames(15);  // 0.78 s: both done
  EXPECT_FALSE(tweens.IsTweening(figure));
  EXPECT_EQ(body.color, (Color{0, 0, 0, 0}));
}

TEST_F(TweenTest, TweensOfADestroyedObjectAreDropped) {
  SceneObject& doomed = engine.CreateObject("doomed");
  SceneObject& part = engine.CreateObject("part", &doomed);
  bool completed = false;
  tweens.Move(part, {1, 1, 0}, 1).SetOnComplete([&] { completed = true; });
  tweens.Move(figure, {1, 1, 0}, 1);
  // Destroying the parent takes its child part along, and with it the tween on part; the one on
  // figure remains.
  engine.Destroy(doomed);
  game.AdvanceFrames(1);
  EXPECT_EQ(tweens.activeCount(), 1u);
  game.AdvanceFrames(50);
  EXPECT_FALSE(completed);
}

TEST_F(TweenTest, ARoutineWaitingWhileTweeningGoesOnInTheFrameTheTweenEnds) {
  Host& host = figure.AddComponent<Host>();
  std::int64_t landed = -1;
  // The captures live in this lambda object, not in the coroutine frame, so it is a named local
  // that stays alive while the frames run; calling a temporary lambda would leave them dangling.
  auto flight = [&]() -> Routine {
    tweens.Move(figure, {5, 0, 0}, 0.22f).SetEase(Ease::Linear);
    co_await WaitWhileTweening(figure);
    landed = engine.time().frameCount;
  };
  host.StartCoroutine(flight());
  game.AdvanceFrames(20);
  EXPECT_EQ(landed, 10);  // 9.9 frames of tween: it ends in frame 10's tween step
}

TEST_F(TweenTest, ValueTweensAndRealTimeTweens) {
  std::vector<float> seen;
  // The callback runs in each frame even when the value has not moved, so three frames at time
  // scale 0 report 10 three times and the next two report 15 and 20.
  tweens.Value(figure, 10, 20, 2.f / 45, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
  engine.SetTimeScale(0);
  tweens.Scale(figure, {2, 2, 2}, 1.f / 45).SetIgnoreTimeScale();
  game.AdvanceFrames(3);
  EXPECT_EQ(seen, (std::vector<float>{10, 10, 10}));  // game time stands still
  EXPECT_EQ(figure.localScale(), (Vec3{2, 2, 2}));     // real time does not
  engine.SetTimeScale(1);
  game.AdvanceFrames(2);
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_FLOAT_EQ(seen[3], 15);
  EXPECT_FLOAT_EQ(seen[4], 20);
}

TEST_F(TweenTest, ACallbackMayStartTheNextTweenAndSlotsAreReused) {
  tweens.SetCapacity(2);
  int legs = 0;
  // The type is spelled out because the callback passes itself on, and it refers back to this
  // variable, which must therefore outlive the tweens.
  std::function<void()> next = [&] {
    // Completions 1 to 4 each start a move to x = legs and the fifth starts none, so the figure
    // stops at x = 4. The new tween is made while the manager is finishing the old one, which it
    // has to tolerate.
    if (++legs < 5) tweens.MoveLocal(figure, {float(legs), 0, 0}, 1.f / 45).SetOnComplete(next);
  };
  auto first = tweens.MoveLocal(figure, {0, 0, 0}, 1.f / 45).SetOnComplete(next);
  game.AdvanceFrames(10);
  EXPECT_EQ(legs, 5);
  EXPECT_EQ(figure.localPosition(), (Vec3{4, 0, 0}));
  EXPECT_EQ(tweens.capacity(), 2u);  // each leg took a freed slot
  EXPECT_FALSE(first.IsActive());    // its slot has had other owners since
}

}  // namespace
}  // namespace fern
