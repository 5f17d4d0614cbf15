// Line of sight and fog on a whole seeded new game: what the camp and the first group see after
// the build, the sight radius by day, by night and with the sight perks, trees blocking the line,
// the tint and the cloud of every cell read back from the renderers, non-player groups shown and
// hidden with sight, the clouds' fade on the headless clock, and the reveal-all command.
//
// The controlled cases clear a patch of open ground far from the camp (no tree, river, fish or
// site) and place viewers and trees on it, so every expected set is written out.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "common/hex/hex_line.h"
#include "groups/character_object.h"
#include "groups/dinosaur_kind.h"
#include "interface/game_manager.h"
#include "settlement/abandoned_location.h"
#include "settlement/location.h"
#include "support/play_scene.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using Control = CharacterObject::TypeOfCharacterObject;
using PointSet = std::set<HexPoint>;

constexpr HexPoint kPatch{0, -12};  // 12 cells from the camp, far from the border of every size
constexpr int kPatchRadius = 8;

PointSet AsSet(const HexPointList& points) { return PointSet(points.begin(), points.end()); }

PointSet Disc(HexPoint centre, int radius) {
  PointSet out;
  for (int y = -radius; y <= radius; ++y)
    for (int x = -radius; x <= radius; ++x)
      if (Distance(HexPoint{x, y}, HexPoint{0, 0}) <= radius) out.insert(HexPoint{centre.x + x, centre.y + y});
  return out;
}

HexPoint Offset(HexPoint p, int dx, int dy) { return {p.x + dx, p.y + dy}; }

bool InSight(const WalkableCell& cell) { return cell.GroundLayerRenderer(CellGroundLayer::BaseGround).color.r > 0.6f; }

class LineOfSight : public ::testing::Test {
 protected:
  void SetUp() override { play.StartNewGame(MapSize::Small); }

  MapGenerator& g() { return play.generator(); }
  WalkableCell& Cell(HexPoint p) { return *g().CellAt(p); }

  // Open ground around kPatch: no tree, bush, stone, river or fish.
  void ClearPatch() {
    for (HexPoint p : Disc(kPatch, kPatchRadius)) {
      WalkableCell& cell = Cell(p);
      cell.typeOfTile = Code(CellTileType::NormalGround);
      cell.IsRiver = false;
      cell.HasFish = false;
      cell.usefullValue = 0;
    }
    // Sites of the map move out of the patch; tests place the ones they need.
    for (AbandonedLocation* site : g().listofAbandonedLocations)
      if (Distance(site->myPoint, kPatch) <= kPatchRadius) site->myPoint = {0, 20};
  }

  CharacterObject& Recruit(HexPoint p) {
    g().InsertCharacterRecruited(p, 0);
    return *g().GetPlayerCharacterIn(p);
  }

  CharacterObject& Dinosaur(HexPoint p) {
    CharacterObject& dino = *g().CreateCharacterGroupOrReUseAndReturn();
    dino.CreateDinosaur(Code(DinosaurKind::Herbivore1Explorer), false);
    dino.isCharacterGroupActive = true;
    dino.myPoint = p;
    return dino;
  }

  Location& PlayerLocation(HexPoint p, LocationKind kind) {
    SceneObject& object = play.engine().Instantiate(*g().locationPrefab);
    object.SetActive(true);
    Location& location = *object.GetComponent<Location>();
    location.myPoint = p;
    location.typeOfTile = Code(kind);
    g().listOfLocations.push_back(&location);
    g().listOfPlayerLocations.push_back(&location);
    return location;
  }

  testing::PlayScene play{5};
};

// ---- the first sight of a new map

// What the camp and the first group see, by the rule written out here: within the radius, and
// adjacent or with no tree on the line after the viewer's cell.
PointSet Expected(MapGenerator& g, HexPoint viewer, int radius) {
  PointSet out;
  for (HexPoint p : Disc(viewer, radius)) {
    if (g.CellAt(p) == nullptr) continue;
    bool clear = true;
    const HexPointList line = HexLine(viewer, p);
    for (std::size_t i = 1; i < line.size(); ++i) clear = clear && !g.CellAt(line[i])->HasTree();
    if (clear || Distance(viewer, p) <= 1) out.insert(p);
  }
  return out;
}

