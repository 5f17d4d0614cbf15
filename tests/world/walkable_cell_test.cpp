// The map cell: its predicates by kind, its terrain setters, its resource operations and its two
// timed routines, on cells of a built headless grid.
#include <algorithm>

#include <gtest/gtest.h>

#include "common/engine/sprite_renderer.h"
#include "support/world_fixture.h"

namespace fern {
namespace {

using testing::WorldFixture;

// Takes single cells from a built grid, changes them through a setter or by writing fields, then
// reads back the kind, flags, amounts and what is drawn. The amount in usefullValue changes
// meaning with the cell: wood, stone, iron, fish, or the countdown of an emptied bush. Many cases
// therefore check when it is drawn anew and when it must survive. Drawn amounts and sprites are
// compared with ranges or sprite lists, not single values. The timed cases start a routine on a
// cell and step the game until its result shows.
class CellTest : public ::testing::Test {
 protected:
  // The grid must exist before a test body runs, because Fresh and world.Cell hand out references
  // into it.
  CellTest() { world.BuildCells(0); }

  // An inner cell away from the border, on plain ground.
  WalkableCell& Fresh(HexPoint p = {3, 4}) { return world.Cell(p); }
  MapGenerator& g() { return world.generator(); }
  bool Shown(const WalkableCell& c, CellGroundLayer layer) { return c.GroundLayerObject(layer).activeSelf(); }
  Sprite Overlay(const WalkableCell& c) { return c.GroundLayerRenderer(CellGroundLayer::Overlay).sprite; }
  // Gives the position in treeSprites, or -1 for a sprite that is not there. The tests rely on the
  // list's order: 0-1 for kind 1, 2-3 for kind 2, 4-5 for kind 3, with the matching stumps six
  // places later at 6-11.
  int TreeIndex(Sprite s) {
    auto it = std::find(g().treeSprites.begin(), g().treeSprites.end(), s);
    return it == g().treeSprites.end() ? -1 : static_cast<int>(it - g().treeSprites.begin());
  }

  WorldFixture world;
};

// ------------------------------------------------------------------ predicates

TEST_F(CellTest, PredicatesByKind) {
  struct Row {
    int kind;
    bool normal, a, b, c, high, bush, stone, iron, ancient, ruin, tree, choppable, riverBlocked;
  };
  // The last three columns narrow step by step: kinds 1 to 4 have a tree, 1 to 3 have one that can
  // be chopped, and 1 and 2 refuse a river. Kind 10 matches no column.
  const Row rows[] = {
      // kind nrm  A      B      C      high   bush   stone  iron   anc    ruin   tree   chop   river-refused
      {0, true, false, false, false, false, false, false, false, false, false, false, false, false},
      {1, false, true, false, false, false, false, false, false, false, false, true, true, true},
      {2, false, false, true, false, false, false, false, false, false, false, true, true, true},
      {3, false, false, false, true, false, false, false, false, false, false, true, true, false},
      {4, false, false, false, false, true, false, false, false, false, false, true, false, false},
      {5, false, false, false, false, false, true, false, false, false, false, false, false, false},
      {6, false, false, false, false, false, false, true, false, false, false, false, false, false},
      {7, false, false, false, false, false, false, false, false, true, false, false, false, false},
      {8, false, false, false, false, false, false, false, true, false, false, false, false, false},
      {9, false, false, false, false, false, false, false, false, false, true, false, false, false},
      {10, false, false, false, false, false, false, false, false, false, false, false, false, false},
  };
  WalkableCell& cell = Fresh();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.kind);
    // The kind is written straight to the field, with no setter between, so the answers below can
    // come from typeOfTile alone.
    cell.typeOfTile = r.kind;
    EXPECT_EQ(cell.isNormalGround(), r.normal);
    EXPECT_EQ(cell.IsForestTypeA(), r.a);
    EXPECT_EQ(cell.IsForestTypeB(), r.b);
    EXPECT_EQ(cell.IsForestTypeC(), r.c);
    EXPECT_EQ(cell.IsHighVegetation(), r.high);
    EXPECT_EQ(cell.IsFruitBushes(), r.bush);
    EXPECT_EQ(cell.IsStoneMine(), r.stone);
    EXPECT_EQ(cell.IsIronVein(), r.iron);
    EXPECT_EQ(cell.IsAncientForest(), r.ancient);
    EXPECT_EQ(cell.IsAbandonedRuin(), r.ruin);
    EXPECT_EQ(cell.HasTree(), r.tree);
    EXPECT_EQ(cell.HasChoppableTree(), r.choppable);
    EXPECT_EQ(cell.HasTreeWereRiverCanPass(), r.riverBlocked);
    // Normal terrain holds for all the kinds in the table; it is IsWalkable that turns it off
    // after the loop.
    EXPECT_TRUE(cell.isNormalTerrain());
    EXPECT_TRUE(cell.isNormalTerrainCanBeElevated());
  }
  cell.IsWalkable = false;
  EXPECT_FALSE(cell.isNormalTerrain());
  EXPECT_FALSE(cell.isNormalTerrainCanBeElevated());
}

