// Burning cells: a fire's turns and what each burns, who is hurt, putting a cell out, and the one
// fire a cell holds, kept while it burns and back in its pool once it has played out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/engine/particle_system.h"
#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "support/play_groups.h"
#include "support/camp_world.h"
#include "turn/fire_burning_script.h"
#include "world/cell_tile_type.h"
#include "world/enum_code.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::GroupMade;

constexpr HexPoint kSpot{5, -2};
constexpr HexPoint kEast{6, -2};

class FireWorld : public testing::CampWorld {
 public:
  FireWorld() : CampWorld(11, WithTheCave{}) {}

  // The active fire effects marked with `p` (one playing out included).
  std::vector<SceneObject*> FiresAt(HexPoint p) {
    std::vector<SceneObject*> fires;
    for (SceneObject* fire : generator().fireBurningEffectList) {
      const FireBurningScript* marker = fire->GetComponent<FireBurningScript>();
      if (fire->activeSelf() && marker != nullptr && marker->myPoint == p) fires.push_back(fire);
    }
    return fires;
  }
  static bool Loops(SceneObject* fire) {
    std::vector<ParticleSystem*> systems = fire->GetComponentsInChildren<ParticleSystem>(true);
    if (systems.empty()) return false;
    for (ParticleSystem* s : systems)
      if (!s->loop) return false;
    return true;
  }
};

TEST(BurningCells, LightForestBurnsDownAndTheFireGoesOutOnItsLastTurn) {
  FireWorld world;
  MapGenerator& g = world.generator();
  world.ClearAround(kSpot);
  WalkableCell& cell = world.Cell(kSpot);
  cell.SetForestTypeA();

  g.SetFireBurning(kSpot, 5);
  ASSERT_EQ(world.FiresAt(kSpot).size(), 1u);
  SceneObject* fire = world.FiresAt(kSpot)[0];
  EXPECT_EQ(fire->GetComponent<FireBurningScript>()->numberInGrid, g.grid.NumberOf(kSpot));
  EXPECT_EQ(cell.fireBurningTurns, 5);
  // The effect stays while the cell burns, however long the turn takes.
  world.play().AdvanceFrames(45 * 5);
  EXPECT_TRUE(fire->activeSelf());
  EXPECT_TRUE(FireWorld::Loops(fire));

  g.RefreshBurningAreas();
  EXPECT_EQ(cell.typeOfTile, Code(CellTileType::NormalGround));
  EXPECT_FALSE(cell.trees->activeSelf());
  EXPECT_EQ(cell.fireBurningTurns, 4);
  for (int left : {3, 2, 1}) {
    g.RefreshBurningAreas();
    EXPECT_EQ(cell.fireBurningTurns, left);
    EXPECT_TRUE(FireWorld::Loops(fire));
  }
  g.RefreshBurningAreas();
  EXPECT_EQ(cell.fireBurningTurns, 0);
  EXPECT_FALSE(FireWorld::Loops(fire));

  // Out: it plays out, then is free in its pool, and the next fire anywhere takes it.
  const std::size_t pooled = g.fireBurningEffectList.size();
  world.play().AdvanceFrames(45 * 3);
  EXPECT_FALSE(fire->activeSelf());
  g.SetFireBurning(kEast, 2);
  EXPECT_EQ(g.fireBurningEffectList.size(), pooled);
  ASSERT_EQ(world.FiresAt(kEast).size(), 1u);
  EXPECT_EQ(world.FiresAt(kEast)[0], fire);
  EXPECT_TRUE(FireWorld::Loops(fire));
  world.play().AdvanceFrames(45 * 3);
  EXPECT_TRUE(fire->activeSelf());
}

TEST(BurningCells, OnlyTheLightForestBurns) {
  struct Case {
    const char* name;
    std::function<void(WalkableCell&)> make;
    CellTileType after;
  };
  const std::vector<Case> cases = {
      {"light forest", [](WalkableCell& c) { c.SetForestTypeA(); }, CellTileType::NormalGround},
      {"forest B", [](WalkableCell& c) { c.SetForestTypeB(); }, CellTileType::ForestTypeB},
      {"forest C", [](WalkableCell& c) { c.SetForestTypeC(); }, CellTileType::ForestTypeC},
      {"high vegetation", [](WalkableCell& c) { c.SetHighVegetation(); }, CellTileType::HighVegetation},
  };
  FireWorld world;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.ClearAround(kSpot);
    WalkableCell& cell = world.Cell(kSpot);
    c.make(cell);
    world.generator().SetFireBurning(kSpot, 1);
    world.generator().RefreshBurningAreas();
    EXPECT_EQ(cell.typeOfTile, Code(c.after));
    EXPECT_EQ(cell.fireBurningTurns, 0);
  }
}