TEST(LineOfSightOfANewMap, TheCampAndTheFirstGroupSeeTheirCellsAndEverythingElseIsTintedUnderFog) {
  for (MapSize size : {MapSize::Small, MapSize::Standard, MapSize::Large}) {
    for (std::uint64_t seed : {2u, 9u}) {
      SCOPED_TRACE("size " + std::to_string(Code(size)) + " seed " + std::to_string(seed));
      testing::PlayScene play(seed);
      play.StartNewGame(size);
      MapGenerator& g = play.generator();
      const CharacterObject& first = *g.listOfCharacterGroups.front();
      const Location& cave = *g.listOfPlayerLocations.front();

      const PointSet groupSees = Expected(g, {-1, 0}, 3);  // turn 1 is day: 2 + 1
      const PointSet caveSees = Disc({0, 0}, 1);
      EXPECT_EQ(AsSet(first.pointsWithVisibility), groupSees);
      EXPECT_EQ(AsSet(cave.pointsWithVisibility), caveSees);
      PointSet all = groupSees;
      all.insert(caveSees.begin(), caveSees.end());
      EXPECT_EQ(AsSet(g.visiblePoints), all);
      EXPECT_EQ(g.visiblePoints.size(), all.size()) << "each point once";

      for (int n = 0; n < g.CellCount(); ++n) {
        const WalkableCell& cell = *g.CellNumbered(n);
        const bool seen = all.contains(cell.myPoint);
        ASSERT_EQ(InSight(cell), seen) << n;
        ASSERT_EQ(cell.wasTileDiscovered, seen) << n;
        ASSERT_TRUE(cell.fogHex->activeSelf()) << "the seen clouds are still fading";
        if (!seen) {
          const Color out = g.outOfSightValue;
          for (int layer = 0; layer < kCellGroundLayerCount; ++layer)
            ASSERT_EQ(cell.GroundLayerRenderer(static_cast<CellGroundLayer>(layer)).color, out);
          ASSERT_EQ(cell.BackTreeRenderer().color, out);
          ASSERT_EQ(cell.FrontTreeRenderer().color, out);
          ASSERT_EQ(cell.RoadRenderer().color, out);
          ASSERT_EQ(cell.StoneRenderer().color, out);
        }
      }
      // The trees on the group's own cell are half transparent, elsewhere opaque.
      EXPECT_EQ(g.CellAt({-1, 0})->FrontTreeRenderer().color, (Color{1, 1, 1, 0.5f}));
      EXPECT_EQ(g.CellAt({0, 0})->FrontTreeRenderer().color, Color::White());

      // Dinosaurs start on the border, out of sight.
      for (const CharacterObject* group : g.listOfCharacterGroups) {
        if (group->typeOfCharacterControl != Control::dinosaur) continue;
        EXPECT_FALSE(group->IsDinoVisible());
      }

      // 0.67 s later the clouds of the seen cells are gone and every other cloud is up.
      play.AdvanceFrames(30);
      for (int n = 0; n < g.CellCount(); ++n) {
        const WalkableCell& cell = *g.CellNumbered(n);
        ASSERT_EQ(cell.fogHex->activeSelf(), !all.contains(cell.myPoint)) << n;
      }
    }
  }
}

// ---- the sight radius

struct RadiusCase {
  const char* name;
  int turn;
  bool dayNightCycle;
  std::vector<int> perks;
  int radius;
};

class SightRadius : public LineOfSight, public ::testing::WithParamInterface<RadiusCase> {};

