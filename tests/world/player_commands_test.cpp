// The player's left and right clicks on the map, the move and split or join highlights, and the
// point and neighbourhood questions, through the calls the cell input makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/text_mesh.h"
#include "frontend/localization_manager.h"
#include "groups/character_object.h"
#include "support/walk_field.h"
#include "interface/game_manager.h"
#include "settlement/location.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::GroupMade;
using testing::WalkField;

// A row of cells eastwards from P(0).
HexPoint P(int i) { return {-3 + i, 2}; }

struct Clicks : WalkField {
  Clicks() {
    for (int i = -1; i <= 7; ++i) Clear(P(i));
  }
  bool FloatsText(const std::string& text) {
    for (SceneObject* o : g().hitValuesList)
      if (o->activeSelf())
        if (auto* mesh = o->GetComponent<TextMesh>(); mesh != nullptr && mesh->text == text) return true;
    return false;
  }
};

TEST(LeftClick, OnAPlayerGroupSelectsItAndNeverWalksOrAttacks) {
  Clicks c;
  CharacterObject& band = c.Place(GroupMade::Survivors, P(0));
  CharacterObject& other = c.Place(GroupMade::Survivors, P(1));
  c.g().DoPlayerActions(P(0));
  EXPECT_EQ(c.g().selectedCharacterGroup, &band);
  EXPECT_TRUE(band.characterSelection->activeSelf());

  // Another player group: only the selection moves, the ring with it.
  c.g().DoPlayerActions(P(1));
  EXPECT_EQ(c.g().selectedCharacterGroup, &other);
  EXPECT_FALSE(band.characterSelection->activeSelf());
  EXPECT_EQ(band.myPoint, P(0));
  EXPECT_EQ(band.actionPoints, 2);
  EXPECT_TRUE(band.canAction);

  // A second click on the selected group keeps it and drops its pending destination.
  other.SetHasPointToGo(true);
  other.currentPositionToGo = P(5);
  c.g().DoPlayerActions(P(1));
  EXPECT_EQ(c.g().selectedCharacterGroup, &other);
  EXPECT_FALSE(other.HasPointToGo());
  c.m().hexPointToGo->SetActive(true);
  other.SetHasPointToGo(true);
  c.g().DoPlayerActions(P(1));
  EXPECT_FALSE(other.HasPointToGo());
  EXPECT_FALSE(c.m().hexPointToGo->activeSelf());
}

