/*
 * Feeds mouse, touch and wheel input to the engine frame by frame and checks the gestures that
 * come out: drags past a threshold, swipes judged at release, and pinches from two fingers or the
 * wheel. Press, Hold and Release each run a frame, and Seen turns that frame's events into one
 * line of text, so what it returns covers the latest frame alone. Other cases check input over the
 * interface, subscribers, and the dragging state as world objects read it in their pointer hooks.
 */
#include "common/engine/gestures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "common/engine/collider.h"
#include "common/engine/ui/image.h"
#include "common/engine/ui/ui_test_support.h"

namespace fern {
namespace {

using testing::Join;

// Without a default case, a compiler that warns about switches can point out a new gesture type
// that has no name here.
std::string Name(GestureType t) {
  switch (t) {
    case GestureType::DragStart: return "dragStart";
    case GestureType::Drag: return "drag";
    case GestureType::DragEnd: return "dragEnd";
    case GestureType::Swipe: return "swipe";
    case GestureType::SwipeEnd: return "swipeEnd";
    case GestureType::Pinch: return "pinch";
    case GestureType::PinchEnd: return "pinchEnd";
  }
  return "?";
}

class GestureTest : public testing::EngineFixture {
 protected:
  // This frame's gestures as "drag(5,0)" and such: deltas for drags, the pinch change for pinches.
  std::string Seen() const {
    std::vector<std::string> out;
    for (const Gesture& g : gestures.events()) {
      // Stays empty for the types that print no number, so they appear as a bare name. Drag deltas
      // are cut toward zero, while a pinch is rounded: 19.99 reads as 20.
      char args[64] = "";
      if (g.type == GestureType::Drag || g.type == GestureType::DragStart)
        std::snprintf(args, sizeof args, "(%d,%d)", static_cast<int>(g.delta.x), static_cast<int>(g.delta.y));
      if (g.type == GestureType::Pinch) std::snprintf(args, sizeof args, "(%ld)", std::lround(g.deltaPinch));
      out.push_back(Name(g.type) + args);
    }
    return Join(out);
  }
  // Leaves the button as it is, so after Press a move is a step of the drag, and a move to the
  // same point is a still frame.
  void Hold(Vec2 p) { MoveTo(p); }
  static Touch T(int id, Vec2 p, Touch::Phase phase) { return Touch{id, p, {}, phase}; }
};

TEST_F(GestureTest, ADragStartsPastTheThresholdAndReportsMovementSinceTheLastEvent) {
  Press({100, 100});
  EXPECT_EQ(Seen(), "");
  Hold({106, 100});  // within 8 pixels
  EXPECT_EQ(Seen(), "");
  EXPECT_FALSE(gestures.dragging());
  Hold({110, 100});
  // The frame that crosses the threshold gives both events, each with the whole way from the
  // press, so the 6 pixels held back before are not lost.
  EXPECT_EQ(Seen(), "dragStart(10,0) drag(10,0)");
  EXPECT_TRUE(gestures.dragging());
  Hold({110, 100});
  EXPECT_EQ(Seen(), "");  // no movement, no event
  Hold({115, 90});
  EXPECT_EQ(Seen(), "drag(5,-10)");
  // Screen y grows downward: a move up is -10 in delta and +10 here.
  EXPECT_EQ(gestures.events()[0].deltaYUp().y, 10);
  Release({115, 90});
  EXPECT_EQ(Seen(), "dragEnd");  // slow at the end: no swipe
  EXPECT_FALSE(gestures.dragging());
}

TEST_F(GestureTest, APressThatStaysPutIsNoGesture) {
  Press({100, 100});
  // 3 across and 4 down is a distance of 5, within the threshold. No drag has begun, so the
  // release has none to end.
  Hold({103, 104});
  Release({103, 104});
  EXPECT_EQ(Seen(), "");
}

TEST_F(GestureTest, AFlickAtReleaseIsASwipe) {
  Press({100, 100});
  for (int i = 1; i <= 4; ++i) Hold({100.f + 40 * i, 100});  // 40 pixels a frame: 1800 a second
  Release({260, 100});
  EXPECT_EQ(Seen(), "dragEnd swipe swipeEnd");
  const Gesture& swipe = gestures.events()[1];
  EXPECT_NEAR(swipe.swipeDirection.x, 1, 1e-5);
  EXPECT_NEAR(swipe.swipeDirection.y, 0, 1e-5);
  // Measured over the last tenth of a second, the still release frame included.
  EXPECT_GT(swipe.swipeSpeed, gestures.swipeMinSpeed);
  // The still release frame adds time but no distance, so the average cannot pass 1800; the extra
  // 1 leaves room for rounding.
  EXPECT_LE(swipe.swipeSpeed, 1801);
}

TEST_F(GestureTest, AFlickThatStoppedBeforeReleaseIsNoSwipe) {
  Press({100, 100});
  for (int i = 1; i <= 4; ++i) Hold({100.f + 40 * i, 100});
  // Six still frames take 6 / 45 = 0.133 s, longer than the tenth of a second the speed is
  // measured over, so nothing of the flick is left in it.
  for (int i = 0; i < 6; ++i) Hold({260, 100});  // held still longer than the speed window
  Release({260, 100});
  EXPECT_EQ(Seen(), "dragEnd");
}

TEST_F(GestureTest, TwoTouchesPinchAndEndAnyDrag) {
  Frame([](HeadlessPlatform& hp) { hp.QueueMousePresent(false); hp.QueueTouches({T(1, {100, 100}, Touch::Phase::Began)}); });
  Frame([](HeadlessPlatform& hp) { hp.QueueTouches({T(1, {120, 100}, Touch::Phase::Moved)}); });
  EXPECT_EQ(Seen(), "dragStart(20,0) drag(20,0)");
  EXPECT_EQ(gestures.events()[0].touchCount, 1);
  Frame([](HeadlessPlatform& hp) {
    hp.QueueTouches({T(1, {120, 100}, Touch::Phase::Stationary), T(2, {220, 100}, Touch::Phase::Began)});
  });
  // The second finger's landing ends the drag and gives no pinch yet. The 100 pixels between the
  // fingers are the base for the next change.
  EXPECT_EQ(Seen(), "dragEnd");
  Frame([](HeadlessPlatform& hp) {
    hp.QueueTouches({T(1, {110, 100}, Touch::Phase::Moved), T(2, {230, 100}, Touch::Phase::Moved)});
  });
  // The distance grew from 100 to 230 - 110 = 120.
  EXPECT_EQ(Seen(), "pinch(20)");  // spreading: +
  EXPECT_TRUE(gestures.pinching());
  Frame([](HeadlessPlatform& hp) {
    hp.QueueTouches({T(1, {130, 100}, Touch::Phase::Moved), T(2, {230, 100}, Touch::Phase::Ended)});
  });
  // The lifted finger still counts in its last frame: 230 - 130 = 100, which is 20 less than
  // before, and then the pinch ends.
  EXPECT_EQ(Seen(), "pinch(-20) pinchEnd");
  // The finger left behind starts no drag of its own until it is lifted and pressed again.
  Frame([](HeadlessPlatform& hp) { hp.QueueTouches({T(1, {180, 100}, Touch::Phase::Moved)}); });
  // Each of these moves is 60 pixels or close to it, far past the drag threshold, so distance is
  // not what holds the drag back.
  Frame([](HeadlessPlatform& hp) { hp.QueueTouches({T(1, {240, 100}, Touch::Phase::Moved)}); });
  EXPECT_EQ(Seen(), "");
  EXPECT_FALSE(gestures.dragging());
}

TEST_F(GestureTest, TheWheelBecomesPinchSpreadOverFrames) {
  gestures.wheelPinchPixels = 12;
  gestures.wheelPinchFrames = 4;
  Frame([](HeadlessPlatform& hp) { hp.QueueWheel(2); });
  float total = 0;
  int events = 0;
  // Starts with the events of the wheel's own frame and runs for longer than the 4 frames of the
  // spread, so an event too many would be counted.
  for (int i = 0; i < 8; ++i) {
    for (const Gesture& g : gestures.events()) {
      ASSERT_EQ(g.type, GestureType::Pinch);
      // Zero fingers tells a wheel pinch from a touch pinch.
      EXPECT_EQ(g.touchCount, 0);
      total += g.deltaPinch;
      ++events;
    }
    Frame();
  }
  EXPECT_EQ(events, 4);
  // 2 steps of 12 pixels, dealt out as 6 in each of 4 frames.
  EXPECT_FLOAT_EQ(total, 24);
  Frame([](HeadlessPlatform& hp) { hp.QueueWheel(-1); });
  EXPECT_EQ(Seen(), "pinch(-3)");  // toward the user: zoom out
}

TEST_F(GestureTest, PressesAndWheelOverTheInterfaceMakeNoGesture) {
  SceneObject& canvas = MakeCanvas();
  // Covers x from 0 to 200, so the points at 100 and 150 lie over it and those at 400 and 450
  // beside it.
  MakeElement("Panel", canvas, 0, 0, 200, 720).AddComponent<UiImage>();
  Frame();
  Press({100, 100});
  Hold({150, 100});
  EXPECT_EQ(Seen(), "");
  Release({150, 100});
  Frame([](HeadlessPlatform& hp) { hp.QueueMouseMove({100, 100}); hp.QueueWheel(1); });
  EXPECT_EQ(Seen(), "");
  // Beside the panel the same moves drag and zoom.
  Press({400, 100});
  Hold({450, 100});
  EXPECT_EQ(Seen(), "dragStart(50,0) drag(50,0)");
  gestures.ignoreOverUi = false;
  Frame([](HeadlessPlatform& hp) { hp.QueueMouseMove({100, 100}); hp.QueueMouseRelease(0); hp.QueueWheel(1); });
  // One frame holds it all in order: the last movement (100 - 450 = -350), the end of the drag,
  // the swipe, then the wheel. The pointer is over the panel, so the wheel counts only because
  // ignoreOverUi is off.
  EXPECT_EQ(Seen(), "drag(-350,0) dragEnd swipe swipeEnd pinch(2)");
}

TEST_F(GestureTest, SubscribersHearTheirTypeAndMayUnsubscribeWhileCalled) {
  std::vector<std::string> heard;
  int once = 0;
  // The handler captures the variable by reference because its id is not known until Subscribe
  // returns.
  once = gestures.Subscribe(GestureType::Drag, [&](const Gesture&) {
    heard.push_back("once");
    // Removing itself during the call must not upset the delivery: the next subscriber still hears
    // this same drag.
    gestures.Unsubscribe(once);
  });
  const int always = gestures.Subscribe(GestureType::Drag, [&](const Gesture& g) {
    heard.push_back(std::string("drag") += std::to_string(static_cast<int>(g.delta.x)));
  });
  gestures.Subscribe(GestureType::DragEnd, [&](const Gesture&) { heard.push_back("end"); });
  Press({0, 300});
  Hold({20, 300});
  Hold({30, 300});
  gestures.Unsubscribe(always);
  Hold({40, 300});
  Release({40, 300});
  EXPECT_EQ(Join(heard), "once drag20 drag10 end");
}

// Installed after the pointer system, the gestures end a drag after the world has heard the
// release: a map cell asking "is the view being dragged?" on that release still hears yes.
class DragWatcher : public ComponentOf<DragWatcher> {
 public:
  std::vector<std::string>* log = nullptr;
  void OnPointerUp(const PointerEvent&) override {
    // Asked inside the hook, not after the frame, so the word shows the state at the moment of the
    // release.
    log->push_back(engine().FindSystem<GestureSystem>()->dragging() ? "up while dragging" : "up");
  }
};

TEST_F(GestureTest, TheReleaseThatEndsADragIsStillPartOfIt) {
  SceneObject& cell = engine.CreateObject("Cell");
  cell.AddComponent<Collider2D>().size = {10, 10};
  cell.AddComponent<DragWatcher>().log = &log;
  const Vec2 c = engine.camera().WorldToScreen({0, 0, 0});
  Press(c);
  // 30 pixels is past the threshold, so a drag is under way at the release.
  Hold(c + Vec2{30, 0});
  Release(c + Vec2{30, 0});
  // A click without movement starts no drag, so this release logs the plain word.
  Click(c);
  EXPECT_EQ(Join(log), "up while dragging up");
}

}  // namespace
}  // namespace fern