TEST_F(CellTest, WalkabilityRule) {
  // A cell is accessible when it is not occupied and is either no river or a river with a ford. A
  // ford does not help an occupied cell {true, true, true} and changes nothing on dry ground
  // {false, false, true}.
  struct Row { bool occupied, river, ford; bool accessible; };
  const Row rows[] = {{false, false, false, true}, {true, false, false, false}, {false, true, false, false},
                      {false, true, true, true},   {true, true, true, false},   {false, false, true, true}};
  WalkableCell& cell = Fresh();
  for (const Row& r : rows) {
    cell.IsOcupied = r.occupied;
    cell.IsRiver = r.river;
    cell.IsRiverPassage = r.ford;
    EXPECT_EQ(g().IsCellAccessible(cell), r.accessible) << r.occupied << r.river << r.ford;
  }
  // Forests, stones, bushes and buildings do not block; IsWalkable is not read.
  cell.IsOcupied = cell.IsRiver = cell.IsRiverPassage = false;
  cell.SetForestTypeB();
  cell.HasLocation = true;
  cell.IsStone = true;
  cell.IsWalkable = false;
  EXPECT_TRUE(g().IsCellAccessible(cell));
}

// ------------------------------------------------------------------ setters

TEST_F(CellTest, ForestsPickTheirPairPlaceBothTreesAndDrawTheirWood) {
  // The member pointer lets one loop body check the three forests. firstSprite is the lower index
  // of the forest's pair in treeSprites, and both wood bounds are inclusive.
  struct Row { void (WalkableCell::*set)(); int kind, firstSprite, minWood, maxWood; };
  const Row rows[] = {{&WalkableCell::SetForestTypeA, 1, 0, 100, 149},
                      {&WalkableCell::SetForestTypeB, 2, 2, 140, 199},
                      {&WalkableCell::SetForestTypeC, 3, 4, 140, 199}};
  // The count runs on across the rows, so the 3 * 20 = 60 passes use cells 100 to 159 and no
  // forest is laid over an earlier one.
  int n = 0;
  for (const Row& r : rows) {
    for (int repeat = 0; repeat < 20; ++repeat) {
      WalkableCell& cell = world.Cell(100 + n++);
      // Vegetation goes on first, so that the hidden Overlay checked below is the work of the
      // forest setter.
      cell.SetVegetation(true);
      (cell.*r.set)();
      SCOPED_TRACE(r.kind);
      ASSERT_EQ(cell.typeOfTile, r.kind);
      ASSERT_FALSE(Shown(cell, CellGroundLayer::Overlay));
      ASSERT_TRUE(cell.trees->activeSelf());
      // The front tree is one sorting step above the back tree, and both count from the cell's own
      // myLayerOrder, so the front one is drawn over the back one.
      ASSERT_EQ(cell.BackTreeRenderer().sortingOrder, cell.myLayerOrder + 3);
      ASSERT_EQ(cell.FrontTreeRenderer().sortingOrder, cell.myLayerOrder + 4);
      for (SpriteRenderer* tree : {&cell.BackTreeRenderer(), &cell.FrontTreeRenderer()}) {
        const int k = TreeIndex(tree->sprite);
        ASSERT_TRUE(k == r.firstSprite || k == r.firstSprite + 1) << k;
      }
      const Vec3 back = cell.BackTree().localPosition();
      const Vec3 front = cell.FrontTree().localPosition();
      ASSERT_EQ(back.y, 34.5f);
      ASSERT_EQ(front.y, 0.6f);
      ASSERT_TRUE(back.x >= -22 && back.x <= 21 && front.x >= -22 && front.x <= 21);
      ASSERT_GE(cell.usefullValue, r.minWood);
      ASSERT_LE(cell.usefullValue, r.maxWood);
    }
  }
}

