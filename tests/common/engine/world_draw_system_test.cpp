#include "common/engine/world_draw_system.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/engine/engine.h"
#include "common/engine/particle_system.h"
#include "common/engine/scene_object.h"
#include "common/engine/sorting_layer.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/test_folder.h"
#include "common/engine/test_platform.h"
#include "common/engine/text_mesh.h"

namespace fern {
namespace {

using fern::testing::FreshTestFolder;
using fern::testing::TestPlatform;
using fern::testing::WriteFile;

class WorldDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetSortingLayers({"Ground", "Units", "Effects"});  // "Default" goes behind them, at rank 0
    folder_ = FreshTestFolder("fern_draw");
    WriteFile(folder_ / "manifest.json", R"({"sprites": {
        "w_unit": {"size": [1, 1]},
        "w_bar": {"size": [1, 0.5], "pivot": [0.5, 0]},
        "w_left": {"size": [2, 1], "pivot": [0, 0.5]}
      }})");
    ASSERT_TRUE(engine_.sprites().Load(folder_ / "manifest.json"));
    engine_.camera().position = {0, 0, -10};
    engine_.camera().orthographicSize = 5;
    engine_.camera().SetViewport(1280, 720);  // the view is 17.8 x 10 units
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    SetSortingLayers({});
  }

  SpriteRenderer& Sprite(std::string name, Vec3 at = {}, SceneObject* parent = nullptr,
                         const char* sprite = "w_unit") {
    SceneObject& o = engine_.CreateObject(std::move(name), parent);
    o.SetLocalPosition(at);
    auto& sr = o.AddComponent<SpriteRenderer>();
    sr.sprite = fern::Sprite::Named(sprite);
    return sr;
  }

  DrawList Draw() {
    DrawList list;
    system_.AppendDrawItems(engine_, list);
    return list;
  }

  // The objects drawn, in order, named by the colour's red channel set to their number.
  std::vector<int> Order() {
    std::vector<int> out;
    for (const DrawItem& item : Draw().items) out.push_back(static_cast<int>(std::lround(item.color.r * 100)));
    return out;
  }

  std::filesystem::path folder_;
  TestPlatform platform_;
  Engine engine_{platform_, EngineConfig{1, 1.0 / 45}};
  WorldDrawSystem& system_ = engine_.InstallSystem<WorldDrawSystem>();
};

TEST_F(WorldDrawTest, OrdersByLayerThenOrderThenWalk) {
  struct Entry {
    int id;
    int parentId;  // 0: a root
    const char* layer;
    int order;
  };
  // Creation (and so walk) order as listed; children follow their parent in the walk.
  const Entry entries[] = {
      {1, 0, "Units", 0},    {2, 0, "Ground", 5},  {3, 2, "Ground", 5}, {4, 0, "Units", -1},
      {5, 4, "Units", 0},    {6, 0, "Default", 90}, {7, 0, "NoSuchLayer", 0}, {8, 1, "Effects", -50},
      {9, 2, "Units", 0},
  };
  std::vector<SceneObject*> objects(10, nullptr);
  for (const Entry& e : entries) {
    std::string name = "o";  // built in steps: GCC 12 warns falsely on "o" + std::to_string here
    name += std::to_string(e.id);
    SpriteRenderer& sr = Sprite(name, {}, objects[e.parentId]);
    sr.SetSortingLayerName(e.layer);
    sr.sortingOrder = e.order;
    sr.color.r = e.id / 100.f;
    objects[e.id] = &sr.object();
  }
  // Default rank 0: 7 (unknown layer, order 0) before 6 (order 90). Ground: 2 then its child 3.
  // Units: 4 (order -1); then order 0 in walk order: 1, 5 and 9 walk as 1, 2>9, 4>5 -> 1, 9, 5.
  EXPECT_EQ(Order(), (std::vector<int>{7, 6, 2, 3, 4, 1, 9, 5, 8}));

  // Moving a root to the front changes the walk, and so the tie-break, and nothing else.
  objects[4]->SetSiblingIndex(0);
  EXPECT_EQ(Order(), (std::vector<int>{7, 6, 2, 3, 4, 5, 1, 9, 8}));
  // Two renderers on one object keep their component order.
  auto& second = objects[6]->AddComponent<SpriteRenderer>();
  second.sprite = fern::Sprite::Named("w_unit");
  second.SetSortingLayerName("Default");
  second.sortingOrder = 90;
  second.color.r = 0.10f;
  EXPECT_EQ(Order(), (std::vector<int>{7, 6, 10, 2, 3, 4, 5, 1, 9, 8}));
}

