/*
 * Runs coroutines on a headless game and checks when they go on, how they end and what is torn
 * down with them. A host starts a routine, which runs at once up to its first wait; after that it
 * resumes only while AdvanceFrames steps the engine. The bodies note their progress in locals
 * captured by reference, and the tests compare those notes, such as frame numbers or step counts,
 * with what the handles report. A coroutine keeps no copy of its lambda's captures, so a capturing
 * body is held in a named variable that outlives its routine.
 */
#include "common/engine/routine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/engine/log.h"
#include "support/headless_game.h"

namespace fern {
namespace {

// An empty component: the tests need only something on an object that can start and stop routines.
struct Host : ComponentOf<Host> {};

// Counts its own destruction, to see which coroutine frames were torn down.
struct FrameGuard {
  // Points at a local of the test, while the fixture's game outlives those locals. A test that
  // uses the fixture's game must therefore end every guarded routine before it returns.
  int* destroyed;
  ~FrameGuard() { ++*destroyed; }
};

class RoutineTest : public ::testing::Test {
 protected:
  testing::HeadlessGame game;
  // Declared after game because its initialiser uses it, and members are initialised in
  // declaration order.
  Host& host = game.engine().CreateObject("host").AddComponent<Host>();
  std::int64_t frame() { return game.engine().time().frameCount; }
};

TEST_F(RoutineTest, RunsToItsFirstWaitInsideTheStartCall) {
  std::vector<std::string> log;
  auto body = [&]() -> Routine {
    log.push_back("before");
    co_await NextFrame();
    log.push_back("after");
  };
  auto handle = host.StartCoroutine("walk", body());
  EXPECT_EQ(log, std::vector<std::string>{"before"});
  EXPECT_TRUE(handle.IsRunning());
  EXPECT_EQ(handle.name(), "walk");
  game.AdvanceFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, ARoutineWithoutWaitsEndsInsideTheStartCall) {
  bool ran = false;
  auto body = [&]() -> Routine {
    ran = true;
    co_return;
  };
  auto handle = host.StartCoroutine(body());
  EXPECT_TRUE(ran);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(game.engine().routines().runningCount(), 0u);
}

Routine OneFrame() { co_await NextFrame(); }

// The turn sequence awaits chains of children; each child that ends lets its parent go on in the
// same frame, so twenty one-frame children take twenty frames, not forty.
TEST_F(RoutineTest, AParentAwaitingTwentyOneFrameChildrenEndsInTwentyFrames) {
  // -1 stands for not ended yet, so a parent that never finishes cannot pass for one that ended in
  // some frame.
  std::int64_t endedDirect = -1, endedByHandle = -1;
  auto direct = [&]() -> Routine {
    for (int i = 0; i < 20; ++i) co_await OneFrame();
    endedDirect = frame();
  };
  auto byHandle = [&]() -> Routine {
    for (int i = 0; i < 20; ++i) co_await host.StartCoroutine("child", OneFrame());
    endedByHandle = frame();
  };
  host.StartCoroutine(direct());
  host.StartCoroutine(byHandle());
  // Five frames more than needed, but fewer than forty: if each hand-over cost a frame, both
  // values would still be -1.
  game.AdvanceFrames(25);
  EXPECT_EQ(endedDirect, 20);
  EXPECT_EQ(endedByHandle, 20);
}

TEST_F(RoutineTest, NestedChildrenUnwindInTheFrameTheInnermostEnds) {
  std::vector<std::int64_t> ends;
  // A std::function rather than auto, because the lambda calls itself by name. It captures that
  // name by reference, so nest has to stay alive until the whole chain has ended.
  std::function<Routine(int)> nest = [&](int depth) -> Routine {
    if (depth > 0)
      co_await nest(depth - 1);
    else
      co_await WaitFrames(3);
    ends.push_back(frame());
  };
  host.StartCoroutine(nest(4));
  game.AdvanceFrames(5);
  // Depths 4 down to 0 make five routines. Only the innermost waits, from frame 0 to frame 3, and
  // its four parents all finish in that same frame.
  EXPECT_EQ(ends, (std::vector<std::int64_t>{3, 3, 3, 3, 3}));
}

TEST_F(RoutineTest, WaitUntilAlreadyTrueContinuesWithoutSuspending) {
  bool flag = false;
  int stage = 0;
  auto body = [&]() -> Routine {
    co_await WaitUntil([] { return true; });
    stage = 1;
    co_await WaitUntil([&] { return flag; });
    stage = 2;
  };
  // The first condition holds when it is awaited, so the start call itself gets as far as stage 1
  // and stops at the second wait.
  host.StartCoroutine(body());
  EXPECT_EQ(stage, 1);
  game.AdvanceFrames(3);
  EXPECT_EQ(stage, 1);
  // Changed between frames: nothing wakes the routine at this point, the condition is seen when
  // the next frame runs.
  flag = true;
  game.AdvanceFrames(1);
  EXPECT_EQ(stage, 2);
}

TEST_F(RoutineTest, AwaitingAnEndedHandleContinuesAtOnce) {
  auto ended = host.StartCoroutine([]() -> Routine { co_return; }());
  ASSERT_FALSE(ended.IsRunning());
  bool passed = false;
  auto body = [&]() -> Routine {
    co_await ended;
    co_await RoutineHandle{};  // an empty handle counts as ended too
    passed = true;
  };
  host.StartCoroutine(body());
  EXPECT_TRUE(passed);
}

TEST_F(RoutineTest, StopByNameStopsEveryInstanceOfThatNameOnlyAndDestroysTheirFrames) {
  int destroyed = 0;
  auto walk = [&]() -> Routine {
    FrameGuard guard{&destroyed};
    co_await WaitUntil([] { return false; });
  };
  std::vector<RoutineHandle> walks;
  for (int i = 0; i < 3; ++i) walks.push_back(host.StartCoroutine("walk", walk()));
  auto other = host.StartCoroutine("idle", walk());
  Host& elsewhere = game.engine().CreateObject("other").AddComponent<Host>();
  // Same name and same body on another host, to show that stopping by name looks only at the host
  // it is called on.
  auto foreign = elsewhere.StartCoroutine("walk", walk());

  host.StopCoroutine("walk");
  for (auto& w : walks) EXPECT_FALSE(w.IsRunning());
  EXPECT_EQ(destroyed, 3);
  EXPECT_TRUE(other.IsRunning());
  EXPECT_TRUE(foreign.IsRunning());

  host.StopAllCoroutines();
  EXPECT_FALSE(other.IsRunning());
  EXPECT_TRUE(foreign.IsRunning());
  // Three walks and the idle one; the fifth guard belongs to the other host and goes with the stop
  // by handle below.
  EXPECT_EQ(destroyed, 4);
  elsewhere.StopCoroutine(foreign);
  EXPECT_EQ(destroyed, 5);
}

// Each host keeps its own running routines: stopping some from the middle of that list leaves
// the others in order, and a routine a stopped one starts while it is torn down (a clean-up in
// its frame) is stopped with the rest.
TEST_F(RoutineTest, StoppingAHostsRoutinesReachesThoseStartedWhileStopping) {
  auto wait = []() -> Routine { co_await WaitUntil([] { return false; }); };
  std::vector<RoutineHandle> idle, walks;
  // Started alternately, so the walks sit between the idle ones and stopping them takes entries
  // out of the middle of the host's list.
  for (int i = 0; i < 3; ++i) {
    idle.push_back(host.StartCoroutine("idle", wait()));
    walks.push_back(host.StartCoroutine("walk", wait()));
  }
  host.StopCoroutine("walk");
  for (auto& w : walks) EXPECT_FALSE(w.IsRunning());
  for (auto& i : idle) EXPECT_TRUE(i.IsRunning());
  EXPECT_EQ(game.engine().routines().RunningOn(host), 3u);

  // Starts a new routine from a destructor, that is, while the frame holding it is being destroyed
  // and the host is in the middle of stopping.
  struct StartsOnTeardown {
    Host* on;
    RoutineHandle* started;
    // The lambda captures nothing, so its coroutine can stay suspended after the temporary lambda
    // object is gone.
    ~StartsOnTeardown() {
      *started = on->StartCoroutine("late", [](int) -> Routine { co_await NextFrame(); }(0));
    }
  };
  RoutineHandle late;
  auto cleansUp = [](Host* on, RoutineHandle* started) -> Routine {
    StartsOnTeardown guard{on, started};
    co_await WaitUntil([] { return false; });
  };
  host.StartCoroutine("cleans up", cleansUp(&host, &late));
  Host& elsewhere = game.engine().CreateObject("other").AddComponent<Host>();
  auto foreign = elsewhere.StartCoroutine("walk", wait());

  // Four routines run on the host here, three idle and the one that cleans up; tearing down the
  // last adds "late" as a fifth, which has to be gone too when the call returns.
  host.StopAllCoroutines();
  EXPECT_EQ(game.engine().routines().RunningOn(host), 0u);
  for (auto& i : idle) EXPECT_FALSE(i.IsRunning());
  EXPECT_FALSE(late.IsRunning());
  EXPECT_TRUE(foreign.IsRunning());
  EXPECT_EQ(game.engine().routines().runningCount(), 1u);
}

TEST_F(RoutineTest, StoppingAParentDestroysTheChildItAwaits) {
  int destroyed = 0;
  auto child = [&]() -> Routine {
    FrameGuard guard{&destroyed};
    co_await WaitSeconds(10);
  };
  auto parent = [&]() -> Routine {
    FrameGuard guard{&destroyed};
    co_await child();
  };
  auto handle = host.StartCoroutine(parent());
  // Two frames are far short of ten seconds, so the child is still waiting and the parent is still
  // suspended on it.
  game.AdvanceFrames(2);
  host.StopCoroutine(handle);
  // One guard in the parent's frame and one in the child's, both released by the single stop.
  EXPECT_EQ(destroyed, 2);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
  int steps = 0;
  auto body = [&]() -> Routine {
    ++steps;
    co_await NextFrame();
    ++steps;
    // The routine is executing at this moment, so its frame cannot be destroyed under it; the stop
    // takes effect once it suspends.
    host.StopCoroutine("self");
    ++steps;  // still runs: the body only ends at its next wait
    co_await NextFrame();
    ++steps;
  };
  auto handle = host.StartCoroutine("self", body());
  game.AdvanceFrames(4);
  // One step in the start call and two in frame 1; the fourth would need a resume after the stop.
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, RoutinesSurviveDeactivationAndStopWhenTheirHostIsDestroyed) {
  int ticks = 0;
  auto ticking = [&]() -> Routine {
    for (;;) {
      ++ticks;
      co_await NextFrame();
    }
  };
  auto handle = host.StartCoroutine(ticking());
  host.object().SetActive(false);
  game.AdvanceFrames(3);
  // One tick in the start call and one in each of three frames, although the host's object is
  // inactive.
  EXPECT_EQ(ticks, 4);
  EXPECT_TRUE(handle.IsRunning());

  // The routine ends inside this call, before another frame runs.
  game.engine().Destroy(host.object());
  EXPECT_FALSE(handle.IsRunning());
  game.AdvanceFrames(3);
  EXPECT_EQ(ticks, 4);
  EXPECT_FALSE(handle.IsRunning());  // the handle outlives its host
  EXPECT_EQ(handle.name(), "");
}

TEST_F(RoutineTest, ARoutineThatDestroysItsOwnHostNeverResumes) {
  int steps = 0;
  Host* self = &host;
  auto body = [&]() -> Routine {
    ++steps;
    co_await NextFrame();
    ++steps;
    game.engine().Destroy(self->object());
    ++steps;
    co_await NextFrame();
    ++steps;
  };
  auto handle = host.StartCoroutine(body());
  game.AdvanceFrames(3);
  // As with a routine that stops itself, the body runs on to its next wait: steps 1, 2 and 3,
  // never 4.
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(game.engine().rootCount(), 0u);
}

TEST_F(RoutineTest, ARoutineThatDestroysAnotherHostMidPassStopsItsRoutines) {
  Host& victim = game.engine().CreateObject("victim").AddComponent<Host>();
  bool victimResumed = false;
  auto killer = [&]() -> Routine {
    co_await NextFrame();
    game.engine().Destroy(victim.object());
  };
  auto prey = [&]() -> Routine {
    co_await NextFrame();
    victimResumed = true;
  };
  host.StartCoroutine(killer());  // waits first, so it resumes first
  victim.StartCoroutine(prey());
  // Both waits are due in frame 1. The killer destroys the victim during that pass, so a routine
  // already due to resume must still be dropped.
  game.AdvanceFrames(2);
  EXPECT_FALSE(victimResumed);
}

// Frame and time waits on the fixed 1/45 s clock: the frame in which each routine resumes.
TEST_F(RoutineTest, WaitTimesOnTheFixedClock) {
  struct Case {
    float seconds;
    bool real;
    float timeScale;
    // The frame number equals the frames waited, as each game starts at 0. Game time needs seconds
    // * 45 / timeScale, real time seconds * 45, rounded up and at least 1: 0.22 s is 9.9 frames,
    // so 10. A whole result must not slip by one: 1 s is 45, not 46.
    std::int64_t frames;
  };
  const Case cases[] = {
      {0.f, false, 1, 1},       // never in the frame the wait was made
      {1.f / 45, false, 1, 1},
      {0.1f, false, 1, 5},      // 4.5 frames
      {0.22f, false, 1, 10},    // a walk's hop
      {0.25f, true, 1, 12},     // the double-click window
      {0.5f, false, 1, 23},
      {1.f, false, 1, 45},
      {1.f, false, 2, 23},      // game time runs twice as fast
      {1.f, true, 2, 45},       // real time does not
      {0.25f, true, 0, 12},     // nor does it stop when the game is paused
  };
  for (const Case& c : cases) {
    // A new game for each case, so that the frame count begins at 0 and no time scale carries
    // over.
    testing::HeadlessGame g;
    Host& h = g.engine().CreateObject("h").AddComponent<Host>();
    g.engine().SetTimeScale(c.timeScale);
    std::int64_t resumedIn = -1;
    auto body = [&]() -> Routine {
      if (c.real)
        co_await WaitRealSeconds(c.seconds);
      else
        co_await WaitSeconds(c.seconds);
      resumedIn = g.engine().time().frameCount;
    };
    h.StartCoroutine(body());
    g.AdvanceFrames(60);
    EXPECT_EQ(resumedIn, c.frames) << c.seconds << " s, real " << c.real << ", scale " << c.timeScale;
  }
}

TEST_F(RoutineTest, GameSecondsStandStillWhileTheGameIsPaused) {
  bool resumed = false;
  auto body = [&]() -> Routine {
    co_await WaitSeconds(0.1f);
    resumed = true;
  };
  game.engine().SetTimeScale(0);
  host.StartCoroutine(body());
  game.AdvanceFrames(100);
  EXPECT_FALSE(resumed);
  game.engine().SetTimeScale(1);
  // 0.1 s is 4.5 frames, so five are needed after the pause; the 100 paused frames must have added
  // nothing to the wait.
  game.AdvanceFrames(5);
  EXPECT_TRUE(resumed);
}

TEST_F(RoutineTest, DueRoutinesResumeInTheOrderTheirWaitsBegan) {
  std::vector<char> order;
  auto a = [&]() -> Routine {
    co_await WaitFrames(2);  // begins in frame 0
    order.push_back('a');
  };
  auto b = [&]() -> Routine {
    co_await NextFrame();
    co_await NextFrame();    // begins in frame 1
    order.push_back('b');
  };
  // b is started first on purpose: the order must come from when the current waits began, not from
  // when the routines were started.
  host.StartCoroutine(b());
  host.StartCoroutine(a());
  game.AdvanceFrames(3);
  EXPECT_EQ(order, (std::vector<char>{'a', 'b'}));  // both due in frame 2
}

TEST_F(RoutineTest, AnExceptionIsLoggedAndEndsOnlyThatRoutine) {
  std::vector<std::string> lines;
  auto previous = SetLogSink([&](std::string_view line) { lines.emplace_back(line); });
  bool otherDone = false;
  auto thrower = []() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("broken step");
  };
  auto other = [&]() -> Routine {
    co_await WaitFrames(2);
    otherDone = true;
  };
  auto handle = host.StartCoroutine("fragile", thrower());
  host.StartCoroutine(other());
  game.AdvanceFrames(3);
  // The sink writes to a local, so the previous one must be back before the test returns, and
  // ahead of the ASSERT below, which can return early.
  SetLogSink(previous);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_TRUE(otherDone);
  // Exactly one line for the failure, carrying both the routine's name and the exception's text.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("fragile"), std::string::npos);
  EXPECT_NE(lines[0].find("broken step"), std::string::npos);
}

TEST_F(RoutineTest, AChildsExceptionReachesTheParentsAwait) {
  bool caught = false;
  auto child = []() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("child");
  };
  auto parent = [&]() -> Routine {
    try {
      co_await child();
    } catch (const std::runtime_error&) {
      caught = true;
    }
  };
  host.StartCoroutine(parent());
  // One frame is enough: the child throws in frame 1 and the parent's handler runs in that same
  // frame.
  game.AdvanceFrames(1);
  EXPECT_TRUE(caught);
}

TEST_F(RoutineTest, TearingDownTheEngineEndsEveryRoutine) {
  // Declared outside the block so that it is still there when the game, and with it the waiting
  // frame, is destroyed at the closing brace.
  int destroyed = 0;
  {
    testing::HeadlessGame g;
    Host& h = g.engine().CreateObject("h").AddComponent<Host>();
    auto body = [&]() -> Routine {
      FrameGuard guard{&destroyed};
      co_await WaitSeconds(100);
    };
    h.StartCoroutine(body());
  }
  EXPECT_EQ(destroyed, 1);
}

}  // namespace
}  // namespace fern