TEST_F(CellTest, ResetValuesClearsTheTerrainButKeepsTheRiverLookFishAndOccupancy) {
  WalkableCell& cell = Fresh();
  cell.SetDirtyTerrain();
  cell.SetRiver();
  cell.HasFish = true;
  cell.usefullValue = 300;
  cell.FishMarker().SetActive(true);
  cell.IsOcupied = true;
  cell.HasLocation = true;
  cell.IsRiverPassage = true;
  cell.IsRoad = true;
  cell.road->SetActive(true);
  cell.ResetValues();
  EXPECT_FALSE(cell.IsRiver);
  EXPECT_FALSE(cell.IsRiverPassage);
  EXPECT_FALSE(cell.HasLocation);
  EXPECT_FALSE(cell.IsRoad);
  EXPECT_FALSE(cell.road->activeSelf());
  // The reset clears the IsRiver flag but leaves the river layer showing, so the flag alone does
  // not tell what is drawn. Code that calls ResetValues cannot count on the cell looking like
  // plain ground.
  EXPECT_TRUE(Shown(cell, CellGroundLayer::River));
  EXPECT_TRUE(cell.FishMarker().activeSelf());
  EXPECT_TRUE(cell.HasFish);
  EXPECT_EQ(cell.usefullValue, 300);
  EXPECT_TRUE(cell.IsOcupied);
  EXPECT_TRUE(cell.IsDirty);
}

TEST_F(CellTest, RiverOverAForestOrHighVegetationLeavesPlainRiverGround) {
  WalkableCell& forest = world.Cell(200);
  forest.SetForestTypeC();
  // The deformation is added so that the test also covers this layer: the river has to hide it
  // along with the trees.
  forest.SetGroundDeformation(true);
  forest.SetRiver();
  EXPECT_TRUE(forest.IsRiver);
  EXPECT_EQ(forest.typeOfTile, 0);
  EXPECT_FALSE(forest.trees->activeSelf());
  EXPECT_FALSE(Shown(forest, CellGroundLayer::Deformation));
  EXPECT_TRUE(Shown(forest, CellGroundLayer::River));

  WalkableCell& high = world.Cell(201);
  high.SetHighVegetation();
  high.SetRiver();
  EXPECT_EQ(high.typeOfTile, 0);
  EXPECT_FALSE(Shown(high, CellGroundLayer::Overlay));
}

