/*
 * Runs the engine in a headless game and checks the rules that game code leans on: the order of
 * steps in a frame, fixed and measured time, when screen, input and scene changes take effect, and
 * how a scene is taken apart. Many cases let components, systems, tweens and routines write words
 * to a shared log, run some frames and compare the log with an expected list. The writers hold a
 * plain pointer to the log, so it must outlive the engine they live in. The last two cases test
 * the headless harness itself, its data folder and its audio device.
 */
#include "common/engine/engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/engine/routine.h"
#include "common/engine/tween.h"
#include "support/headless_game.h"

namespace fern {
namespace {

using Log = std::vector<std::string>;

// Logs its label with the hook's name, so one list shows how the hooks of several components
// interleave. The hooks write through the pointer unchecked, so the log is passed to AddComponent:
// Awake has already run before the first frame begins, which is too early for a field set later.
struct Hooks : ComponentOf<Hooks> {
  Log* log = nullptr;
  std::string label;
  Hooks() = default;
  Hooks(Log* l, std::string name) : log(l), label(std::move(name)) {}
  void Awake() override { log->push_back(label + ".awake"); }
  void Update() override { log->push_back(label + ".update"); }
  void LateUpdate() override { log->push_back(label + ".late"); }
  void OnDestroy() override { log->push_back(label + ".destroy"); }
};

// Logs the engine's calls to a system and adds one empty draw item, so a test can count what
// reached the platform's draw list.
struct RecordingSystem : EngineSystem {
  Log* log;
  explicit RecordingSystem(Log* l) : log(l) {}
  void AfterInput(Engine&) override { log->push_back("afterInput"); }
  void BeforeDraw(Engine&) override { log->push_back("beforeDraw"); }
  void AppendDrawItems(const Engine&, DrawList& list) const override {
    log->push_back("draw");
    list.items.push_back({});
  }
  void OnSceneUnload(Engine&) override { log->push_back("unload"); }
};

// Logs its drawing under a word of its own and adds no item. Installed second, it shows that
// systems draw in the order of installation.
struct SecondSystem : EngineSystem {
  Log* log;
  explicit SecondSystem(Log* l) : log(l) {}
  void AppendDrawItems(const Engine&, DrawList&) const override { log->push_back("draw2"); }
};

class EngineTest : public ::testing::Test {
 protected:
  Log log;  // before the game: the hooks of its teardown still write here
  testing::HeadlessGame game;
  // Refers into the game, so it has to be declared after it.
  Engine& engine = game.engine();
};

// The game's timing rests on this order; one frame, every step recorded.
TEST_F(EngineTest, AFrameRunsItsStepsInTheFixedOrder) {
  engine.InstallSystem<RecordingSystem>(&log);
  engine.InstallSystem<SecondSystem>(&log);
  SceneObject& o = engine.CreateObject("o");
  auto& h = o.AddComponent<Hooks>(&log, "c");
  engine.tweens().Value(o, 0, 1, 1, [&](float) { log.push_back("tween"); });
  bool flag = false;
  // The lambda has a name because it must outlive the suspended routine: a coroutine reaches
  // captured variables through the lambda object, not through a copy in its own frame.
  auto routine = [&]() -> Routine {
    co_await NextFrame();
    log.push_back("routine");
    co_await WaitUntil([&] { return flag; });
    log.push_back("routine.until");
  };
  h.StartCoroutine(routine());
  log.clear();

  game.AdvanceFrames(1);
  // The routine pass lies between the tweens and LateUpdate. The flag is still false, so the
  // routine logs its first word and then waits.
  EXPECT_EQ(log, (Log{"afterInput", "c.update", "tween", "routine", "c.late", "beforeDraw", "draw", "draw2"}));
  EXPECT_EQ(game.platform().lastDrawList().items.size(), 1u);
  EXPECT_EQ(game.platform().renderedFrames(), 1);

  // A condition set in Update is seen by the same frame's routine pass.
  struct Setter : ComponentOf<Setter> {
    bool* flag = nullptr;
    void Update() override { *flag = true; }
  };
  o.AddComponent<Setter>().flag = &flag;
  log.clear();
  game.AdvanceFrames(1);
  EXPECT_EQ(log, (Log{"afterInput", "c.update", "tween", "routine.until", "c.late", "beforeDraw", "draw", "draw2"}));
}

TEST_F(EngineTest, FixedFramesDriveGameAndRealTime) {
  game.AdvanceFrames(45);
  const GameTime& t = engine.time();
  EXPECT_EQ(t.frameCount, 45);
  EXPECT_FLOAT_EQ(t.deltaTime, 1.f / 45);
  EXPECT_NEAR(t.time, 1.0, 1e-9);
  EXPECT_NEAR(t.realtimeSinceStartup, 1.0, 1e-9);

  // Half speed slows game time alone: 45 more frames add 0.5 s to time, from 1.0 to 1.5, and a
  // full second to the real time, from 1.0 to 2.0.
  engine.SetTimeScale(0.5f);
  game.AdvanceFrames(45);
  EXPECT_FLOAT_EQ(t.deltaTime, 0.5f / 45);
  EXPECT_FLOAT_EQ(t.unscaledDeltaTime, 1.f / 45);
  EXPECT_NEAR(t.time, 1.5, 1e-6);
  EXPECT_NEAR(t.realtimeSinceStartup, 2.0, 1e-9);
}

TEST_F(EngineTest, WithoutAFixedFrameTheDeltaIsMeasuredOnThePlatformClock) {
  HeadlessPlatform platform(0.02);
  Engine measured(platform, EngineConfig{.seed = 3, .fixedFrameSeconds = std::nullopt});
  // The three deltas are 0, 0.02 and 0.02, which makes the 0.04 s of real time expected below.
  measured.RunFrames(3);  // the first frame measures from the engine's construction: 0
  EXPECT_FLOAT_EQ(measured.time().deltaTime, 0.02f);
  EXPECT_NEAR(measured.time().realtimeSinceStartup, 0.04, 1e-9);
  platform.AdvanceClock(5);  // a stall: game time moves a third of a second at most
  measured.RunFrame();
  // The stall and the usual step add up to 5 + 0.02. The unscaled delta keeps all of it; the limit
  // applies to deltaTime.
  EXPECT_NEAR(measured.time().unscaledDeltaTime, 5.02, 1e-5);
  EXPECT_NEAR(measured.time().deltaTime, 1.0 / 3, 1e-6);
}

TEST_F(EngineTest, ScreenChangesApplyAtTheEndOfTheFrameAndTheCameraFollows) {
  engine.screen().SetResolution(800, 600, false);
  // The request waits for the end of the frame, so the old width is still read here.
  EXPECT_EQ(engine.screen().width, 1280);
  game.AdvanceFrames(1);
  EXPECT_EQ(engine.screen().width, 800);
  EXPECT_EQ(engine.screen().height, 600);
  EXPECT_FALSE(engine.screen().dirty);
  EXPECT_EQ(engine.camera().viewportWidth(), 800);
  EXPECT_EQ(engine.camera().viewportHeight(), 600);
  EXPECT_GE(game.platform().screenApplications(), 1);
  EXPECT_EQ(game.platform().lastFrameRateAsked(), 45);
}

TEST_F(EngineTest, ClosingTheWindowQuitsAndEndsRunUntil) {
  int frames = 0;
  game.platform().Close();
  // The condition is asked once, where 1 > 10 is false, and then the quit ends the run long before
  // the limit of 100 frames. The false result means the condition did not come true.
  EXPECT_FALSE(game.RunUntil([&] { return ++frames > 10; }, 100));
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_EQ(frames, 1);
}

TEST_F(EngineTest, RunUntilStopsAfterTheFrameInWhichTheConditionHolds) {
  EXPECT_TRUE(game.RunUntil([&] { return engine.time().frameCount == 7; }, 100));
  EXPECT_EQ(engine.time().frameCount, 7);
  // A condition that never holds uses up the whole limit: 5 more frames after the 7.
  EXPECT_FALSE(game.RunUntil([] { return false; }, 5));
  EXPECT_EQ(engine.time().frameCount, 12);
}

TEST_F(EngineTest, QueuedInputArrivesInItsFrame) {
  struct Reader : ComponentOf<Reader> {
    Log* log = nullptr;
    void Update() override {
      const Input& in = engine().input();
      if (in.GetKeyDown(Key::Space)) log->push_back("space.down");
      if (in.GetKeyUp(Key::Space)) log->push_back("space.up");
      if (in.GetMouseButtonDown(0)) log->push_back("click.down@" + std::to_string(int(in.mousePosition().x)));
      if (in.GetMouseButtonUp(0)) log->push_back("click.up");
    }
  };
  engine.CreateObject("r").AddComponent<Reader>().log = &log;
  game.PressKey(Key::Space);
  // The release of the key is not seen until a later frame, one that ClickScreen runs, which is
  // why space.up comes before the click in the next list.
  EXPECT_EQ(log, (Log{"space.down"}));
  game.ClickScreen({100, 50});
  EXPECT_EQ(log, (Log{"space.down", "space.up", "click.down@100", "click.up"}));
}

TEST_F(EngineTest, LoadingASceneKeepsPersistentRootsAndAwakesTheNewOnesWhenAllExist) {
  engine.InstallSystem<RecordingSystem>(&log);
  SceneObject* found = nullptr;
  struct Finder : ComponentOf<Finder> {
    SceneObject** found = nullptr;
    void Awake() override { *found = engine().FindWithTag("manager"); }
  };
  engine.RegisterScene("menu", [&](Engine& e) {
    e.CreateObject("menuRoot").AddComponent<Hooks>(&log, "menu");
  });
  engine.RegisterScene("play", [&](Engine& e) {
    // The pointer is set after AddComponent has returned, although Awake writes through it. That
    // works because the Awake hooks of a loading scene wait until its builder is done.
    e.CreateObject("finder").AddComponent<Finder>().found = &found;  // made before what it finds
    e.CreateObject("manager").SetTag("manager");
  });
  engine.LoadScene("menu");  // no frame runs: at once
  EXPECT_EQ(engine.activeSceneName(), "menu");
  // The build index follows the order of registration: menu is 0, play is 1.
  EXPECT_EQ(engine.activeSceneBuildIndex(), 0);
  SceneObject& keeper = engine.CreateObject("music");
  keeper.AddComponent<Hooks>(&log, "music");
  engine.DontDestroyOnLoad(keeper);
  log.clear();

  struct Loader : ComponentOf<Loader> {
    // Asked for in the middle of a frame, the load is put off to the frame's end. The loader
    // belongs to the menu scene and goes with it, so it does not ask again.
    void Update() override { engine().LoadScene("play"); }
  };
  auto& loader = engine.CreateObject("loader").AddComponent<Loader>();
  game.AdvanceFrames(1);
  (void)loader;
  EXPECT_EQ(engine.activeSceneName(), "play");
  EXPECT_EQ(engine.activeSceneBuildIndex(), 1);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->name(), "manager");
  std::vector<std::string> roots;
  for (std::size_t i = 0; i < engine.rootCount(); ++i) roots.push_back(engine.root(i).name());
  // The persistent root keeps its place at the front, and the new scene's roots follow in the
  // order they were made.
  EXPECT_EQ(roots, (std::vector<std::string>{"music", "finder", "manager"}));
  // The scene load comes after the frame's drawing; the unload hook before the old objects go.
  const Log expected{"afterInput", "menu.update", "music.update", "menu.late", "music.late", "beforeDraw",
                     "draw", "unload", "menu.destroy"};
  EXPECT_EQ(log, expected);
}

// A closing hook may read another object of the scene it closes with: every object of a left
// scene gets its hooks before any is freed (the sanitizer build would catch a read of a freed one).
TEST_F(EngineTest, ClosingHooksOfALeftSceneFindTheSceneStillThere) {
  struct Hub : ComponentOf<Hub> {
    std::string word = "hub";
  };
  struct Reader : ComponentOf<Reader> {
    Hub* hub = nullptr;
    Log* log = nullptr;
    void OnDisable() override { log->push_back("disable reads " + hub->word); }
    void OnDestroy() override { log->push_back("destroy reads " + hub->word); }
  };
  const auto build = [&](Engine& e) {
    Hub& hub = e.CreateObject("hub").AddComponent<Hub>();  // the first root goes first
    // If each root were freed right after its own hooks, the hub would be gone by the time the
    // reader's hooks use hub->word.
    Reader& reader = e.CreateObject("reader").AddComponent<Reader>();
    reader.hub = &hub;
    reader.log = &log;
  };
  engine.RegisterScene("one", build);
  engine.RegisterScene("two", [](Engine&) {});
  engine.LoadScene("one");
  game.AdvanceFrames(1);
  engine.LoadScene("two");
  EXPECT_EQ(log, (Log{"disable reads hub", "destroy reads hub"}));

  // The same when the engine itself ends.
  Log endLog;
  {
    // The inner block ends this game before the log is compared, so the hooks of its teardown have
    // run by then. endLog is declared outside the block and outlives them.
    testing::HeadlessGame other;
    other.engine().RegisterScene("one", [&](Engine& e) {
      Hub& hub = e.CreateObject("hub").AddComponent<Hub>();
      Reader& reader = e.CreateObject("reader").AddComponent<Reader>();
      reader.hub = &hub;
      reader.log = &endLog;
    });
    other.engine().LoadScene("one");
    other.AdvanceFrames(1);
  }
  EXPECT_EQ(endLog, (Log{"disable reads hub", "destroy reads hub"}));
}

// Leaving a scene ends its routines before any hook. A routine whose clean-up makes an object
// under its doomed host and moves another root of the scene under it changes the trees while the
// scene is taken apart: what it made goes with the scene, the persistent root stays, and every
// hook runs once (the sanitizer build reads a part freed twice as a failure).
TEST_F(EngineTest, RoutinesEndingAsASceneIsLeftMayChangeItsTrees) {
  // Its destructor is the routine's clean-up. It runs when the coroutine frame that holds the
  // guard is destroyed, and it uses both objects, so routines must end before the scene frees
  // either of them.
  struct Tinkers {
    SceneObject* host;
    SceneObject* other;
    Log* log;
    ~Tinkers() {
      Engine& e = host->engine();
      e.CreateObject("made late", host).AddComponent<Hooks>(log, "late");
      // Takes b out of the list of roots, so a teardown that walked a list made before the
      // routines ended would meet b twice: as a root and as a child of a.
      other->SetParent(host);
    }
  };
  engine.RegisterScene("one", [&](Engine& e) {
    SceneObject& a = e.CreateObject("a");
    a.AddComponent<Hooks>(&log, "a");
    e.CreateObject("b").AddComponent<Hooks>(&log, "b");
  });
  engine.RegisterScene("two", [](Engine&) {});
  engine.LoadScene("one");
  SceneObject& keeper = engine.CreateObject("keeper");
  engine.DontDestroyOnLoad(keeper);
  game.AdvanceFrames(1);
  // The scene's own roots come first, in the order they were made; the keeper was created after
  // them.
  SceneObject& a = engine.root(0);
  SceneObject& b = engine.root(1);
  // The pointers are parameters, not captures: this lambda is a temporary that is gone after the
  // statement, while parameters are copied into the coroutine frame and live as long as the
  // routine.
  a.GetComponent<Hooks>()->StartCoroutine([](SceneObject* host, SceneObject* other, Log* log) -> Routine {
    Tinkers guard{host, other, log};
    // Never true, so the routine stays suspended and its guard is destroyed by the scene change
    // alone.
    co_await WaitUntil([] { return false; });
  }(&a, &b, &log));
  log.clear();

  engine.LoadScene("two");
  // Sorted because the test settles which hooks run and how often, not their order. The late
  // object is woken and destroyed once, like the others are destroyed once.
  std::sort(log.begin(), log.end());
  EXPECT_EQ(log, (Log{"a.destroy", "b.destroy", "late.awake", "late.destroy"}));
  ASSERT_EQ(engine.rootCount(), 1u);
  EXPECT_EQ(engine.root(0).name(), "keeper");
}

TEST_F(EngineTest, SystemsAreFoundByType) {
  auto& s = engine.InstallSystem<RecordingSystem>(&log);
  // The same instance that InstallSystem returned. A type that was not installed gives null, so a
  // caller has to expect that.
  EXPECT_EQ(engine.FindSystem<RecordingSystem>(), &s);
  EXPECT_EQ(engine.FindSystem<SecondSystem>(), nullptr);
}

TEST_F(EngineTest, TheSeedMakesTheGeneratorRepeatable) {
  testing::HeadlessGame a(99), b(99);
  std::vector<int> da, db;
  // The draws alternate between the two engines, so equal lists also show that each has its own
  // generator; a shared one would deal its numbers out in turn.
  for (int i = 0; i < 5; ++i) {
    da.push_back(a.engine().random().RangeInclusive(0, 1000));
    db.push_back(b.engine().random().RangeInclusive(0, 1000));
  }
  EXPECT_EQ(da, db);
}

TEST(HeadlessGameTest, TheDataFolderExistsForTheTestAndIsRemovedAfter) {
  std::filesystem::path dir;
  {
    testing::HeadlessGame game;
    dir = game.dataDir();
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // game ends. It leaves the folder non-empty, and the removal has to cope with that.
    std::ofstream(dir / "settings.txt") << "{}";
  }
  EXPECT_FALSE(std::filesystem::exists(dir));
}

TEST(HeadlessAudioTest, RecordsPlaysAndStopsAndEndsVoicesAfterTheirClipLength) {
  testing::HeadlessGame game;
  auto& audio = game.audio();
  audio.SetClipLength("hit", 0.1);
  audio.SetClipMissing("nothing");
  const int loop = audio.Play("rain", 0.5f, true);
  const int hit = audio.Play("hit", 1.f, false);
  // A missing clip gives -1 in place of a voice number.
  EXPECT_EQ(audio.Play("nothing", 1.f, false), -1);
  game.AdvanceFrames(4);  // 0.089 s
  EXPECT_TRUE(audio.IsPlaying(hit));
  // The fifth frame brings the time to 5 / 45 = 0.111 s, past the clip's 0.1 s. The looping voice
  // has no such end.
  game.AdvanceFrames(1);
  EXPECT_FALSE(audio.IsPlaying(hit));
  EXPECT_TRUE(audio.IsPlaying(loop));
  audio.SetVolume(loop, 0.25f);
  EXPECT_FLOAT_EQ(audio.volumeOf(loop), 0.25f);
  audio.Stop(loop);
  EXPECT_FALSE(audio.IsPlaying(loop));
  // Two plays and one stop. The missing clip, the volume change and the natural end of "hit" add
  // no event.
  ASSERT_EQ(audio.events().size(), 3u);
  EXPECT_EQ(audio.events()[0].clip, "rain");
  EXPECT_TRUE(audio.events()[0].loop);
  EXPECT_FLOAT_EQ(audio.events()[0].volume, 0.5f);
  EXPECT_EQ(audio.events()[2].kind, HeadlessAudioDevice::Event::Kind::Stop);
  EXPECT_EQ(audio.PlayCount("hit"), 1);
}

}  // namespace
}  // namespace fern
