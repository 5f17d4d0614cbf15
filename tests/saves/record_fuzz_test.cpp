// Damaged records and slots: every reader and the slot loader fed mutated copies of real records
// (cut short, bytes flipped, huge and negative numbers, fields dropped or doubled) must neither
// crash nor read out of range (the sanitizer build runs this too), and the game goes on after.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/engine/key_value_store.h"
#include "common/engine/log.h"
#include "groups/character_object.h"
#include "interface/game_manager.h"
#include "saves/record_text.h"
#include "saves/save_records.h"
#include "settlement/location.h"
#include "settlement/research.h"
#include "support/play_scene.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

// Feeds mangled copies of genuine save records to the code that reads them. The fixture plays a
// small game and saves it, Records collects that slot's text records by family, and Mutator
// damages copies of them. One test hands the copies straight to the individual readers inside one
// living world; the other writes them back to the slot and loads the whole game from it. Seeds are
// fixed, so a failing run repeats. Passing mostly means getting to the end: frames must still run
// afterwards, and the first test must also save again.
class Mutator {
 public:
  explicit Mutator(unsigned seed) : random_(seed) {}

  std::string Mutate(std::string record) {
    // One to three rounds, each working on the previous round's result, so a record can be cut
    // short and then have a field doubled.
    const int rounds = Below(3) + 1;
    for (int i = 0; i < rounds; ++i) record = MutateOnce(std::move(record));
    return record;
  }

 private:
  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  std::string MutateOnce(std::string r) {
    static const char* const kNumbers[] = {"2147483647", "-2147483648", "99999999999", "-1", "-99999", "1e400",
                                           "", "True", "nan", "0x7f", "3.5", ",,,", "-0"};
    // The views point into r, so cases 2 to 4 copy them into strings before editing. Those cases
    // also draw an index below the field count, so they need at least one field even when an
    // earlier round left the record empty.
    std::vector<std::string_view> fields = saves::SplitFields(r);
    switch (Below(6)) {
      // The length drawn is 0 to size - 1, so at least one character goes. An empty record is
      // handled apart because Below(0) would ask for an empty range.
      case 0: return r.substr(0, r.empty() ? 0 : static_cast<std::size_t>(Below(static_cast<int>(r.size()))));
      case 1:
        // Any byte value can land here, including a zero byte or ';', which splits a field in two.
        if (!r.empty()) r[static_cast<std::size_t>(Below(static_cast<int>(r.size())))] = static_cast<char>(Below(256));
        return r;
      case 2: {  // one field becomes an extreme or odd value
        std::vector<std::string> out(fields.begin(), fields.end());
        out[static_cast<std::size_t>(Below(static_cast<int>(out.size())))] = kNumbers[Below(std::size(kNumbers))];
        return Join(out);
      }
      case 3: {  // a field dropped
        std::vector<std::string> out(fields.begin(), fields.end());
        // Dropping the only field leaves nothing to join, which gives an empty record.
        out.erase(out.begin() + Below(static_cast<int>(out.size())));
        return Join(out);
      }
      case 4: {  // a field doubled (everything after it shifts)
        std::vector<std::string> out(fields.begin(), fields.end());
        const int at = Below(static_cast<int>(out.size()));
        // With at = 1, "a;b;c" becomes "a;b;b;c".
        out.insert(out.begin() + at, out[static_cast<std::size_t>(at)]);
        return Join(out);
      }
      // The record is thrown away for zero to four bare separators, so a reader meets nothing but
      // empty fields.
      default: return std::string(static_cast<std::size_t>(Below(5)), ';');
    }
  }

  static std::string Join(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) out += (i > 0 ? ";" : "") + fields[i];
    return out;
  }

  std::mt19937 random_;
};

// Records of every family from a real saved game.
std::vector<std::string> Records(const KeyValueCache& slot, std::string_view family) {
  std::vector<std::string> records;
  for (int n = 0;; ++n) {
    // Numbering starts at 0 and the first missing key ends the family, so records after a gap
    // would not be collected.
    std::optional<std::string> r = slot.Find<std::string>(saves::RecordKey(family, n));
    if (!r) return records;
    records.push_back(*r);
  }
}

class DamagedSaves : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = SetLogSink([](std::string_view) {});
    play.StartNewGame(MapSize::Small);
    play.AdvanceFrames(30);
    // A building and a carcass, so every family has records to mutate.
    MapGenerator& w = play.generator();
    const HexPoint camp = w.listOfLocations.front()->myPoint;
    w.PlaceBuildSlot(6, camp + HexPoint{2, 0}, 8);
    w.SetDeadDino(camp + HexPoint{0, 2}, 7);
    ASSERT_TRUE(play.manager().SaveGame());
  }
  void TearDown() override { SetLogSink(previous_); }

  testing::PlayScene play{/*seed=*/9};
  LogSink previous_;
};