TEST_F(CellTest, StoneIronRuinAndBushLooks) {
  WalkableCell& stone = world.Cell(300);
  // Stone is laid over a forest to cover the change from kind 1 to 6. The trees have to be hidden,
  // since the stone uses the same sorting step as the back tree, myLayerOrder + 3.
  stone.SetForestTypeA();
  stone.SetStone();
  EXPECT_TRUE(stone.IsStone);
  EXPECT_EQ(stone.typeOfTile, 6);
  EXPECT_FALSE(stone.trees->activeSelf());
  EXPECT_TRUE(stone.stone->activeSelf());
  EXPECT_EQ(stone.StoneRenderer().sortingOrder, stone.myLayerOrder + 3);
  EXPECT_NE(std::find(g().stoneSprites.begin(), g().stoneSprites.end(), stone.StoneRenderer().sprite), g().stoneSprites.end());
  EXPECT_GE(stone.usefullValue, 670);
  EXPECT_LE(stone.usefullValue, 949);

  // An iron vein resets nothing: the deformation overlay stays.
  WalkableCell& iron = world.Cell(301);
  iron.SetGroundDeformation(true);
  iron.SetIronVein();
  EXPECT_EQ(iron.typeOfTile, 8);
  EXPECT_TRUE(Shown(iron, CellGroundLayer::Deformation));
  EXPECT_EQ(Overlay(iron), g().ironVeinSprites[0]);
  EXPECT_GE(iron.usefullValue, 400);
  EXPECT_LE(iron.usefullValue, 599);

  WalkableCell& ruin = world.Cell(302);
  // HasLocation is set beforehand to show that the ruin setter clears it. The ruin has no renderer
  // of its own here: its sprite goes on the stone renderer.
  ruin.HasLocation = true;
  ruin.SetAbandonedRuin();
  EXPECT_EQ(ruin.typeOfTile, 9);
  EXPECT_EQ(ruin.usefullValue, 20);
  EXPECT_FALSE(ruin.HasLocation);
  EXPECT_EQ(ruin.StoneRenderer().sprite, g().abandonedRuinSprites[0]);

  WalkableCell& bush = world.Cell(303);
  bush.SetFruitBushes();
  EXPECT_EQ(bush.typeOfTile, 5);
  // On a bush usefullValue is the countdown to new fruit, so 0 means ripe. The fruit itself is in
  // foodToGather, and sprite 1 is the ripe look, sprite 0 the emptied one.
  EXPECT_EQ(bush.usefullValue, 0);
  EXPECT_GE(bush.foodToGather, 40);
  EXPECT_LE(bush.foodToGather, 60);
  EXPECT_EQ(Overlay(bush), g().bushesSprites[1]);
  bush.RemoveHighVegetation();  // clearing a bush leaves plain ground
  EXPECT_EQ(bush.typeOfTile, 0);
  EXPECT_FALSE(Shown(bush, CellGroundLayer::Overlay));

  WalkableCell& high = world.Cell(304);
  high.SetHighVegetation();
  EXPECT_EQ(high.typeOfTile, 4);
  EXPECT_TRUE(Shown(high, CellGroundLayer::Overlay));
  EXPECT_NE(std::find(g().highVegetationSprites.begin(), g().highVegetationSprites.end(), Overlay(high)),
            g().highVegetationSprites.end());

  WalkableCell& dirty = world.Cell(305);
  dirty.SetDirtyTerrain();
  EXPECT_TRUE(dirty.IsDirty);
  EXPECT_NE(std::find(g().dirtyGroundSprites.begin(), g().dirtyGroundSprites.end(),
                      dirty.GroundLayerRenderer(CellGroundLayer::BaseGround).sprite),
            g().dirtyGroundSprites.end());

  WalkableCell& burnt = world.Cell(306);
  burnt.SetForestTypeA();
  // This leaves no stumps, unlike felling, which turns the kind to 7 and keeps the tree objects
  // showing.
  burnt.SetForestOut();
  EXPECT_EQ(burnt.typeOfTile, 0);
  EXPECT_FALSE(burnt.trees->activeSelf());
}

