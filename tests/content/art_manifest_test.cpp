// The art manifest covers every picture the map draws by default: each sprite name of the scene
// values' tables and templates resolves in content/art/manifest.json, and each picture file it
// names exists. A missing name would only show as a gap on the map and a log line.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/engine/sprite_catalog.h"
#include "world/scene_values.h"

namespace fern {
namespace {

class ArtManifestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(catalog_.Load(std::filesystem::path(FERN_CONTENT_DIR) / "art" / "manifest.json"));
  }
  void ExpectAll(const std::string& table, const SpriteTable& sprites) {
    ASSERT_FALSE(sprites.empty()) << table;
    for (std::size_t i = 0; i < sprites.size(); ++i)
      EXPECT_NE(catalog_.Find(sprites[i]), nullptr) << table << "[" << i << "] " << sprites[i].name();
  }
  SpriteCatalog catalog_;
};

TEST_F(ArtManifestTest, EveryMapTableEntryHasAPicture) {
  const GameplaySceneValues values;
  const MapGeneratorSceneValues& g = values.generator;
  const std::vector<std::pair<std::string, const SpriteTable*>> tables = {
      {"groundSprites", &g.groundSprites},
      {"dirtyGroundSprites", &g.dirtyGroundSprites},
      {"deformationSprites", &g.deformationSprites},
      {"vegetationSprites", &g.vegetationSprites},
      {"highVegetationSprites", &g.highVegetationSprites},
      {"bushesSprites", &g.bushesSprites},
      {"treeSprites", &g.treeSprites},
      {"stoneSprites", &g.stoneSprites},
      {"abandonedRuinSprites", &g.abandonedRuinSprites},
      {"ironVeinSprites", &g.ironVeinSprites},
      {"riverSprites", &g.riverSprites},
      {"fogSprites", &g.fogSprites},
      {"abandonedLocationSprites", &g.abandonedLocationSprites},
      {"maleSurvivorBodySprites", &g.maleSurvivorBodySprites},
      {"maleSurvivorLeftArmSprites", &g.maleSurvivorLeftArmSprites},
      {"maleSurvivorLeftForeArmSprites", &g.maleSurvivorLeftForeArmSprites},
      {"maleSurvivorRightArmSprites", &g.maleSurvivorRightArmSprites},
      {"maleSurvivorRightForeArmSprites", &g.maleSurvivorRightForeArmSprites},
      {"femaleSurvivorBodySprites", &g.femaleSurvivorBodySprites},
      {"femaleSurvivorLeftArmSprites", &g.femaleSurvivorLeftArmSprites},
      {"femaleSurvivorLeftForeArmSprites", &g.femaleSurvivorLeftForeArmSprites},
      {"femaleSurvivorRightArmSprites", &g.femaleSurvivorRightArmSprites},
      {"femaleSurvivorRightForeArmSprites", &g.femaleSurvivorRightForeArmSprites},
      {"herbovire1BodySprites", &g.herbovire1BodySprites},
      {"herbovire1HeadSprites", &g.herbovire1HeadSprites},
      {"herbovire2BodySprites", &g.herbovire2BodySprites},
      {"herbovire2HeadSprites", &g.herbovire2HeadSprites},
      {"herbovire3BodySprites", &g.herbovire3BodySprites},
      {"herbovire3HeadSprites", &g.herbovire3HeadSprites},
      {"carnivore1BodySprites", &g.carnivore1BodySprites},
      {"carnivore1HeadSprites", &g.carnivore1HeadSprites},
      {"carnivore2BodySprites", &g.carnivore2BodySprites},
      {"carnivore2HeadSprites", &g.carnivore2HeadSprites},
      {"carnivore3BodySprites", &g.carnivore3BodySprites},
      {"carnivore3HeadSprites", &g.carnivore3HeadSprites},
  };
  for (const auto& [name, table] : tables) ExpectAll(name, *table);
  // The cave is entry 0 of the houses (a level-0 housing).
  EXPECT_NE(catalog_.Find(TableSprite(g.houseSprites, 0)), nullptr);
}

TEST_F(ArtManifestTest, EveryTemplateSpriteHasAPicture) {
  const GameplaySceneValues values;
  const CellTemplateValues& c = values.cell;
  std::vector<std::pair<std::string, Sprite>> sprites = {
      {"cell.groundSprite", c.groundSprite},     {"cell.gridSprite", c.gridSprite},
      {"cell.fishMarkerSprite", c.fishMarkerSprite}, {"cell.noiseSprite", c.noiseSprite},
      {"cell.fogSprite", c.fogSprite},           {"location.caveSprite", values.location.caveSprite},
      {"location.fireplaceSprite", values.location.fireplaceSprite},
      {"location.constructionSprite", values.location.constructionSprite},
      {"location.selectedSprite", values.location.selectedSprite}};
  for (std::size_t k = 0; k < values.carcass.bodySprites.size(); ++k)
    sprites.emplace_back("carcass.bodySprites[" + std::to_string(k) + "]", values.carcass.bodySprites[k]);
  for (std::size_t k = 0; k < values.effects.size(); ++k)
    if (values.effects[k].sprite) sprites.emplace_back("effects[" + std::to_string(k) + "]", values.effects[k].sprite);
  for (const auto& [name, sprite] : sprites) EXPECT_NE(catalog_.Find(sprite), nullptr) << name << " " << sprite.name();
}

TEST_F(ArtManifestTest, EveryPictureFileExists) {
  for (const auto& [id, info] : catalog_.all()) {
    if (info.source != SpriteInfo::Source::File) continue;
    EXPECT_TRUE(std::filesystem::is_regular_file(info.file)) << info.file;
    EXPECT_GT(info.size.x, 0.f) << info.file;
    EXPECT_GT(info.size.y, 0.f) << info.file;
  }
}

}  // namespace
}  // namespace fern
