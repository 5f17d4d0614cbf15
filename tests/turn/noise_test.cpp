// Noise: which groups hear each source, and the ripple's rings (what flashes, and when) on a
// whole new game, around a patch of bare ground with a forest put where the case needs it.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

#include "common/engine/routine.h"
#include "common/engine/scene_object.h"
#include "groups/character_object.h"
#include "support/play_groups.h"
#include "interface/game_manager.h"
#include "support/play_scene.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::GroupMade;
using testing::PlayGroups;
using testing::PlayScene;

constexpr HexPoint kSource{-6, 3};
constexpr int kPatch = 12;  // the bare ground around the source
constexpr int kForestA = 1;

HexPoint Along(HexDirection d, int steps) {
  HexPoint p = kSource;
  for (int i = 0; i < steps; ++i) p += Offset(d);
  return p;
}

class NoiseTest : public ::testing::Test {
 protected:
  NoiseTest() : play(4) {
    play.StartNewGame(MapSize::Small);
    play.AdvanceFrames(135);  // the opening fade is over
    groups.emplace(play);
    for (WalkableCell* cell : g().grid.Cells())
      if (Distance(cell->myPoint, kSource) <= kPatch) cell->typeOfTile = 0;
  }

  MapGenerator& g() { return play.generator(); }
  WalkableCell& Cell(HexPoint p) { return *g().CellAt(p); }
  bool Flashing(HexPoint p) { return Cell(p).noiseGroundEffect->activeSelf(); }

  PlayScene play;
  std::optional<PlayGroups> groups;
};

enum class Source { Siren, Scream, Gun };
enum class Blocker { None, ForestOnTheLine, ForestUnderTheGroup };