TEST(BurningCells, AWildDinosaurIsHurtEachTurnAndNoOneElse) {
  struct Case {
    const char* name;
    GroupMade made;
    int weaponOrKind;
    bool hurt;
  };
  const std::vector<Case> cases = {
      {"wild dinosaur", GroupMade::WildDinosaur, 0, true},
      {"tamed dinosaur", GroupMade::TamedDinosaur, 0, false},
      {"player survivors", GroupMade::Survivors, 0, false},
      {"non-player survivors", GroupMade::NpcSurvivors, 0, false},
  };
  FireWorld world;
  MapGenerator& g = world.generator();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.ClearAround(kSpot);
    CharacterObject& group = world.Group(c.made, kSpot, c.weaponOrKind);
    group.currentHealth = 1000;
    group.maxHealth = 1000;
    g.SetFireBurning(kSpot, 2);
    for (int turn = 0; turn < 2; ++turn) {
      const int before = group.currentHealth;
      g.RefreshBurningAreas();
      if (c.hurt) {
        EXPECT_GE(before - group.currentHealth, 60);
        EXPECT_LE(before - group.currentHealth, 79);
      } else {
        EXPECT_EQ(group.currentHealth, before);
      }
    }
    // Out: a further turn hurts nobody.
    const int before = group.currentHealth;
    g.RefreshBurningAreas();
    EXPECT_EQ(group.currentHealth, before);
    group.isCharacterGroupActive = false;
  }
}

TEST(BurningCells, LightingABurningCellKeepsItsOneFire) {
  FireWorld world;
  MapGenerator& g = world.generator();
  world.ClearAround(kSpot);
  WalkableCell& cell = world.Cell(kSpot);

  g.SetFireBurning(kSpot, 5);
  g.SetFireBurning(kSpot, 3);
  ASSERT_EQ(world.FiresAt(kSpot).size(), 1u);
  EXPECT_EQ(cell.fireBurningTurns, 3);
  // One turn of fire a refresh, not one for each lighting.
  g.RefreshBurningAreas();
  EXPECT_EQ(cell.fireBurningTurns, 2);

  // Lit again while the old fire plays out: the same effect burns on, looping.
  g.SetOutFireBurning(kSpot);
  SceneObject* fire = world.FiresAt(kSpot).at(0);
  g.SetFireBurning(kSpot, 4);
  ASSERT_EQ(world.FiresAt(kSpot).size(), 1u);
  EXPECT_EQ(world.FiresAt(kSpot)[0], fire);
  EXPECT_TRUE(FireWorld::Loops(fire));
  world.play().AdvanceFrames(45 * 3);
  EXPECT_TRUE(fire->activeSelf());
  g.RefreshBurningAreas();
  EXPECT_EQ(cell.fireBurningTurns, 3);
}

TEST(BurningCells, PuttingOutTouchesOnlyTheCellsOwnFire) {
  FireWorld world;
  MapGenerator& g = world.generator();
  world.ClearAround(kSpot);
  g.SetFireBurning(kEast, 4);

  // A cell with no fire: nothing changes.
  g.SetOutFireBurning(kSpot);
  EXPECT_EQ(world.Cell(kSpot).fireBurningTurns, 0);
  EXPECT_EQ(world.Cell(kEast).fireBurningTurns, 4);
  ASSERT_EQ(world.FiresAt(kEast).size(), 1u);
  EXPECT_TRUE(FireWorld::Loops(world.FiresAt(kEast)[0]));

  g.SetOutFireBurning(kEast);
  EXPECT_EQ(world.Cell(kEast).fireBurningTurns, 0);
  EXPECT_FALSE(FireWorld::Loops(world.FiresAt(kEast).at(0)));
  // Turns left on a cell without a fire effect (a loaded game) are not counted down.
  world.Cell(kSpot).fireBurningTurns = 3;
  g.RefreshBurningAreas();
  EXPECT_EQ(world.Cell(kSpot).fireBurningTurns, 3);
}

}  // namespace
}  // namespace fern