TEST(LeftClick, OnAFreeCellWalksTheSelectedGroupOnlyWhenItMay) {
  struct Case {
    const char* name;
    bool extraMode, busy, occupied;
    bool walks;
  };
  const Case cases[] = {
      {"free cell", false, false, false, true},
      {"split or join mode on", true, false, false, false},
      {"still busy", false, true, false, false},
      {"occupied cell", false, false, true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Clicks c;
    CharacterObject& band = c.Place(GroupMade::Survivors, P(0));
    c.g().DoPlayerActions(P(0));
    c.m().isSplitJoinEnable = k.extraMode;
    band.canAction = !k.busy;
    c.Cell(P(2)).IsOcupied = k.occupied;
    c.g().DoPlayerActions(P(2));
    EXPECT_EQ(band.myPoint != P(0), k.walks);
    EXPECT_EQ(c.g().selectedCharacterGroup, &band);  // clicking cells never changes the selection
  }
}

TEST(LeftClick, OnALitDinosaurAttacksWithinTheWeaponsReach) {
  enum class Outcome { Attack, CantAttack, Nothing };
  struct Case {
    const char* name;
    GroupMade made;
    int weapon, distance, actionPoints;
    bool lit, splitJoin;
    Outcome outcome;
  };
  const Case cases[] = {
      {"melee next to it", GroupMade::Survivors, 0, 1, 2, true, false, Outcome::Attack},
      {"melee two away", GroupMade::Survivors, 0, 2, 2, true, false, Outcome::Nothing},
      {"bow two away", GroupMade::Survivors, 8, 2, 2, true, false, Outcome::Attack},
      {"bow three away", GroupMade::Survivors, 8, 3, 2, true, false, Outcome::Nothing},
      {"boomerang next to it", GroupMade::Survivors, 2, 1, 2, true, false, Outcome::Attack},
      {"boomerang two away", GroupMade::Survivors, 2, 2, 2, true, false, Outcome::Nothing},
      {"catapult five away", GroupMade::Catapult, 0, 5, 2, true, false, Outcome::Attack},
      {"catapult six away", GroupMade::Catapult, 0, 6, 2, true, false, Outcome::Nothing},
      {"population", GroupMade::Population, 0, 1, 2, true, false, Outcome::CantAttack},
      {"population without points", GroupMade::Population, 0, 1, 0, true, false, Outcome::CantAttack},
      {"no action points", GroupMade::Survivors, 0, 1, 0, true, false, Outcome::Nothing},
      {"unlit cell", GroupMade::Survivors, 0, 1, 2, false, false, Outcome::Nothing},
      {"split or join mode on", GroupMade::Survivors, 0, 1, 2, true, true, Outcome::Attack},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Clicks c;
    CharacterObject& group = c.Place(k.made, P(0), k.weapon);
    group.actionPoints = k.actionPoints;
    CharacterObject& dino = c.Place(GroupMade::WildDinosaur, P(k.distance), 0);
    c.Light(P(k.distance), k.lit);
    c.g().DoPlayerActions(P(0));
    c.m().isSplitJoinEnable = k.splitJoin;
    c.g().DoPlayerActions(P(k.distance));

    EXPECT_EQ(group.myPoint, P(0));  // never a walk
    EXPECT_EQ(dino.myPoint, P(k.distance));
    EXPECT_EQ(!group.canAction, k.outcome == Outcome::Attack);
    EXPECT_EQ(c.FloatsText(Localized("cantAttack")), k.outcome == Outcome::CantAttack);
    // An attack switches every extra mode off; anything else leaves it.
    EXPECT_EQ(c.m().isSplitJoinEnable, k.splitJoin && k.outcome != Outcome::Attack);
  }
}

// Every free, non-river (or forded) cell within `steps` of `from` through such cells, by a plain
// breadth-first walk: what the move highlights must show.
std::set<HexPoint> Reachable(MapGenerator& g, HexPoint from, int steps) {
  std::set<HexPoint> seen{from};
  std::vector<HexPoint> ring{from};
  for (int s = 0; s < steps; ++s) {
    std::vector<HexPoint> next;
    for (HexPoint p : ring)
      for (HexDirection d : kAllHexDirections) {
        const HexPoint n = Neighbour(p, d);
        const WalkableCell* cell = g.CellAt(n);
        if (cell == nullptr || seen.contains(n) || !g.IsCellAccessible(*cell)) continue;
        seen.insert(n);
        next.push_back(n);
      }
    ring = next;
  }
  seen.erase(from);
  return seen;
}

TEST(MoveHighlights, MarkEveryCellTheGroupCanReachThisTurn) {
  Clicks c;
  CharacterObject& band = c.Place(GroupMade::Survivors, P(1));
  // A blocked neighbour and an unforded river cell: the cells behind them are two steps only
  // around them.
  c.Place(GroupMade::WildDinosaur, P(2), 0);
  c.Cell(P(0)).IsRiver = true;

  band.actionPoints = 0;
  c.g().SetPossibleMovePoints(&band);
  EXPECT_TRUE(c.g().possiblePointsToUse.empty());

  band.actionPoints = 2;
  c.g().SetPossibleMovePoints(&band);
  const std::vector<HexPoint>& marked = c.g().possiblePointsToUse;
  EXPECT_EQ(std::set<HexPoint>(marked.begin(), marked.end()), Reachable(c.g(), P(1), 2));
  EXPECT_EQ(std::count(marked.begin(), marked.end(), P(1)), 0);
  EXPECT_EQ(std::count(marked.begin(), marked.end(), P(2)), 0);
  EXPECT_EQ(std::count(marked.begin(), marked.end(), P(0)), 0);
  EXPECT_EQ(std::count(marked.begin(), marked.end(), P(3)), 0);  // only through the dinosaur

  // One shown highlight per point, in the move look, lying on the cell's ground: in the ground's
  // layer, under the trees, stones and buildings of the cell.
  const WalkableCell& lit = c.Cell(P(4));
  std::size_t shown = 0;
  for (SceneObject* h : c.g().possibleCellsForActionList) {
    if (!h->activeSelf()) continue;
    ++shown;
    const SpriteRenderer& r = *h->GetComponent<SpriteRenderer>();
    EXPECT_FLOAT_EQ(r.color.a, 45.0f / 255.0f);
    EXPECT_EQ(r.sprite.name(), c.g().possiblePointsSprites[2].name());
    EXPECT_EQ(r.sortingLayerName(), lit.GroundLayerRenderer(CellGroundLayer::BaseGround).sortingLayerName());
    EXPECT_LT(r.sortingLayerRank(), lit.FrontTreeRenderer().sortingLayerRank());
  }
  EXPECT_EQ(shown, marked.size());

  // Redrawn from scratch: the same objects are handed out again, and hiding clears them all.
  const std::size_t pool = c.g().possibleCellsForActionList.size();
  c.g().SetPossibleMovePoints(&band);
  EXPECT_EQ(c.g().possibleCellsForActionList.size(), pool);
  c.g().HideAllAvailableMovePoints();
  EXPECT_TRUE(c.g().possiblePointsToUse.empty());
  for (SceneObject* h : c.g().possibleCellsForActionList) EXPECT_FALSE(h->activeSelf());
}

TEST(SplitJoinHighlights, MarkTheNeighboursWithoutAnotherKindOfGroup) {
  Clicks c;
  CharacterObject& band = c.Place(GroupMade::Survivors, P(1));
  c.Place(GroupMade::WildDinosaur, P(2), 0);
  c.Place(GroupMade::Survivors, P(0));  // a team-mate's cell may be joined
  c.g().DoPlayerActions(P(1));
  c.g().HideAllAvailableMovePoints();
  c.g().SetPossibleSplitJoinHexLocations();
  const std::vector<HexPoint>& marked = c.g().possiblePointsToUse;
  EXPECT_EQ(marked.size(), 5u);
  EXPECT_EQ(std::count(marked.begin(), marked.end(), P(2)), 0);
  EXPECT_EQ(std::count(marked.begin(), marked.end(), P(0)), 1);
  // The selection drew move highlights first; the same pooled objects now stand over the cells.
  for (SceneObject* h : c.g().possibleCellsForActionList) {
    if (!h->activeSelf()) continue;
    EXPECT_EQ(h->GetComponent<SpriteRenderer>()->sortingLayerName(), c.Cell(P(0)).GridRenderer().sortingLayerName());
  }
  (void)band;
}

TEST(RightClick, DeselectsEveryGroupAndOpensOrClosesTheBuildingPanel) {
  Clicks c;
  SceneObject& panel = c.play.engine().CreateObject("InfoBuildingPanel");
  panel.SetActive(false);
  c.m().InfoBuildingPanel = &panel;
  Location& cave = *c.g().listOfPlayerLocations.front();

  CharacterObject& band = c.Place(GroupMade::Survivors, P(0));
  c.g().DoPlayerActions(P(0));
  c.g().DeselectAnyCharacterGroup(cave.myPoint);
  EXPECT_EQ(c.g().selectedCharacterGroup, nullptr);
  EXPECT_FALSE(band.characterSelection->activeSelf());
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_EQ(c.m().auxCurrentLocation, &cave.object());

  c.g().DeselectAnyCharacterGroup(P(3));
  c.play.AdvanceFrames(15);  // the panel shrinks for 0.2 s before it hides
  EXPECT_FALSE(panel.activeSelf());

  // A left click on a building while no group is selected opens it too; with a group selected
  // it walks there instead.
  c.g().DoPlayerActions(cave.myPoint);
  EXPECT_TRUE(panel.activeSelf());
}

TEST(PointQueries, DistanceAndNeighbourCounts) {
  Clicks c;
  MapGenerator& g = c.g();
  EXPECT_EQ(g.RealDistanceFromPoints(P(0), P(0)), 0);
  EXPECT_EQ(g.RealDistanceFromPoints(P(0), P(1)), 1);
  EXPECT_EQ(g.RealDistanceFromPoints(P(0), P(5)), 5);
  EXPECT_EQ(g.RealDistanceFromPoints(P(0), P(2) + HexPoint{0, 3}), 5);  // around the corner

  const HexPoint centre = P(3);
  for (HexDirection d : {HexDirection::East, HexDirection::NorthWest, HexDirection::SouthWest})
    c.Place(GroupMade::Survivors, Neighbour(centre, d));
  c.Place(GroupMade::WildDinosaur, Neighbour(centre, HexDirection::West), 0);  // not a player group
  EXPECT_EQ(g.NumberOfNearbyPlayerCharacter(centre), 3);
  EXPECT_TRUE(g.HasNearbyDinosaurs(centre));
  EXPECT_FALSE(g.HasNearbyDinosaurs(P(-1) + HexPoint{0, -3}));

  // A corner of the map has three neighbours inside the grid.
  const int side = g.GetMapWidth();
  const HexPoint corner{side - 1, 0};
  int inside = 0;
  for (HexDirection d : kAllHexDirections) {
    const HexPoint n = Neighbour(corner, d);
    if (g.CellAt(n) == nullptr) continue;
    ++inside;
    c.Place(GroupMade::Survivors, n);
  }
  EXPECT_EQ(inside, 3);
  EXPECT_EQ(g.NumberOfNearbyPlayerCharacter(corner), 3);
}

TEST(PointQueries, IntimidationSparesTheGreatCarnivore) {
  Clicks c;
  const HexPoint centre = P(3);
  CharacterObject& herbivore = c.Place(GroupMade::WildDinosaur, Neighbour(centre, HexDirection::East), 2);
  CharacterObject& great = c.Place(GroupMade::WildDinosaur, Neighbour(centre, HexDirection::West), 8);
  herbivore.intimidatedCountdown = great.intimidatedCountdown = 0;
  c.g().IntimidateAllDinosaursNearby(centre);
  EXPECT_EQ(herbivore.intimidatedCountdown, 10);
  EXPECT_EQ(great.intimidatedCountdown, 0);
}

}  // namespace
}  // namespace fern