TEST_F(CellTest, LoadSettersRedrawTheLookAndKeepTheRestoredAmounts) {
  WalkableCell& bush = world.Cell(400);
  // The restored countdown decides the look, so it must be in place before the setter runs: 12
  // gives the emptied sprite 0, and 0 on the next bush gives the ripe sprite 1.
  bush.usefullValue = 12;  // regrowing
  bush.foodToGather = 0;
  bush.SetFruitBushFromLoad();
  EXPECT_EQ(bush.typeOfTile, 5);
  EXPECT_EQ(Overlay(bush), g().bushesSprites[0]);
  EXPECT_EQ(bush.usefullValue, 12);
  WalkableCell& ripe = world.Cell(401);
  ripe.usefullValue = 0;
  ripe.SetFruitBushFromLoad();
  EXPECT_EQ(Overlay(ripe), g().bushesSprites[1]);

  WalkableCell& stone = world.Cell(402);
  // SetStone would draw at least 670, so an unchanged 77 shows that loading makes no new draw. The
  // 5 on the iron vein works the same way against its minimum of 400, and the 3 on the ruin
  // against 20.
  stone.usefullValue = 77;
  stone.IsStone = false;  // as restored: the load setter does not touch it
  stone.SetStoneFromLoad();
  EXPECT_EQ(stone.typeOfTile, 6);
  EXPECT_EQ(stone.usefullValue, 77);
  EXPECT_FALSE(stone.IsStone);
  EXPECT_TRUE(stone.stone->activeSelf());

  WalkableCell& iron = world.Cell(403);
  iron.usefullValue = 5;
  iron.SetIronVeinFromLoad();
  EXPECT_EQ(iron.typeOfTile, 8);
  EXPECT_EQ(iron.usefullValue, 5);

  WalkableCell& ruin = world.Cell(404);
  ruin.usefullValue = 3;
  ruin.SetAbandonedRuinFromLoad();
  EXPECT_EQ(ruin.typeOfTile, 9);
  EXPECT_EQ(ruin.usefullValue, 3);

  WalkableCell& felled = world.Cell(405);
  felled.typeOfTile = 7;
  // An amount below zero can occur, since felling may take more than is left. Loading keeps it as
  // it is.
  felled.usefullValue = -4;
  felled.LoadAncientTrees();
  EXPECT_TRUE(felled.trees->activeSelf());
  EXPECT_EQ(felled.typeOfTile, 7);
  EXPECT_EQ(felled.usefullValue, -4);
  for (SpriteRenderer* tree : {&felled.BackTreeRenderer(), &felled.FrontTreeRenderer()}) {
    const int k = TreeIndex(tree->sprite);
    // Kind 7 does not record which forest stood here, so a stump from any of the three pairs is
    // accepted.
    EXPECT_TRUE(k >= 6 && k <= 11) << k;
  }
  EXPECT_EQ(felled.BackTreeRenderer().sortingOrder, felled.myLayerOrder + 3);
  EXPECT_EQ(felled.FrontTreeRenderer().sortingOrder, felled.myLayerOrder + 4);
}

// ------------------------------------------------------------------ resources

TEST_F(CellTest, FellingTurnsEachTreeIntoItsStump) {
  WalkableCell& cell = Fresh();
  cell.SetForestTypeB();
  // The indexes are kept from before the felling because each stump is found from its own tree: a
  // back tree at 2 becomes 8, a front tree at 3 becomes 9.
  const int backTree = TreeIndex(cell.BackTreeRenderer().sprite);
  const int frontTree = TreeIndex(cell.FrontTreeRenderer().sprite);
  const int wood = cell.usefullValue;
  // With 150 wood, cutting 149 leaves 1 and the forest stands as kind 2. The last 1 brings it to 0
  // and the kind to 7, so the change comes at zero and not below it.
  cell.IncreaseWoodCuttingHere(wood - 1);
  EXPECT_EQ(cell.typeOfTile, 2);
  EXPECT_EQ(cell.usefullValue, 1);
  cell.IncreaseWoodCuttingHere(1);  // exactly what is left
  EXPECT_EQ(cell.typeOfTile, 7);
  EXPECT_EQ(cell.usefullValue, 0);
  EXPECT_EQ(TreeIndex(cell.BackTreeRenderer().sprite), backTree + 6);
  EXPECT_EQ(TreeIndex(cell.FrontTreeRenderer().sprite), frontTree + 6);
  EXPECT_TRUE(cell.trees->activeSelf());

  // Felling again when the trees are already stumps changes no sprite; the remainder goes negative.
  const Sprite back = cell.BackTreeRenderer().sprite;
  // A second shift by 6 would move a stump from 8 to 14, past the stump range of 6 to 11, so the
  // sprite must stay while the amount goes from 0 to -5.
  cell.IncreaseWoodCuttingHere(5);
  EXPECT_EQ(cell.BackTreeRenderer().sprite, back);
  EXPECT_EQ(cell.usefullValue, -5);
}

