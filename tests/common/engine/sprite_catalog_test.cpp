/*
 * Loads small JSON manifests from a scratch folder into a SpriteCatalog and checks what Find,
 * FindClip and SizeOf then answer and what the log reports. Three outcomes are told apart: a file
 * that is unreadable or wrong at its top level is refused whole and earlier entries stay; a bad
 * field takes its default while Load still succeeds; a later good file adds to and replaces what
 * is there. The sorting layer tests at the end change ranks shared by the whole process, so they
 * finish by setting an empty list.
 */
#include "common/engine/sprite_catalog.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/engine/sorting_layer.h"
#include "common/engine/test_folder.h"

namespace fern {
namespace {

using fern::testing::FreshTestFolder;
using fern::testing::LogCapture;
using fern::testing::WriteFile;

class SpriteCatalogTest : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = FreshTestFolder("fern_catalog"); }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::filesystem::path folder_;
};

// The key in an entry chooses its source: shape, glyph or file. t_plain gives none of them and
// ends up as a white rect.
TEST_F(SpriteCatalogTest, ReadsEachSourceColourSizeAndPivot) {
  WriteFile(folder_ / "manifest.json", R"({
    "pixelsPerUnit": 64,
    "sprites": {
      "t_grass": { "shape": "hex", "color": "#6FA04A", "size": [1.0, 1.1547] },
      "t_fog":   { "shape": "hexOutline", "color": "#10203080" },
      "t_raptor": { "glyph": "🦖", "size": [0.8, 0.8] },
      "t_pine":  { "file": "trees/pine.svg", "size": [0.9, 1.2], "pivot": [0.5, 0.1] },
      "t_plain": {}
    },
    "clips": {
      "t_walk": { "frames": ["t_pine", "t_grass"], "fps": 8, "loop": false, "next": "t_stand" }
    }
  })");
  SpriteCatalog catalog;
  LogCapture log;
  ASSERT_TRUE(catalog.Load(folder_ / "manifest.json"));
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(catalog.pixelsPerUnit(), 64);

  const SpriteInfo* grass = catalog.Find(Sprite::Named("t_grass"));
  ASSERT_TRUE(grass);
  EXPECT_EQ(grass->source, SpriteInfo::Source::Shape);
  EXPECT_EQ(grass->shape, "hex");
  EXPECT_EQ(grass->color, Color::FromBytes(0x6F, 0xA0, 0x4A));
  EXPECT_FLOAT_EQ(grass->size.y, 1.1547f);
  EXPECT_EQ(grass->pivot, Vec2(0.5f, 0.5f));

  // Eight hex digits carry alpha in the last pair, here 0x80.
  EXPECT_EQ(catalog.Find(Sprite::Named("t_fog"))->color, Color::FromBytes(0x10, 0x20, 0x30, 0x80));
  const SpriteInfo* raptor = catalog.Find(Sprite::Named("t_raptor"));
  EXPECT_EQ(raptor->source, SpriteInfo::Source::Glyph);
  EXPECT_EQ(raptor->glyph, "🦖");
  const SpriteInfo* pine = catalog.Find(Sprite::Named("t_pine"));
  EXPECT_EQ(pine->source, SpriteInfo::Source::File);
  // The path in the manifest is taken relative to the manifest's own folder.
  EXPECT_EQ(pine->file, folder_ / "trees/pine.svg");
  EXPECT_EQ(pine->pivot, Vec2(0.5f, 0.1f));
  const SpriteInfo* plain = catalog.Find(Sprite::Named("t_plain"));
  EXPECT_EQ(plain->shape, "rect");
  EXPECT_EQ(plain->color, Color::White());

  EXPECT_EQ(catalog.SizeOf(Sprite::Named("t_pine")), Vec2(0.9f, 1.2f));
  EXPECT_EQ(catalog.SizeOf(Sprite::Named("t_unknown")), Vec2(1, 1));
  EXPECT_EQ(catalog.Find(Sprite::Named("t_unknown")), nullptr);
  EXPECT_EQ(catalog.Find(Sprite()), nullptr);

  const SpriteClipInfo* walk = catalog.FindClip("t_walk");
  ASSERT_TRUE(walk);
  EXPECT_EQ(walk->frames, (std::vector<Sprite>{Sprite::Named("t_pine"), Sprite::Named("t_grass")}));
  EXPECT_EQ(walk->framesPerSecond, 8);
  EXPECT_FALSE(walk->loop);
  // No clip of this name is in the manifest, yet loading stayed quiet: next is kept as a name and
  // not checked against the clips.
  EXPECT_EQ(walk->next, "t_stand");
  EXPECT_EQ(catalog.FindClip("t_none"), nullptr);
}