// A root over thousands of children (the world object over its cells) is walked in runs on
// several threads; the list must be the one a single walk gives, ties in walk order included.
TEST_F(WorldDrawTest, ARootWithManyChildrenDrawsAsOneWalk) {
  SceneObject& before = Sprite("before").object();
  before.GetComponent<SpriteRenderer>()->color.g = 1;
  SpriteRenderer& world = Sprite("world");
  world.sortingOrder = 3;
  constexpr int kCells = 1500;
  struct Expected {
    int rank, order, walk;
  };
  std::vector<Expected> expected{{SortingLayerRank("Default"), 0, 0}, {SortingLayerRank("Default"), 3, 1}};
  int walk = 2;
  for (int i = 0; i < kCells; ++i) {
    SceneObject& cell = engine_.CreateObject("cell", &world.object());
    SpriteRenderer& ground = Sprite("ground", {}, &cell);
    ground.SetSortingLayerName(i % 3 == 0 ? "Units" : "Ground");
    ground.sortingOrder = (i * 7) % 5;
    ground.color.b = static_cast<float>(walk);
    expected.push_back({ground.sortingLayerRank(), ground.sortingOrder, walk++});
    if (i % 10 == 0) cell.child(0).SetActive(false), expected.pop_back(), --walk;
  }
  SpriteRenderer& after = Sprite("after");
  after.SetSortingLayerName("Effects");
  after.color.b = static_cast<float>(walk);
  expected.push_back({after.sortingLayerRank(), 0, walk});
  before.GetComponent<SpriteRenderer>()->color.b = 0;
  world.color.b = 1;
  std::stable_sort(expected.begin(), expected.end(), [](const Expected& a, const Expected& b) {
    return a.rank != b.rank ? a.rank < b.rank : a.order < b.order;
  });

  for (int frame = 0; frame < 3; ++frame) {  // and the same again from kept buffers
    const DrawList list = Draw();
    ASSERT_EQ(list.items.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
      ASSERT_EQ(static_cast<int>(list.items[i].color.b), expected[i].walk) << "item " << i;
  }
}

TEST_F(WorldDrawTest, ARendererThatNeverNamedItsLayerIsOnDefaultWhereverTheGameRanksIt) {
  SetSortingLayers({"Ground", "Default", "Effects"});
  SpriteRenderer& unnamed = Sprite("unnamed");  // made after the layers were named
  unnamed.color.r = 0.01f;
  SpriteRenderer& ground = Sprite("ground");
  ground.SetSortingLayerName("Ground");
  ground.sortingOrder = 100;
  ground.color.r = 0.02f;
  EXPECT_EQ(unnamed.sortingLayerRank(), SortingLayerRank("Default"));
  EXPECT_EQ(Order(), (std::vector<int>{2, 1}));
}

TEST_F(WorldDrawTest, OrdersFarOutsideTheUsualRangeSortTheSame) {
  const int orders[] = {1 << 30, 0, -(1 << 30), 0, 9000000, -9000000};
  int id = 1;
  for (int order : orders) {
    SpriteRenderer& sr = Sprite("o");
    sr.SetSortingLayerName(id == 4 ? "Ground" : "Default");
    sr.sortingOrder = order;
    sr.color.r = id++ / 100.f;
  }
  EXPECT_EQ(Order(), (std::vector<int>{3, 6, 2, 5, 1, 4}));
}

TEST_F(WorldDrawTest, SkipsWhatIsNotShown) {
  Sprite("shown").color.r = 0.01f;
  SpriteRenderer& parentRenderer = Sprite("parentOff");
  parentRenderer.color.r = 0.02f;
  Sprite("childOfOff", {}, &parentRenderer.object()).color.r = 0.03f;
  Sprite("disabled").SetEnabled(false);
  Sprite("noSprite").sprite = fern::Sprite();
  SpriteRenderer& doomed = Sprite("destroyed");
  SpriteRenderer& edgeOn = Sprite("edgeOn");  // turned a quarter about x: seen from the side
  edgeOn.object().SetLocalEulerAngles({90, 0, 0});
  edgeOn.color.r = 0.07f;
  EXPECT_EQ(Order().size(), 4u);  // shown, parentOff, childOfOff, destroyed (edgeOn is a line)

  parentRenderer.object().SetActive(false);
  engine_.Destroy(doomed.object());
  EXPECT_EQ(Order(), (std::vector<int>{1}));
}

TEST_F(WorldDrawTest, CullsOutsideTheViewWithAMargin) {
  system_.cullMargin = 0;
  struct Case {
    Vec3 at;
    const char* sprite;
    bool drawn;
  };
  const Case cases[] = {
      {{0, 0}, "w_unit", true},     {{9.3f, 0}, "w_unit", true},   // its left edge shows
      {{12, 0}, "w_unit", false},   {{-12, 0}, "w_unit", false},   {{0, 5.4f}, "w_unit", true},
      {{0, -7}, "w_unit", false},   {{9.5f, 0}, "w_left", false},  // pivot on its left edge: all right of the view
      {{-10, 0}, "w_left", true},   // reaches into the view from the left
  };
  int id = 1;
  for (const Case& c : cases) Sprite("c", c.at, nullptr, c.sprite).color.r = id++ / 100.f;
  std::vector<int> expected;
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
    if (cases[i].drawn) expected.push_back(i + 1);
  EXPECT_EQ(Order(), expected);
  EXPECT_EQ(system_.lastStats().culled, std::size(cases) - expected.size());

  engine_.camera().position = {12, 0, -10};
  const std::vector<int> moved = Order();
  EXPECT_NE(std::find(moved.begin(), moved.end(), 3), moved.end());  // (12, 0) is now in the middle
  system_.cullMargin = 100;
  EXPECT_EQ(Order().size(), std::size(cases));
}

// An object with a draw reach is skipped whole when its position lies farther than the reach (in
// world units, after its scale) outside the view, even if a child would have shown; nearer, its
// subtree is walked as usual. The view reaches x = 8.9 at the right.
TEST_F(WorldDrawTest, SkipsASubtreeWhoseReachLiesOutsideTheView) {
  system_.cullMargin = 0;
  struct Case {
    float x, reach, scale;
    bool walked;
  };
  const Case cases[] = {
      {11.5f, 2, 1, false}, {10.5f, 2, 1, true}, {11.5f, 2, 2, true},  // twice the scale, twice the reach
      {11.5f, 0, 1, true},                                             // no reach: always walked
  };
  SceneObject* previous = nullptr;
  for (const Case& c : cases) {
    if (previous != nullptr) previous->SetActive(false);
    SceneObject& cell = engine_.CreateObject("cell");
    cell.SetLocalPosition({c.x, 0, 0});
    cell.SetLocalScale({c.scale, c.scale, 1});
    cell.SetDrawReach(c.reach);
    Sprite("inView", {-6 / c.scale, 0, 0}, &cell);  // lands at x - 6, inside the view
    EXPECT_EQ(Draw().items.size(), c.walked ? 1u : 0u) << "x " << c.x << " reach " << c.reach;
    EXPECT_EQ(system_.lastStats().skippedSubtrees, c.walked ? 0u : 1u);
    previous = &cell;
  }
}

TEST_F(WorldDrawTest, PlacesByTheWorldTransformSizeAndPivot) {
  SceneObject& parent = engine_.CreateObject("parent");
  parent.SetLocalPosition({2, 3, 0});
  parent.SetLocalScale({2, 2, 1});
  SpriteRenderer& bar = Sprite("bar", {1, 0, 0}, &parent, "w_bar");
  bar.object().SetLocalEulerAngles({0, 0, 90});
  bar.color = {0.5f, 0.25f, 1, 0.75f};

  const DrawList list = Draw();
  ASSERT_EQ(list.items.size(), 1u);
  const DrawItem& item = list.items[0];
  const Vec3 pos = bar.object().position();
  EXPECT_NEAR(pos.x, 4, 1e-5);
  EXPECT_NEAR(pos.y, 3, 1e-5);
  // 1 x 0.5 at scale 2 is 2 x 1; its pivot (bottom middle) sits on (4, 3); turned a quarter to the
  // left, its middle is half its height to the left of the pivot.
  EXPECT_NEAR(item.size.x, 2, 1e-5);
  EXPECT_NEAR(item.size.y, 1, 1e-5);
  EXPECT_NEAR(item.rotationDegrees, 90, 1e-3);
  EXPECT_NEAR(item.center.x, 3.5f, 1e-5);
  EXPECT_NEAR(item.center.y, 3, 1e-5);
  EXPECT_EQ(item.color, bar.color);
  EXPECT_EQ(item.kind, DrawKind::Sprite);
  EXPECT_FALSE(item.screenSpace);
  EXPECT_EQ(item.sprite, fern::Sprite::Named("w_bar"));
}

TEST_F(WorldDrawTest, MirrorsAndTilts) {
  struct Case {
    const char* what;
    Vec3 euler;
    Vec3 scale;
    bool flipField;
    bool flipX;
    float centerX;  // the 2 x 1 picture has its pivot on its left edge at x = 0
    float height;
  };
  const Case cases[] = {
      {"plain", {}, {1, 1, 1}, false, false, 1, 1},
      {"flipX field", {}, {1, 1, 1}, true, true, -1, 1},
      {"half turn about y", {0, 180, 0}, {1, 1, 1}, false, true, -1, 1},
      {"negative x scale", {}, {-1, 1, 1}, false, true, -1, 1},
      {"turned and flipped", {0, 180, 0}, {1, 1, 1}, true, false, 1, 1},
      {"tilted about x", {-35, 0, 0}, {1, 1, 1}, false, false, 1, std::cos(35 * 3.14159265f / 180)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpriteRenderer& sr = Sprite(c.what, {}, nullptr, "w_left");
    sr.object().SetLocalEulerAngles(c.euler);
    sr.object().SetLocalScale(c.scale);
    sr.flipX = c.flipField;
    const DrawList list = Draw();
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_EQ(list.items[0].flipX, c.flipX);
    EXPECT_NEAR(list.items[0].center.x, c.centerX, 1e-5);
    EXPECT_NEAR(list.items[0].center.y, 0, 1e-5);
    EXPECT_NEAR(list.items[0].size.x, 2, 1e-5);
    EXPECT_NEAR(list.items[0].size.y, c.height, 1e-5);
    EXPECT_NEAR(std::remainder(list.items[0].rotationDegrees, 360.f), 0, 1e-3);
    engine_.Destroy(sr.object());
  }
}

TEST_F(WorldDrawTest, ChildrenOfATurnedParentFollowIt) {
  // A figure turned about y and tilted about x, with parts at offsets: every part lands where the
  // scene object says it is.
  SceneObject& figure = engine_.CreateObject("figure");
  figure.SetLocalPosition({5, -1, 0});
  figure.SetLocalEulerAngles({-35, 180, 10});
  figure.SetLocalScale({1.5f, 1.5f, 1});
  SpriteRenderer& arm = Sprite("arm", {0.7f, 0.4f, -0.2f}, &figure);
  SpriteRenderer& hand = Sprite("hand", {0.3f, 0, 0}, &arm.object());
  hand.object().SetLocalEulerAngles({0, 0, 30});
  const DrawList list = Draw();
  ASSERT_EQ(list.items.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const Vec3 expected = (i == 0 ? arm : hand).object().position();
    EXPECT_NEAR(list.items[i].center.x, expected.x, 1e-4) << i;  // centred pivot: centre = position
    EXPECT_NEAR(list.items[i].center.y, expected.y, 1e-4) << i;
    EXPECT_TRUE(list.items[i].flipX) << i;
  }
}

TEST_F(WorldDrawTest, TextsAndParticlesAreDrawnWithTheSprites) {
  SceneObject& label = engine_.CreateObject("label");
  label.SetLocalScale({2, 2, 1});
  auto& text = label.AddComponent<TextMesh>();
  text.text = "<color=#FF0000>12</color>";
  text.fontSize = 0.5f;
  text.align = TextAlign::Left;
  text.SetSortingLayerName("Effects");
  text.color = {1, 1, 1, 0.5f};

  SceneObject& effect = engine_.CreateObject("effect");
  auto& particles = effect.AddComponent<ParticleSystem>();  // plays on enable: a live object
  particles.Stop();
  particles.loop = false;
  particles.ratePerSecond = 0;
  particles.burst = 3;
  particles.speed = 0;
  particles.startSize = 0.2f;
  particles.startColor = {0, 1, 0, 1};
  particles.SetSortingLayerName("Ground");
  particles.Play();

  Sprite("unit").SetSortingLayerName("Units");

  const DrawList list = Draw();
  ASSERT_EQ(list.items.size(), 5u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(list.items[i].kind, DrawKind::Rect);  // a particle without a sprite is a square
    EXPECT_NEAR(list.items[i].size.x, 0.2f, 1e-6);
    EXPECT_EQ(list.items[i].color, (Color{0, 1, 0, 1}));
  }
  EXPECT_EQ(list.items[3].kind, DrawKind::Sprite);
  const DrawItem& t = list.items[4];
  EXPECT_EQ(t.kind, DrawKind::Text);
  EXPECT_EQ(t.text, "<color=#FF0000>12</color>");
  EXPECT_FLOAT_EQ(t.fontSize, 1);
  EXPECT_EQ(t.align, TextAlign::Left);
  EXPECT_EQ(t.color.a, 0.5f);

  particles.Simulate(2);  // past their lifetime
  EXPECT_EQ(Draw().items.size(), 2u);
}

TEST_F(WorldDrawTest, AFrameDrawsTheWorldThroughTheEngine) {
  Sprite("a").color.r = 0.01f;
  engine_.RunFrame();
  ASSERT_EQ(platform_.rendered.items.size(), 1u);
  EXPECT_EQ(platform_.rendered.items[0].sprite, fern::Sprite::Named("w_unit"));
}

}  // namespace
}  // namespace fern
