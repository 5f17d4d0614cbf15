// The frame passes skip components whose type has no Start/Update/LateUpdate; every way of
// overriding a hook must still be seen, or a component silently stops updating.
#include <gtest/gtest.h>

#include "common/engine/component.h"
#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "support/headless_game.h"

namespace fern {
namespace {

struct Counts {
  int starts = 0, updates = 0, lates = 0;
};

class Plain : public ComponentOf<Plain> {};

class PublicHooks : public ComponentOf<PublicHooks> {
 public:
  Counts* counts = nullptr;
  void Start() override { ++counts->starts; }
  void Update() override { ++counts->updates; }
  void LateUpdate() override { ++counts->lates; }
};

class PrivateUpdate : public ComponentOf<PrivateUpdate> {
 public:
  Counts* counts = nullptr;

 private:
  void Update() override { ++counts->updates; }
};

// The hook lives on an intermediate base, the leaf type adds nothing.
class UpdatingBase : public Component {
 public:
  Counts* counts = nullptr;
  void Update() override { ++counts->updates; }
};
class Leaf : public ComponentOf<Leaf, UpdatingBase> {};

TEST(FrameHooksTest, TypesWithoutHooksAreMarkedAndEveryOverrideIsSeen) {
  EXPECT_EQ(FrameHooksOf<Plain>(), 0);
  EXPECT_EQ(FrameHooksOf<PublicHooks>(),
            frame_hooks::kStart | frame_hooks::kUpdate | frame_hooks::kLateUpdate);
  EXPECT_TRUE(FrameHooksOf<PrivateUpdate>() & frame_hooks::kUpdate);
  EXPECT_EQ(FrameHooksOf<Leaf>(), frame_hooks::kUpdate);
}

TEST(FrameHooksTest, AddedAndInstantiatedComponentsRunTheirHooks) {
  Counts pub, priv, leaf;
  testing::HeadlessGame game;
  Engine& engine = game.engine();
  SceneObject& source = engine.CreateObject("source");
  source.AddComponent<Plain>();
  source.AddComponent<PublicHooks>().counts = &pub;
  source.AddComponent<PrivateUpdate>().counts = &priv;
  source.AddComponent<Leaf>().counts = &leaf;
  engine.Instantiate(source);  // the copy updates too: the marks travel with Clone
  game.AdvanceFrames(3);
  EXPECT_EQ(pub.starts, 2);
  EXPECT_EQ(pub.updates, 6);
  EXPECT_EQ(pub.lates, 6);
  EXPECT_EQ(priv.updates, 6);
  EXPECT_EQ(leaf.updates, 6);
}

}  // namespace
}  // namespace fern