TEST_F(SpriteCatalogTest, BrokenFileKeepsWhatItHad) {
  WriteFile(folder_ / "good.json", R"({"sprites": {"b_keep": {"color": "#FF0000"}}})");
  SpriteCatalog catalog;
  ASSERT_TRUE(catalog.Load(folder_ / "good.json"));
  // Cut-off text, an array or a number where an object belongs, a density of zero: each makes Load
  // refuse the file as a whole, unlike a bad field inside a single entry.
  const char* broken[] = {"{\"sprites\": {", "[]", R"({"sprites": []})", R"({"pixelsPerUnit": 0})",
                          R"({"clips": 3})",
                          // Numbers past a float or past any sane density, and one no double holds.
                          R"({"pixelsPerUnit": 1e39})", R"({"pixelsPerUnit": 1e-50})",
                          R"({"pixelsPerUnit": 5000})", R"({"pixelsPerUnit": 1e400})"};
  for (const char* text : broken) {
    SCOPED_TRACE(text);
    WriteFile(folder_ / "broken.json", text);
    // Made anew for each text, so the count of one line is per file. The catalog is shared by all
    // rounds, so an entry or density changed by a refused file would show.
    LogCapture log;
    EXPECT_FALSE(catalog.Load(folder_ / "broken.json"));
    EXPECT_EQ(log.lines.size(), 1u);
    ASSERT_TRUE(catalog.Find(Sprite::Named("b_keep")));
    EXPECT_EQ(catalog.Find(Sprite::Named("b_keep"))->color, Color::FromBytes(255, 0, 0));
    EXPECT_EQ(catalog.pixelsPerUnit(), 100);
  }
  LogCapture log;
  EXPECT_FALSE(catalog.Load(folder_ / "absent.json"));
  EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(SpriteCatalogTest, BadFieldsTakeTheirDefaultAndAreReportedInOneLine) {
  WriteFile(folder_ / "manifest.json", R"({"sprites": {
      "f_c1": { "color": "#12345" },
      "f_c2": { "color": "#GG0000" },
      "f_c3": { "color": "123456" },
      "f_c4": { "color": 5 },
      "f_size": { "size": [1] , "pivot": "middle" },
      "f_neg": { "size": [-1, 2] },
      "f_shape": { "shape": "star" },
      "f_entry": 7
    },
    "clips": { "f_empty": { "frames": [] }, "f_badframe": { "frames": ["a", 3] } }})");
  SpriteCatalog catalog;
  LogCapture log;
  EXPECT_TRUE(catalog.Load(folder_ / "manifest.json"));
  ASSERT_EQ(log.lines.size(), 1u);
  // Four colours, two fields in f_size, then f_neg, f_shape, f_entry, f_empty and f_badframe: 4 +
  // 2 + 5 = 11.
  EXPECT_NE(log.lines[0].find("11 problem"), std::string::npos) << log.lines[0];
  for (const char* name : {"f_c1", "f_c2", "f_c3", "f_c4"})
    EXPECT_EQ(catalog.Find(Sprite::Named(name))->color, Color::White()) << name;
  EXPECT_EQ(catalog.SizeOf(Sprite::Named("f_size")), Vec2(1, 1));
  EXPECT_EQ(catalog.Find(Sprite::Named("f_size"))->pivot, Vec2(0.5f, 0.5f));
  EXPECT_EQ(catalog.SizeOf(Sprite::Named("f_neg")), Vec2(1, 1));
  EXPECT_EQ(catalog.Find(Sprite::Named("f_shape"))->shape, "rect");
  // An entry that is not an object is dropped, where one with a bad field stays with the default.
  // A clip is dropped too when it has no frames or when one of them is not a string.
  EXPECT_EQ(catalog.Find(Sprite::Named("f_entry")), nullptr);
  EXPECT_EQ(catalog.FindClip("f_empty"), nullptr);
  EXPECT_EQ(catalog.FindClip("f_badframe"), nullptr);
}

TEST_F(SpriteCatalogTest, OutOfRangeNumbersTakeTheirDefault) {
  WriteFile(folder_ / "manifest.json", R"({"sprites": {
      "r_huge":  { "size": [1e39, 1] },
      "r_far":   { "size": [2, 5000] },
      "r_tiny":  { "size": [1e-50, 1] },
      "r_pivot": { "pivot": [-1e39, 0.5] },
      "r_ok":    { "size": [240, 0.2], "pivot": [-2, 1.5] }
    },
    "clips": { "r_fast": { "frames": ["r_ok"], "fps": 1e39 },
               "r_slow": { "frames": ["r_ok"], "fps": 1e-50 } }})");
  SpriteCatalog catalog;
  LogCapture log;
  EXPECT_TRUE(catalog.Load(folder_ / "manifest.json"));
  ASSERT_EQ(log.lines.size(), 1u);
  // r_huge, r_far, r_tiny, r_pivot, r_fast and r_slow give one problem each. 1e39 is past the
  // largest float, about 3.4e38, 1e-50 turns to zero as a float, and 5000 fits a float but is
  // refused as a size.
  EXPECT_NE(log.lines[0].find("6 problem"), std::string::npos) << log.lines[0];
  // One bad number spoils the pair: r_far asks for [2, 5000] and gets 1 by 1, not 2 by 1.
  for (const char* name : {"r_huge", "r_far", "r_tiny"})
    EXPECT_EQ(catalog.SizeOf(Sprite::Named(name)), Vec2(1, 1)) << name;
  EXPECT_EQ(catalog.Find(Sprite::Named("r_pivot"))->pivot, Vec2(0.5f, 0.5f));
  EXPECT_EQ(catalog.SizeOf(Sprite::Named("r_ok")), Vec2(240, 0.2f));
  // A pivot may lie outside the sprite, so -2 and 1.5 pass unreported.
  EXPECT_EQ(catalog.Find(Sprite::Named("r_ok"))->pivot, Vec2(-2, 1.5f));
  for (const char* name : {"r_fast", "r_slow"}) {
    ASSERT_TRUE(catalog.FindClip(name)) << name;
    // Unlike a bad frame, a bad fps keeps the clip and falls back to 12.
    EXPECT_EQ(catalog.FindClip(name)->framesPerSecond, 12) << name;
  }
}