TEST_P(SightRadius, OnOpenGroundAGroupSeesEveryCellWithinItsRadius) {
  const RadiusCase c = GetParam();
  ClearPatch();
  play.manager().dayNightCycle = c.dayNightCycle;
  g().turnCounter = c.turn;
  CharacterObject& group = Recruit(kPatch);
  group.GetPerkList() = c.perks;
  g().SetLineOfSightForThisCharacter(&group);
  EXPECT_EQ(group.GetPlayerLineOfSight(), c.radius);
  EXPECT_EQ(AsSet(group.pointsWithVisibility), Disc(kPatch, c.radius));
  EXPECT_EQ(group.pointsWithVisibility.front(), kPatch) << "the search lists the viewer's own cell first";
  for (HexPoint p : Disc(kPatch, c.radius + 1)) EXPECT_EQ(InSight(Cell(p)), Distance(p, kPatch) <= c.radius);
}

INSTANTIATE_TEST_SUITE_P(
    DayNightAndPerks, SightRadius,
    ::testing::Values(RadiusCase{"day", 1, true, {}, 3}, RadiusCase{"lastDayTurn", 42, true, {}, 3},
                      RadiusCase{"firstNight", 43, true, {}, 2}, RadiusCase{"lateNight", 59, true, {}, 2},
                      RadiusCase{"dawn", 60, true, {}, 3}, RadiusCase{"cycleOff", 43, false, {}, 3},
                      RadiusCase{"dayPerk8", 1, true, {8}, 4}, RadiusCase{"dayPerk9", 1, true, {9}, 4},
                      RadiusCase{"dayBoth", 1, true, {8, 9}, 5}, RadiusCase{"nightBoth", 43, true, {9, 8}, 4},
                      RadiusCase{"twiceCountsOnce", 1, true, {8, 8}, 4}, RadiusCase{"otherPerks", 1, true, {3, 5}, 3}),
    [](const ::testing::TestParamInfo<RadiusCase>& info) { return std::string(info.param.name); });

// ---- blocking and the line

struct BlockCase {
  const char* name;
  std::vector<HexPoint> trees;  // offsets from the viewer
  CellTileType kind;
  std::vector<HexPoint> unseen;  // offsets within radius 3 that stay out of sight
};