TEST_F(NoiseTest, WhoHearsEachSource) {
  struct Row {
    const char* what;
    Source source;
    int difficulty;
    GroupMade made;
    int distance;  // along West from the source
    bool active = true;
    Blocker blocker = Blocker::None;
    bool heard = true;
  };
  const Row rows[] = {
      {"siren, dinosaur at 7", Source::Siren, 2, GroupMade::WildDinosaur, 7},
      {"siren, dinosaur at 8", Source::Siren, 2, GroupMade::WildDinosaur, 8, true, Blocker::None, false},
      {"siren, dinosaur on the source", Source::Siren, 0, GroupMade::WildDinosaur, 0},
      {"siren, non-player survivors at 3", Source::Siren, 0, GroupMade::NpcSurvivors, 3},
      {"siren, player survivors at 2", Source::Siren, 0, GroupMade::Survivors, 2, true, Blocker::None, false},
      {"siren, pooled inactive dinosaur at 4", Source::Siren, 0, GroupMade::WildDinosaur, 4, false},
      {"siren, dinosaur behind a forest", Source::Siren, 0, GroupMade::WildDinosaur, 3, true,
       Blocker::ForestOnTheLine, false},
      {"siren, dinosaur in a forest", Source::Siren, 0, GroupMade::WildDinosaur, 2, true,
       Blocker::ForestUnderTheGroup, false},
      {"scream on easy, dinosaur at 7", Source::Scream, 0, GroupMade::WildDinosaur, 7},
      {"scream on easy, dinosaur at 8", Source::Scream, 0, GroupMade::WildDinosaur, 8, true, Blocker::None, false},
      {"scream on hard, dinosaur at 9", Source::Scream, 2, GroupMade::WildDinosaur, 9},
      {"scream on hard, dinosaur at 10", Source::Scream, 2, GroupMade::WildDinosaur, 10, true, Blocker::None,
       false},
      {"gunshot on normal, dinosaur at 8", Source::Gun, 1, GroupMade::WildDinosaur, 8},
      {"gunshot on normal, dinosaur at 9", Source::Gun, 1, GroupMade::WildDinosaur, 9, true, Blocker::None, false},
      {"gunshot, player survivors at 1", Source::Gun, 2, GroupMade::Survivors, 1, true, Blocker::None, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    for (CharacterObject* group : g().listOfCharacterGroups) {
      group->hasHeardSound = false;
      group->isCharacterGroupActive = false;
    }
    for (int d = 0; d <= 10; ++d) Cell(Along(HexDirection::West, d)).typeOfTile = 0;
    if (r.blocker == Blocker::ForestOnTheLine) Cell(Along(HexDirection::West, r.distance - 1)).typeOfTile = kForestA;
    if (r.blocker == Blocker::ForestUnderTheGroup) Cell(Along(HexDirection::West, r.distance)).typeOfTile = kForestA;
    CharacterObject& group = groups->Make(r.made, Along(HexDirection::West, r.distance), 6);
    group.isCharacterGroupActive = r.active;
    play.manager().gameDifficulty = r.difficulty;

    switch (r.source) {
      case Source::Siren: g().SetEmergencySirenNoiseFrom(kSource); break;
      case Source::Scream: g().SetMutantScreamerNoiseFrom(kSource); break;
      case Source::Gun: g().SetMutantSoldierGunNoiseFrom(kSource); break;
    }
    EXPECT_EQ(group.hasHeardSound, r.heard);
    for (CharacterObject* other : g().listOfCharacterGroups)
      if (other != &group && other->IsControllable) {
        EXPECT_FALSE(other->hasHeardSound);
      }
  }
}

// A siren's ripple (range 7), a forest two cells East of the source. Each watched cell is given
// the ring it flashes with, 0 for never.
TEST_F(NoiseTest, RippleRingsFlashOneAfterAnother) {
  Cell(Along(HexDirection::East, 2)).typeOfTile = kForestA;
  struct Watched {
    const char* what;
    HexPoint point;
    int ring;
  };
  const Watched watched[] = {
      {"the source", kSource, 1},
      {"next to the source", Along(HexDirection::East, 1), 1},
      {"next to the source, West", Along(HexDirection::West, 1), 1},
      {"the forest itself", Along(HexDirection::East, 2), 0},
      {"right behind the forest", Along(HexDirection::East, 3), 0},
      {"far behind the forest", Along(HexDirection::East, 6), 0},
      {"2 West", Along(HexDirection::West, 2), 2},
      {"2 NorthWest", Along(HexDirection::NorthWest, 2), 2},
      {"3 SouthWest", Along(HexDirection::SouthWest, 3), 3},
      {"5 NorthEast", Along(HexDirection::NorthEast, 5), 5},
      {"7 West", Along(HexDirection::West, 7), 7},
      {"7 SouthEast", Along(HexDirection::SouthEast, 7), 7},
      {"8 West, out of range", Along(HexDirection::West, 8), 0},
      {"10 NorthWest, out of range", Along(HexDirection::NorthWest, 10), 0},
  };

  g().SetEmergencySirenNoiseFrom(kSource);
  std::map<HexPoint, int> firstFrame;  // the frame a cell was first seen flashing
  for (int frame = 0; frame <= 75; ++frame) {
    if (frame > 0) play.AdvanceFrames(1);
    for (const Watched& w : watched)
      if (Flashing(w.point) && !firstFrame.contains(w.point)) firstFrame[w.point] = frame;
  }

  std::map<int, int> ringFrame;
  for (const Watched& w : watched) {
    SCOPED_TRACE(w.what);
    if (w.ring == 0) {
      EXPECT_FALSE(firstFrame.contains(w.point));
      continue;
    }
    ASSERT_TRUE(firstFrame.contains(w.point));
    const auto [it, first] = ringFrame.emplace(w.ring, firstFrame[w.point]);
    if (!first) {
      EXPECT_EQ(firstFrame[w.point], it->second) << "a ring flashes all at once";
    }
  }
  EXPECT_EQ(ringFrame[1], 0);  // at once, inside the call
  // 0.15 s a ring at 45 frames a second: ring k about (k - 1) x 6.75 frames after the noise.
  for (const auto& [ring, frame] : ringFrame) {
    SCOPED_TRACE(ring);
    EXPECT_GE(frame, (ring - 1) * 675 / 100);
    EXPECT_LE(frame, (ring - 1) * 7 + 1);
  }
}

// The ripple waits through its empty outer rings: with range 7 it ends with ring 10's time,
// about 1.35 s after the noise, not after ring 7's.
TEST_F(NoiseTest, RippleRunsThroughTheEmptyOuterRings) {
  const RoutineHandle ripple = g().StartCoroutine(g().SetTilesWithNoiseHearded(kSource, 7));
  EXPECT_TRUE(Flashing(kSource));
  play.AdvanceFrames(58);  // past ring 9's time (1.2 s = 54 frames)
  EXPECT_TRUE(ripple.IsRunning());
  play.AdvanceFrames(8);   // past ring 10's time (1.35 s, 61 to 63 frames)
  EXPECT_FALSE(ripple.IsRunning());
}

// Two noises at once each run their own ripple; a point off the map makes no noise at all.
TEST_F(NoiseTest, OverlappingRipplesAndAStrayPoint) {
  g().SetEmergencySirenNoiseFrom(kSource);
  play.AdvanceFrames(10);
  const HexPoint second = Along(HexDirection::East, 8);  // 15 from the first ripple's ring 7 below
  g().SetEmergencySirenNoiseFrom(second);
  EXPECT_TRUE(Flashing(second));
  play.AdvanceFrames(35);  // 45 frames: the first ripple's ring 7 (about 41 to 43) has flashed
  EXPECT_TRUE(Flashing(Along(HexDirection::West, 7)));

  CharacterObject& dino = groups->Make(GroupMade::WildDinosaur, kSource, 6);
  dino.hasHeardSound = false;
  g().SetEmergencySirenNoiseFrom({100, 100});
  g().SetMutantScreamerNoiseFrom({-100, 0});
  EXPECT_FALSE(dino.hasHeardSound);
  const RoutineHandle stray = g().StartCoroutine(g().SetTilesWithNoiseHearded({100, 100}, 7));
  play.AdvanceFrames(70);
  EXPECT_FALSE(stray.IsRunning());
}

}  // namespace
}  // namespace fern