TEST_F(CellTest, MiningOutStoneAndIronLeavesGround) {
  WalkableCell& stone = world.Cell(500);
  stone.SetStone();
  // Taking exactly the drawn amount reaches 0, which already counts as used up. The iron below is
  // overdrawn by 3 and keeps -3: the remainder is not held at zero.
  stone.IncreaseMiningHere(stone.usefullValue);
  EXPECT_EQ(stone.typeOfTile, 0);
  EXPECT_FALSE(stone.IsStone);
  EXPECT_FALSE(stone.stone->activeSelf());
  EXPECT_EQ(stone.usefullValue, 0);

  WalkableCell& iron = world.Cell(501);
  iron.SetIronVein();
  iron.IncreaseMiningHere(iron.usefullValue + 3);
  EXPECT_EQ(iron.typeOfTile, 0);
  EXPECT_FALSE(Shown(iron, CellGroundLayer::Overlay));
  EXPECT_EQ(iron.usefullValue, -3);

  WalkableCell& forest = world.Cell(502);
  forest.SetForestTypeA();
  const int wood = forest.usefullValue;
  forest.IncreaseMiningHere(wood + 10);  // the kind is the caller's business: only the amount drops
  EXPECT_EQ(forest.typeOfTile, 1);
  EXPECT_EQ(forest.usefullValue, -10);
  EXPECT_TRUE(forest.trees->activeSelf());
}

TEST_F(CellTest, FishingOutTheLastFishLeavesARiverWithoutFish) {
  WalkableCell& cell = Fresh();
  cell.SetRiver();
  // The fish are put in by hand, with flag, marker and amount together, which avoids the wait of
  // SetRiverFish.
  cell.HasFish = true;
  cell.FishMarker().SetActive(true);
  cell.usefullValue = 40;
  cell.CollectFish(15);
  EXPECT_EQ(cell.usefullValue, 25);
  EXPECT_TRUE(cell.HasFish);
  cell.CollectFish(25);
  EXPECT_EQ(cell.usefullValue, 0);
  EXPECT_FALSE(cell.HasFish);
  EXPECT_FALSE(cell.FishMarker().activeSelf());
  EXPECT_TRUE(cell.IsRiver);
}

TEST_F(CellTest, GatheringFruit) {
  // The return value is the smaller of the request and the fruit there, so asking 100 of 50 gives
  // 50. A row marked emptied also expects a new countdown.
  struct Row { int food, request, returned, foodAfter; bool emptied; };
  const Row rows[] = {
      {50, 20, 20, 30, false},  // part of it
      {50, 50, 50, 0, true},    // exactly all: the countdown starts
      {50, 100, 50, 0, true},   // more than there is
      {50, 0, 0, 50, false},    // nothing asked of a full bush
      {0, 0, 0, 0, true},       // a ripe bush with no fruit starts its countdown on any request
  };
  int n = 600;
  for (const Row& r : rows) {
    WalkableCell& cell = world.Cell(n++);
    cell.SetFruitBushes();
    cell.foodToGather = r.food;
    SCOPED_TRACE(r.request);
    EXPECT_EQ(cell.GatherFruit(r.request), r.returned);
    EXPECT_EQ(cell.foodToGather, r.foodAfter);
    if (r.emptied) {
      // Countdown and sprite have to change together: 130 to 169 goes with sprite 0, and 0 with
      // sprite 1. SetFruitBushFromLoad later picks the sprite from the countdown, so a mismatch
      // would change the look on loading.
      EXPECT_GE(cell.usefullValue, 130);
      EXPECT_LE(cell.usefullValue, 169);
      EXPECT_EQ(Overlay(cell), g().bushesSprites[0]);
    } else {
      EXPECT_EQ(cell.usefullValue, 0);
      EXPECT_EQ(Overlay(cell), g().bushesSprites[1]);
    }
  }
}