class TreeLine : public LineOfSight, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(TreeLine, TreesHideThemselvesAndWhatLiesBehindThemButNeverAnAdjacentCell) {
  const BlockCase c = GetParam();
  ClearPatch();
  for (HexPoint t : c.trees) Cell(Offset(kPatch, t.x, t.y)).typeOfTile = Code(c.kind);
  CharacterObject& group = Recruit(kPatch);
  PointSet expected = Disc(kPatch, 3);
  for (HexPoint u : c.unseen) expected.erase(Offset(kPatch, u.x, u.y));
  EXPECT_EQ(AsSet(group.pointsWithVisibility), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Trees, TreeLine,
    ::testing::Values(
        // An adjacent forest is seen; its shadow (the grid line's ties fall on the tree) is not.
        BlockCase{"adjacentForestA", {{1, 0}}, CellTileType::ForestTypeA, {{2, -1}, {3, -1}, {2, 0}, {3, 0}, {1, 1}, {2, 1}}},
        BlockCase{"adjacentHighVegetation", {{1, 0}}, CellTileType::HighVegetation,
                  {{2, -1}, {3, -1}, {2, 0}, {3, 0}, {1, 1}, {2, 1}}},
        // A tree two cells away hides itself and the cell behind it.
        BlockCase{"forestBTwoAway", {{2, 0}}, CellTileType::ForestTypeB, {{2, 0}, {3, 0}}},
        BlockCase{"forestCAtTheEdge", {{0, 3}}, CellTileType::ForestTypeC, {{0, 3}}},
        // The viewer's own cell never blocks; bushes and stones never block.
        BlockCase{"ownCellForest", {{0, 0}}, CellTileType::ForestTypeA, {}},
        BlockCase{"bushes", {{1, 0}, {2, 0}}, CellTileType::FruitBushes, {}},
        BlockCase{"stones", {{1, 0}, {2, 0}}, CellTileType::StoneMine, {}},
        // A ring of trees around the viewer: only the ring is seen.
        BlockCase{"ring", {{1, 0}, {0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, -1}}, CellTileType::ForestTypeA,
                  [] {
                    std::vector<HexPoint> beyond;
                    for (HexPoint p : Disc({0, 0}, 3))
                      if (Distance(p, HexPoint{0, 0}) > 1) beyond.push_back(p);
                    return beyond;
                  }()}),
    [](const ::testing::TestParamInfo<BlockCase>& info) { return std::string(info.param.name); });

TEST_F(LineOfSight, TheTreeLineTestSamplesEveryCellAfterTheViewersOwnUpToTheTarget) {
  ClearPatch();
  const WalkableCell& from = Cell(kPatch);
  struct Case {
    HexPoint tree, target;
    bool clear;
  };
  for (const Case& c : {Case{{0, 0}, {0, 0}, true},      // a line of one point
                        Case{{0, 0}, {4, 0}, true},      // the viewer's own tree
                        Case{{4, 0}, {4, 0}, false},     // the target's tree
                        Case{{2, 0}, {4, 0}, false},     // a tree on the way
                        Case{{2, 1}, {4, 0}, true},      // beside the line
                        Case{{-1, 3}, {-2, 6}, false},   // a straight line up the grid (NW)
                        Case{{5, -5}, {-2, 6}, true}}) { // elsewhere
    const HexPoint tree = Offset(kPatch, c.tree.x, c.tree.y);
    Cell(tree).typeOfTile = Code(CellTileType::ForestTypeA);
    EXPECT_EQ(g().CheckIfCellCanBeTargetUsingRaycast(from, Cell(Offset(kPatch, c.target.x, c.target.y))), c.clear)
        << c.tree.x << "," << c.tree.y << " -> " << c.target.x << "," << c.target.y;
    Cell(tree).typeOfTile = Code(CellTileType::NormalGround);
  }
}

// ---- several viewers

TEST_F(LineOfSight, ACellSeenByTwoViewersStaysInSightUntilTheLastOneLeaves) {
  ClearPatch();
  CharacterObject& a = Recruit(kPatch);
  CharacterObject& b = Recruit(Offset(kPatch, 3, 0));
  const HexPoint shared = Offset(kPatch, 2, 0);   // both see it
  const HexPoint onlyA = Offset(kPatch, -3, 0);

  a.myPoint = Offset(kPatch, -6, 0);  // a walks west, out of range of both cells
  g().SetLineOfSightForThisCharacter(&a);
  EXPECT_TRUE(InSight(Cell(shared)));
  EXPECT_TRUE(std::count(g().visiblePoints.begin(), g().visiblePoints.end(), shared) == 1);
  EXPECT_TRUE(InSight(Cell(onlyA))) << "a still sees it from its new cell";
  EXPECT_FALSE(InSight(Cell(Offset(kPatch, -1, 2))));

  b.isCharacterGroupActive = false;  // b ends: its recompute only clears its cells
  g().SetLineOfSightForThisCharacter(&b);
  EXPECT_TRUE(b.pointsWithVisibility.empty());
  EXPECT_FALSE(InSight(Cell(shared)));
  EXPECT_EQ(Cell(shared).GroundLayerRenderer(CellGroundLayer::Deformation).color, g().outOfSightValue);
  EXPECT_TRUE(std::find(g().visiblePoints.begin(), g().visiblePoints.end(), shared) == g().visiblePoints.end());
  EXPECT_TRUE(Cell(shared).wasTileDiscovered) << "fog never comes back";
}

TEST_F(LineOfSight, HomesAndWatchTowersSeeByKindAndADamagedOneStopsAtItsNextRecompute) {
  ClearPatch();
  Location& tower = PlayerLocation(kPatch, LocationKind::WatchTower);
  g().SetLineOfSightForThisLocation(&tower);
  EXPECT_EQ(AsSet(tower.pointsWithVisibility), Disc(kPatch, 5));

  Location& house = PlayerLocation(Offset(kPatch, 0, -5), LocationKind::Housing);
  house.hasFireplace = true;
  g().SetLineOfSightForThisLocation(&house);
  EXPECT_EQ(AsSet(house.pointsWithVisibility), Disc(house.myPoint, 2));

  // A farm never computes sight, whatever its list holds; a clan's tower neither.
  Location& farm = PlayerLocation(Offset(kPatch, 6, 0), LocationKind::Farm);
  farm.pointsWithVisibility = {farm.myPoint};
  g().SetLineOfSightForThisLocation(&farm);
  EXPECT_EQ(farm.pointsWithVisibility, HexPointList{farm.myPoint});

  // A dinosaur only the tower sees: shown, then hidden once the tower falls below 30.
  CharacterObject& dino = Dinosaur(Offset(kPatch, 4, 0));
  dino.HideCharacter();
  g().SetLineOfSightForThisLocation(&tower);
  EXPECT_TRUE(dino.IsDinoVisible());
  tower.buildingCondition = 29;
  g().SetLineOfSightForThisLocation(&tower);
  EXPECT_TRUE(tower.pointsWithVisibility.empty());
  EXPECT_FALSE(dino.IsDinoVisible());
  EXPECT_FALSE(InSight(Cell(kPatch)));
  tower.buildingCondition = 30;  // repaired
  g().SetLineOfSightForThisLocation(&tower);
  EXPECT_TRUE(dino.IsDinoVisible());
}

// ---- non-player groups

TEST_F(LineOfSight, NonPlayerGroupsAreShownWhereSeenAndHiddenWhereNot) {
  ClearPatch();
  CharacterObject& group = Recruit(kPatch);
  CharacterObject& near = Dinosaur(Offset(kPatch, 2, 0));
  CharacterObject& far = Dinosaur(Offset(kPatch, 6, 0));
  g().SetLineOfSightForThisCharacter(&group);
  EXPECT_TRUE(near.IsDinoVisible());
  EXPECT_FALSE(far.IsDinoVisible());
  EXPECT_FALSE(far.DisplayHealth->activeSelf());

  // The dinosaur moves out of sight, then the group follows it.
  near.myPoint = Offset(kPatch, 5, 0);
  g().SetLineOfSightForThisCharacterNPC(&near);
  EXPECT_FALSE(near.IsDinoVisible());
  group.myPoint = Offset(kPatch, 3, 0);
  g().SetLineOfSightForThisCharacter(&group);
  EXPECT_TRUE(near.IsDinoVisible());
  EXPECT_TRUE(far.IsDinoVisible());

  // The group leaves; with the cheat on nothing is hidden.
  g().seeAllUnits = true;
  group.myPoint = Offset(kPatch, -5, 0);
  g().SetLineOfSightForThisCharacter(&group);
  EXPECT_TRUE(near.IsDinoVisible());
  g().SetLineOfSightForThisCharacterNPC(&far);
  EXPECT_TRUE(far.IsDinoVisible());
  g().seeAllUnits = false;
  g().SetLineOfSightForThisCharacter(&group);
  EXPECT_FALSE(near.IsDinoVisible());
  EXPECT_FALSE(far.IsDinoVisible());
}

// ---- first sights: balloons, notices, clouds

TEST_F(LineOfSight, AGroupsFirstSightAnnouncesBushesFishAndSitesOnceAndALocationsNever) {
  ClearPatch();
  int notices = 0;
  g().onFoundAbandonedSite = [&](AbandonedLocation&) { ++notices; };
  ASSERT_FALSE(g().listofAbandonedLocations.empty());
  AbandonedLocation& site = *g().listofAbandonedLocations.front();
  site.myPoint = Offset(kPatch, 2, 0);
  WalkableCell& regrowing = Cell(Offset(kPatch, -2, 0));
  regrowing.typeOfTile = Code(CellTileType::FruitBushes);
  regrowing.usefullValue = 3;

  CharacterObject& group = Recruit(kPatch);
  EXPECT_EQ(notices, 1);
  EXPECT_FALSE(group.speechBalon->activeSelf()) << "a regrowing bush says nothing";
  g().SetLineOfSightForThisCharacter(&group);
  EXPECT_EQ(notices, 1) << "a discovered cell is announced once";

  // A ripe bush first seen by a location is discovered silently.
  WalkableCell& ripe = Cell(Offset(kPatch, 0, -5));
  ripe.typeOfTile = Code(CellTileType::FruitBushes);
  Location& tower = PlayerLocation(Offset(kPatch, 0, -6), LocationKind::WatchTower);
  g().SetLineOfSightForThisLocation(&tower);
  EXPECT_TRUE(ripe.wasTileDiscovered);
  group.myPoint = Offset(kPatch, 0, -4);
  g().SetLineOfSightForThisCharacter(&group);
  EXPECT_FALSE(group.speechBalon->activeSelf());

  // A river with fish first seen by the group: the fish balloon.
  WalkableCell& fish = Cell(Offset(kPatch, 4, -1));
  fish.HasFish = true;
  ASSERT_FALSE(fish.wasTileDiscovered);
  group.myPoint = Offset(kPatch, 3, -1);
  g().SetLineOfSightForThisCharacter(&group);
  ASSERT_TRUE(group.speechBalon->activeSelf());
  if (group.speechBalon->childCount() > 1) {
    EXPECT_TRUE(group.speechBalon->child(1).activeSelf());
    EXPECT_FALSE(group.speechBalon->child(0).activeSelf());
  }
}

TEST_F(LineOfSight, CloudsFadeOutWhereSightArrivesAndTheRevealAllCountsAsDiscovery) {
  ClearPatch();
  const HexPoint edge = Offset(kPatch, 3, 0);
  SceneObject& cloud = *Cell(edge).fogHex;
  const SpriteRenderer& look = *cloud.GetComponent<SpriteRenderer>();
  EXPECT_NE(std::find(g().fogSprites.begin(), g().fogSprites.end(), look.sprite), g().fogSprites.end());

  Recruit(kPatch);
  EXPECT_TRUE(cloud.activeSelf());
  play.AdvanceFrames(23);  // 0.51 s: the alpha is down, the cloud still up
  EXPECT_EQ(look.color.a, 0.0f);
  EXPECT_TRUE(cloud.activeSelf());
  play.AdvanceFrames(5);  // 0.62 s
  EXPECT_FALSE(cloud.activeSelf());
  EXPECT_TRUE(Cell(Offset(kPatch, 4, 0)).fogHex->activeSelf());

  // Reveal all: every cloud off at once, tints as they were, every cell discovered, so a site seen
  // afterwards is not announced on every later recompute.
  int notices = 0;
  g().onFoundAbandonedSite = [&](AbandonedLocation&) { ++notices; };
  const Color beyond = Cell(Offset(kPatch, 5, 0)).GroundLayerRenderer(CellGroundLayer::BaseGround).color;
  g().SetAllExplored();
  for (int n = 0; n < g().CellCount(); ++n) {
    ASSERT_FALSE(g().CellNumbered(n)->fogHex->activeSelf());
    ASSERT_TRUE(g().CellNumbered(n)->wasTileDiscovered);
  }
  EXPECT_EQ(Cell(Offset(kPatch, 5, 0)).GroundLayerRenderer(CellGroundLayer::BaseGround).color, beyond);
  g().listofAbandonedLocations.front()->myPoint = Offset(kPatch, 6, 0);
  CharacterObject& scout = Recruit(Offset(kPatch, 5, 0));
  g().SetLineOfSightForThisCharacter(&scout);
  EXPECT_EQ(notices, 0);
}

}  // namespace
}  // namespace fern