TEST_F(SpriteCatalogTest, AManifestThatIsNotARegularFileIsRefusedAtOnce) {
  // A pipe would block a plain open until something writes to it; a folder reads as nothing.
  ASSERT_EQ(::mkfifo((folder_ / "pipe.json").c_str(), 0600), 0);
  std::filesystem::create_directories(folder_ / "folder.json");
  for (const char* name : {"pipe.json", "folder.json"}) {
    SCOPED_TRACE(name);
    SpriteCatalog catalog;
    LogCapture log;
    EXPECT_FALSE(catalog.Load(folder_ / name));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("not a regular file"), std::string::npos) << log.lines[0];
  }
}

TEST_F(SpriteCatalogTest, ALaterManifestAddsAndReplaces) {
  WriteFile(folder_ / "a.json", R"({"sprites": {"m_one": {"shape": "circle"}, "m_two": {"shape": "ring"}}})");
  WriteFile(folder_ / "b.json", R"({"sprites": {"m_two": {"glyph": "x"}, "m_three": {}}})");
  SpriteCatalog catalog;
  ASSERT_TRUE(catalog.Load(folder_ / "a.json"));
  ASSERT_TRUE(catalog.Load(folder_ / "b.json"));
  EXPECT_EQ(catalog.Find(Sprite::Named("m_one"))->shape, "circle");
  // The later file decides m_two, so the ring gives way to the glyph, while m_one, which b.json
  // does not name, stays.
  EXPECT_EQ(catalog.Find(Sprite::Named("m_two"))->source, SpriteInfo::Source::Glyph);
  EXPECT_TRUE(catalog.Find(Sprite::Named("m_three")));
}

TEST(SpriteCatalogContent, TheShippedManifestLoads) {
  SpriteCatalog catalog;
  LogCapture log;
  EXPECT_TRUE(catalog.Load(std::filesystem::path(FERN_CONTENT_DIR) / "art/manifest.json"));
  // front() is evaluated just when the check fails, and then there is a line to show.
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST(SortingLayers, RankInOrderGivenUnknownRanksAsDefault) {
  SetSortingLayers({"Ground", "Default", "Units", "Effects"});
  EXPECT_EQ(SortingLayerRank("Ground"), 0);
  EXPECT_EQ(SortingLayerRank("Default"), 1);
  EXPECT_EQ(SortingLayerRank("Effects"), 3);
  EXPECT_EQ(SortingLayerRank("NoSuchLayer"), 1);
  // Default is put in front of the list, giving Default 0, Ground 1, Units 2; the second Ground
  // does not move the first.
  SetSortingLayers({"Ground", "Units", "Ground"});  // no Default: it goes to the back; repeats ignored
  EXPECT_EQ(SortingLayerRank("Default"), 0);
  EXPECT_EQ(SortingLayerRank("Ground"), 1);
  EXPECT_EQ(SortingLayerRank("Units"), 2);
  EXPECT_EQ(SortingLayerRank(""), 0);
  SetSortingLayers({});
  EXPECT_EQ(SortingLayerRank("Default"), 0);
}

// A component nobody gave a layer is on "Default", wherever the game ranks that layer, even when
// the layers were named after the component was made.
TEST(SortingLayers, UnsetLayerFollowsWhereDefaultRanks) {
  // Made before the layers are named. Its rank follows the current list, not the one in force
  // here, so it reads 2 below and 0 once the list is emptied.
  SortingLayered early;
  SetSortingLayers({"Back", "Ground", "Default", "Front"});
  SortingLayered front;
  front.SetSortingLayerName("Front");
  EXPECT_EQ(early.sortingLayerRank(), 2);
  EXPECT_EQ(SortingLayered().sortingLayerRank(), 2);
  EXPECT_EQ(front.sortingLayerRank(), 3);
  SetSortingLayers({});
  EXPECT_EQ(early.sortingLayerRank(), 0);
}

}  // namespace
}  // namespace fern