TEST_F(CellTest, FruitRegrowsOneStepPerTurn) {
  struct Row { int countdown, after; bool ripens; };
  // Fruit comes at the step from 1 to 0. A countdown already at 0 or below is left alone;
  // otherwise a ripe bush would get new fruit or run into negative numbers on later turns.
  const Row rows[] = {{1, 0, true}, {2, 1, false}, {0, 0, false}, {-3, -3, false}};
  int n = 700;
  for (const Row& r : rows) {
    WalkableCell& cell = world.Cell(n++);
    cell.SetFruitBushes();
    // A bush holds at most 60, so a request of 100 empties it whatever was drawn. The call also
    // draws a countdown, which is why the row's value is written after it.
    cell.GatherFruit(100);
    cell.usefullValue = r.countdown;
    cell.foodToGather = 0;
    cell.RefreshFruitBush();
    SCOPED_TRACE(r.countdown);
    EXPECT_EQ(cell.usefullValue, r.after);
    if (r.ripens) {
      EXPECT_EQ(Overlay(cell), g().bushesSprites[1]);
      EXPECT_GE(cell.foodToGather, 40);
      EXPECT_LE(cell.foodToGather, 60);
    } else {
      EXPECT_EQ(cell.foodToGather, 0);
    }
  }
  // Emptied with countdown N, the bush is ripe at the N-th new turn after.
  WalkableCell& cell = world.Cell(710);
  cell.SetFruitBushes();
  cell.GatherFruit(100);
  const int countdown = cell.usefullValue;
  // Starting at 1 makes this countdown - 1 steps: from 130, 129 calls leave 1 and no fruit, and
  // the call after the loop ripens the bush.
  for (int turn = 1; turn < countdown; ++turn) cell.RefreshFruitBush();
  EXPECT_EQ(cell.foodToGather, 0);
  cell.RefreshFruitBush();
  EXPECT_GT(cell.foodToGather, 0);
}

TEST_F(CellTest, TheWorldRefreshesOnlyCellsThatAreStillBushes) {
  WalkableCell& bush = world.Cell(800);
  WalkableCell& river = world.Cell(801);
  WalkableCell& cleared = world.Cell(802);
  for (WalkableCell* c : {&bush, &river, &cleared}) {
    c->SetFruitBushes();
    c->GatherFruit(100);
    c->usefullValue = 5;
    g().listofFruitBushes.push_back(c);
  }
  river.SetRiver();  // a river laid over a bush: its amount is now a fish amount
  river.usefullValue = 300;
  cleared.RemoveHighVegetation();
  // The refresh has to look at what the cell is now. Counting down blindly would take the river's
  // fish from 300 to 299 and the cleared cell from 5 to 4.
  g().RefreshFruitBushes();
  EXPECT_EQ(bush.usefullValue, 4);
  EXPECT_EQ(river.usefullValue, 300);
  EXPECT_EQ(cleared.usefullValue, 5);
}

// ------------------------------------------------------------------ timed routines