TEST_F(DamagedSaves, EveryReaderSurvivesMutatedRecords) {
  MapGenerator& w = play.generator();
  const KeyValueCache slot = play.files().Cache("saveslot1.txt");
  Mutator mutate(1234);
  constexpr int kPerFamily = 1500;
  const auto tiles = Records(slot, saves::kTileFamily);
  const auto locations = Records(slot, saves::kLocationFamily);
  const auto sites = Records(slot, saves::kSiteFamily);
  const auto carcasses = Records(slot, saves::kCarcassFamily);
  const auto technologies = Records(slot, saves::kTechnologyFamily);
  const auto groups = Records(slot, saves::kGroupFamily);
  // The pick below draws up to size() - 1, which would wrap round to a huge index for an empty
  // family.
  for (const auto* family : {&tiles, &locations, &sites, &carcasses, &technologies, &groups}) ASSERT_FALSE(family->empty());

  std::mt19937 pick(99);
  auto any = [&](const std::vector<std::string>& records) {
    return mutate.Mutate(records[std::uniform_int_distribution<std::size_t>(0, records.size() - 1)(pick)]);
  };
  for (int i = 0; i < kPerFamily; ++i) {
    // The remainder keeps the cell valid while i runs to 1499. The world is never rebuilt in this
    // loop, so each reader also works on whatever earlier damaged records left behind.
    w.SetTileFromTheString(w.CellNumbered(i % w.CellCount()), any(tiles));
    w.SetLocationObjectsFromTheString(any(locations), i);
    w.SetAbandonedLocationObjectsFromTheString(any(sites), i);
    w.SetDeadDinosObjectsFromTheString(any(carcasses), i);
    w.SetCharacterGroupsFromTheString(any(groups), i);
    Research tech;
    tech.SetResearchInfo(any(technologies));
    MapGenerator::GetBoolListFromString(any(tiles));
    MapGenerator::GetIntListFromString(any(tiles));
  }
  // The world goes on with whatever was read: frames run, the sight is drawn, and it saves.
  w.SetInitialLineOfSightForPlayerGroups();
  w.SetRiverTiles();
  play.AdvanceFrames(140);
  EXPECT_TRUE(play.manager().SaveGame());
}

TEST_F(DamagedSaves, TheSlotLoaderSurvivesMutatedSlots) {
  const KeyValueCache slot = play.files().Cache("saveslot1.txt");
  // Taken while the slot is still whole, as the size every later load must reproduce.
  const int cells = play.generator().CellCount();
  const char* const families[] = {"tile", "location", "deadDino", "AbandonedLocations", "technologies", "characterGroup"};
  std::vector<std::vector<std::string>> records;
  for (const char* family : families) records.push_back(Records(slot, family));
  Mutator mutate(77);
  std::mt19937 pick(5);
  auto below = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(pick); };

  for (int round = 0; round < 10; ++round) {
    SCOPED_TRACE(round);
    // The slot is not restored between rounds, so damage from earlier rounds piles up, though each
    // mutation starts again from an original record.
    KeyValueBatch damaged = play.files().BeginBatch("saveslot1.txt");
    for (int i = 0; i < 300; ++i) {
      const std::size_t f = below(std::size(families));
      if (records[f].empty()) continue;
      const std::size_t n = below(records[f].size());
      damaged.PutText(saves::RecordKey(families[f], static_cast<int>(n)), mutate.Mutate(records[f][n]));
    }
    // The lowest int is written as a subtraction because 2147483648 does not fit an int before the
    // minus sign is applied.
    const int extremes[] = {-2147483647 - 1, -1, 2147483647, 5};
    damaged.PutInt("turnCounter", extremes[below(4)]);
    damaged.PutInt("currentTechBeingResearch", extremes[below(4)]);
    damaged.PutFloat("cameraPosX", round % 2 ? 3.0e38f : -1.0e9f);
    ASSERT_TRUE(damaged.Commit());
    play.ContinueSavedGame();
    // Damage changes what tile records say but removes no key, so the loader must still build the
    // full grid.
    EXPECT_EQ(play.generator().CellCount(), cells);
    play.AdvanceFrames(20);
  }
}

}  // namespace
}  // namespace fern
