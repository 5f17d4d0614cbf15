#include "common/engine/pointer_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/engine/collider.h"
#include "common/engine/sorting_layer.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/ui/image.h"
#include "common/engine/ui/ui_test_support.h"

namespace fern {
namespace {

using testing::Join;

class PointerTest : public testing::EngineFixture {
 protected:
  void SetUp() override { SetSortingLayers({"Ground", "Default", "Units"}); }
  void TearDown() override { SetSortingLayers({}); }

  // Screen pixel of a world point through the default camera (1280 x 720, 72 pixels a unit).
  Vec2 W(float x, float y) const { return engine.camera().WorldToScreen({x, y, 0}); }

  SceneObject& MakeCollider(const std::string& name, Vec3 at, ColliderShape shape = ColliderShape::Box) {
    SceneObject& o = engine.CreateObject(name);
    o.SetPosition(at);
    o.AddComponent<Collider2D>().shape = shape;
    Listen(o, name);
    return o;
  }
};

// Which of two overlapping colliders is in front.
struct FrontCase {
  const char* what;
  const char* layerA; int orderA; bool spriteA;
  const char* layerB; int orderB; bool spriteB;
  const char* winner;
};

class FrontMost : public PointerTest, public ::testing::WithParamInterface<FrontCase> {};

TEST_P(FrontMost, TakesTheClick) {
  const FrontCase& c = GetParam();
  auto setup = [](SceneObject& o, const char* layer, int order, bool sprite) {
    if (sprite) {
      // The sprite renderer's key wins over the collider's own fields, which say the opposite.
      auto& sr = o.AddComponent<SpriteRenderer>();
      sr.SetSortingLayerName(layer);
      sr.sortingOrder = order;
      o.GetComponent<Collider2D>()->sortingOrder = -order - 100;
    } else {
      auto* col = o.GetComponent<Collider2D>();
      col->SetSortingLayerName(layer);
      col->sortingOrder = order;
    }
  };
  setup(MakeCollider("A", {0, 0, 0}), c.layerA, c.orderA, c.spriteA);
  setup(MakeCollider("B", {0.2f, 0, 0}), c.layerB, c.orderB, c.spriteB);
  Frame();
  log.clear();
  Click(W(0.1f, 0));
  EXPECT_EQ(Join(log), std::string(c.winner) + ":enter " + c.winner + ":over " + c.winner + ":down " + c.winner +
                           ":over " + c.winner + ":up " + c.winner + ":click")
      << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FrontMost,
    ::testing::Values(FrontCase{"higher order", "Default", 1, false, "Default", 0, false, "A"},
                      FrontCase{"higher layer beats order", "Ground", 50, false, "Units", 0, false, "B"},
                      FrontCase{"sprite renderer's key", "Default", 3, true, "Default", 2, true, "A"},
                      FrontCase{"sprite layer against collider layer", "Units", 0, true, "Default", 9, false, "A"},
                      FrontCase{"equal keys: made later", "Default", 0, false, "Default", 0, false, "B"}));

TEST_F(PointerTest, SkipsDisabledCollidersAndInactiveObjects) {
  MakeCollider("Back", {0, 0, 0});
  SceneObject& front = MakeCollider("Front", {0, 0, 0});
  front.GetComponent<Collider2D>()->sortingOrder = 5;
  Frame();
  EXPECT_EQ(pointer.HitTest({0, 0, 0})->object().name(), "Front");
  front.GetComponent<Collider2D>()->SetEnabled(false);
  EXPECT_EQ(pointer.HitTest({0, 0, 0})->object().name(), "Back");
  front.GetComponent<Collider2D>()->SetEnabled(true);
  front.SetActive(false);
  EXPECT_EQ(pointer.HitTest({0, 0, 0})->object().name(), "Back");
  front.SetActive(true);
  EXPECT_EQ(pointer.HitTest({0, 0, 0})->object().name(), "Front");
}

TEST_F(PointerTest, EnterOverExitFollowThePointer) {
  MakeCollider("A", {0, 0, 0});
  MakeCollider("B", {2, 0, 0});
  MoveTo(W(-5, 0));
  EXPECT_EQ(Join(log), "");
  MoveTo(W(0, 0));
  MoveTo(W(0.1f, 0.1f));
  EXPECT_EQ(Join(log), "A:enter A:over A:over");
  log.clear();
  MoveTo(W(2, 0));
  EXPECT_EQ(Join(log), "A:exit B:enter B:over");
  log.clear();
  MoveTo(W(5, 0));
  MoveTo(W(5, 1));
  EXPECT_EQ(Join(log), "B:exit");
}

TEST_F(PointerTest, UpGoesToThePressedObjectAndClickOnlyWhenReleasedOverIt) {
  MakeCollider("A", {0, 0, 0});
  MakeCollider("B", {2, 0, 0});
  Press(W(0, 0));
  log.clear();
  Release(W(2, 0));
  EXPECT_EQ(Join(log), "A:exit B:enter B:over A:up");
  log.clear();
  // Each button is followed on its own; the event names the button and the click count.
  Press(W(2, 0), 1, 2);
  Release(W(2, 0), 1);
  EXPECT_EQ(Join(log), "B:over B:downR B:over B:upR B:clickRx2");
}

TEST_F(PointerTest, ATouchPressesAndReleases) {
  MakeCollider("A", {0, 0, 0});
  const Vec2 p = W(0, 0);
  Frame([&](HeadlessPlatform& hp) { hp.QueueMousePresent(false); hp.QueueTouches({Touch{7, p, {}, Touch::Phase::Began}}); });
  Frame([&](HeadlessPlatform& hp) { hp.QueueTouches({Touch{7, p, {}, Touch::Phase::Ended}}); });
  Frame([&](HeadlessPlatform& hp) { hp.QueueTouches({}); });
  EXPECT_EQ(Join(log), "A:enter A:over A:down A:over A:up A:click A:exit");
}

// Asks, as a map cell does, whether the pointer is over the interface when pressed.
class AsksOverUi : public ComponentOf<AsksOverUi> {
 public:
  std::vector<std::string>* log = nullptr;
  void OnPointerDown(const PointerEvent&) override {
    log->push_back(IsPointerOverUi(engine()) ? "over ui" : "not over ui");
  }
};

TEST_F(PointerTest, WorldEventsArriveUnderTheInterfaceToo) {
  MakeCollider("A", {0, 0, 0}).AddComponent<AsksOverUi>().log = &log;
  SceneObject& canvas = MakeCanvas();
  MakeElement("Panel", canvas, 540, 260, 200, 200).AddComponent<UiImage>();  // over the screen's centre
  Frame();
  EXPECT_FALSE(ui.IsPointerOverUi());
  log.clear();
  // The pointer comes from off the panel in the very frame of the press: the world's handler,
  // which runs before the interface's events, already hears this frame's answer.
  Click(W(0, 0));
  EXPECT_TRUE(ui.IsPointerOverUi());
  EXPECT_EQ(Join(log), "A:enter A:over A:down over ui A:over A:up A:click");
}

TEST_F(PointerTest, DestroyedObjectsAreForgotten) {
  SceneObject& a = MakeCollider("A", {0, 0, 0});
  Press(W(0, 0));
  engine.Destroy(a);
  Frame();
  // Nothing is told about an object that no longer exists, and nothing crashes.
  Release(W(0, 0));
  EXPECT_EQ(pointer.hovered(), nullptr);
}

// The shapes in local units, and the object's transform applied to them.
struct ShapeCase {
  ColliderShape shape;
  Vec3 scale;
  float rotation;
  Vec2 world;
  bool inside;
};

class Shapes : public PointerTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(Shapes, ContainWorldPoints) {
  const ShapeCase& c = GetParam();
  SceneObject& o = engine.CreateObject("S");
  o.SetPosition({10, 10, 0});
  o.SetLocalScale(c.scale);
  o.SetLocalEulerAngles({0, 0, c.rotation});
  auto& col = o.AddComponent<Collider2D>();
  col.shape = c.shape;
  col.size = {2, 1};
  col.radius = 1;
  col.offset = {0, 0.5f};
  EXPECT_EQ(col.ContainsWorldPoint({10 + c.world.x, 10 + c.world.y, 0}), c.inside)
      << static_cast<int>(c.shape) << " at " << c.world.x << "," << c.world.y;
}

// The hit test rules most colliders out by distance before the exact test; under parents that
// move, scale, turn and tilt it, it must still find exactly the points the exact test finds.
struct ParentCase {
  const char* what;
  Vec3 position, scale, euler;
};

class UnderParents : public PointerTest, public ::testing::WithParamInterface<ParentCase> {};

TEST_P(UnderParents, HitTestAgreesWithTheExactTest) {
  const ParentCase& c = GetParam();
  SceneObject& grand = engine.CreateObject("Grand");
  grand.SetLocalPosition({1, -2, 0});
  grand.SetLocalScale({1.5f, 1.5f, 1});
  SceneObject& parent = engine.CreateObject("Parent");
  parent.SetParent(&grand, false);
  parent.SetLocalPosition(c.position);
  parent.SetLocalScale(c.scale);
  parent.SetLocalEulerAngles(c.euler);
  std::vector<Collider2D*> colliders;
  for (const ColliderShape shape : {ColliderShape::Box, ColliderShape::Circle, ColliderShape::Hexagon}) {
    SceneObject& o = engine.CreateObject("Child");
    o.SetParent(&parent, false);
    o.SetLocalPosition({3.f * static_cast<float>(colliders.size()), 1, 0});
    o.SetLocalScale({0.8f, 1.3f, 1});
    o.SetLocalEulerAngles({0, 0, 20});
    auto& col = o.AddComponent<Collider2D>();
    col.shape = shape;
    col.size = {2, 1};
    col.radius = 1;
    col.offset = {0.3f, 0.5f};
    colliders.push_back(&col);
  }
  Frame();
  int inside = 0;
  for (float x = -12; x <= 16; x += 0.173f)
    for (float y = -12; y <= 12; y += 0.173f) {
      const Vec3 p{x, y, 0};
      Collider2D* exact = nullptr;
      for (Collider2D* col : colliders)
        if (col->ContainsWorldPoint(p)) exact = col;
      if (exact) ++inside;
      // The shapes never overlap, so the front-most is the only one.
      ASSERT_EQ(pointer.HitTest(p), exact) << c.what << " at " << x << ", " << y;
    }
  EXPECT_GT(inside, 20) << c.what;  // the grid really went through the shapes
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnderParents,
    ::testing::Values(ParentCase{"moved", {2, 3, 0}, {1, 1, 1}, {0, 0, 0}},
                      ParentCase{"scaled unevenly", {0, 0, 0}, {2, 0.5f, 1}, {0, 0, 0}},
                      ParentCase{"mirrored", {0, 0, 0}, {-1, 1, 1}, {0, 0, 0}},
                      ParentCase{"turned", {1, 1, 0}, {1, 1, 1}, {0, 0, 35}},
                      ParentCase{"tilted", {0, 0, 0}, {1, 1, 1}, {50, 0, 0}},
                      ParentCase{"half turned about y", {0, 0, 0}, {1, 1, 1}, {0, 180, 0}},
                      ParentCase{"raised", {0, 0, 4}, {1, 1, 3}, {0, 0, 0}}),
    [](const auto& info) {
      std::string name = info.param.what;
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

constexpr Vec3 kOne{1, 1, 1};
constexpr Vec3 kTwo{2, 2, 1};
INSTANTIATE_TEST_SUITE_P(
    Cases, Shapes,
    ::testing::Values(
        // Box 2 x 1 centred at (0, 0.5): y from 0 to 1.
        ShapeCase{ColliderShape::Box, kOne, 0, {0.99f, 0.01f}, true},
        ShapeCase{ColliderShape::Box, kOne, 0, {0, -0.1f}, false},
        ShapeCase{ColliderShape::Box, kOne, 0, {1.1f, 0.5f}, false},
        ShapeCase{ColliderShape::Box, kTwo, 0, {1.9f, 1.9f}, true},   // scaled: x to 2, y 0 to 2
        // Turned a quarter: x from -1 to 0, y from -1 to 1.
        ShapeCase{ColliderShape::Box, kOne, 90, {-0.9f, 0.5f}, true},
        ShapeCase{ColliderShape::Box, kOne, 90, {0.5f, 0.5f}, false},
        ShapeCase{ColliderShape::Box, kOne, 90, {-0.4f, -0.9f}, true},
        // Circle of radius 1 around (0, 0.5).
        ShapeCase{ColliderShape::Circle, kOne, 0, {0.7f, 1.2f}, true},
        ShapeCase{ColliderShape::Circle, kOne, 0, {0.75f, 1.2f}, false},
        ShapeCase{ColliderShape::Circle, kTwo, 0, {1.5f, 1}, true},
        // Pointy-top hexagon, corner radius 1, around (0, 0.5): sides at x = +-0.866.
        ShapeCase{ColliderShape::Hexagon, kOne, 0, {0, 1.49f}, true},
        ShapeCase{ColliderShape::Hexagon, kOne, 0, {0.85f, 0.5f}, true},
        ShapeCase{ColliderShape::Hexagon, kOne, 0, {0.88f, 0.5f}, false},
        ShapeCase{ColliderShape::Hexagon, kOne, 0, {0.8f, 1.0f}, true},
        ShapeCase{ColliderShape::Hexagon, kOne, 0, {0.8f, 1.05f}, false},  // beyond the slanted edge
        ShapeCase{ColliderShape::Hexagon, kTwo, 0, {1.7f, 1}, true},
        ShapeCase{ColliderShape::Box, Vec3{0, 1, 1}, 0, {0, 0.5f}, false}));  // flattened

}  // namespace
}  // namespace fern