TEST_F(CellTest, FishAppearAfterTheirWaitWithANewAmount) {
  WalkableCell& cell = Fresh();
  cell.SetRiver();
  cell.usefullValue = 0;
  cell.SetRiverFish();
  EXPECT_FALSE(cell.HasFish);  // nothing is seen before the wait ends
  EXPECT_FALSE(cell.FishMarker().activeSelf());
  // The lambda captures by reference, so it sees the cell as it changes. The bound of 3 * 45 + 2 =
  // 137 keeps a routine that does not finish from hanging the test.
  ASSERT_TRUE(world.game().RunUntil([&] { return cell.HasFish; }, 3 * 45 + 2));
  EXPECT_TRUE(cell.FishMarker().activeSelf());
  EXPECT_GE(cell.usefullValue, 250);
  EXPECT_LE(cell.usefullValue, 499);

  WalkableCell& loaded = world.Cell(901);
  loaded.SetRiver();
  // 123 lies outside the 250 to 499 of a new draw, so finding it after the wait shows that the
  // restored amount was kept.
  loaded.usefullValue = 123;
  loaded.SetFishFromLoad();
  ASSERT_TRUE(world.game().RunUntil([&] { return loaded.HasFish; }, 3 * 45 + 2));
  EXPECT_EQ(loaded.usefullValue, 123);
}

TEST_F(CellTest, FishWaitRealTimeWhileTheGameClockStandsStill) {
  // The scale goes to 0 before either routine starts, so neither gets any game time. A wait on the
  // scaled clock would run into the bound and fail.
  world.engine().SetTimeScale(0);
  WalkableCell& fresh = Fresh();
  WalkableCell& loaded = world.Cell(901);
  fresh.SetRiver();
  loaded.SetRiver();
  fresh.SetRiverFish();
  loaded.SetFishFromLoad();
  ASSERT_TRUE(world.game().RunUntil([&] { return fresh.HasFish && loaded.HasFish; }, 3 * 45 + 2));
  EXPECT_TRUE(fresh.FishMarker().activeSelf());
  EXPECT_TRUE(loaded.FishMarker().activeSelf());
}

TEST_F(CellTest, NoisePulseRisesFadesAndHides) {
  WalkableCell& cell = Fresh();
  cell.SetWasHeardFromNoise();
  EXPECT_TRUE(cell.noiseGroundEffect->activeSelf());
  // The pulse starts active but fully transparent; the alpha does the rising and fading.
  EXPECT_EQ(cell.NoiseRenderer().color, (Color{1, 0, 0, 0}));
  world.game().AdvanceFrames(23);  // just past 0.5 s: at its peak
  // The frame falls slightly after the peak, not on it, hence the tolerance of 0.02 around 0.3.
  EXPECT_NEAR(cell.NoiseRenderer().color.a, 0.3f, 0.02f);
  EXPECT_TRUE(cell.noiseGroundEffect->activeSelf());
  // 23 + 30 = 53 frames in all, enough to take the pulse past its end.
  world.game().AdvanceFrames(30);
  EXPECT_FALSE(cell.noiseGroundEffect->activeSelf());
  EXPECT_EQ(cell.NoiseRenderer().color, (Color{1, 0, 0, 0}));
}

TEST_F(CellTest, ForestTransparencyTweensBothTrees) {
  WalkableCell& cell = Fresh();
  cell.SetForestTypeA();
  cell.SetForestTransparency(0.5f);
  // The alpha moves over several frames, so it is read once the tween has had time to reach its
  // target.
  world.game().AdvanceFrames(10);
  EXPECT_FLOAT_EQ(cell.BackTreeRenderer().color.a, 0.5f);
  EXPECT_FLOAT_EQ(cell.FrontTreeRenderer().color.a, 0.5f);
  cell.SetForestTransparency(1.0f);
  world.game().AdvanceFrames(10);
  EXPECT_FLOAT_EQ(cell.BackTreeRenderer().color.a, 1.0f);
}

}  // namespace
}  // namespace fern
