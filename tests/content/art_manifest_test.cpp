// The art manifest covers every picture the map draws by default: each sprite name of the scene
// values' tables and templates resolves in content/art/manifest.json, and each picture file it
// names exists. A missing name would only show as a gap on the map and a log line.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/engine/sprite_catalog.h"
#include "interface/game_manager.h"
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
      {"roadSprites", &g.roadSprites},
      {"cracksSprites", &g.cracksSprites},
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
      {"CharacterActionSprites", &g.CharacterActionSprites},
      {"possiblePointsSprites", &g.possiblePointsSprites},
      {"characterIconSprites", &g.characterIconSprites},
      {"WeaponSprites", &g.WeaponSprites},
      {"bowSprites", &g.bowSprites},
      {"ProjectilesSprites", &g.ProjectilesSprites},
      {"catapultSprites", &g.catapultSprites},
      {"locationSprites", &g.locationSprites},
      {"manager.WeaponsSmallIconSprites", &values.manager.WeaponsSmallIconSprites},
      {"manager.resourceInGameShowSprites", &values.manager.resourceInGameShowSprites},
      {"manager.typeOfIconAndValue", &values.manager.typeOfIconAndValue},
      {"group.speechBalloonIconSprites", &values.group.speechBalloonIconSprites},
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
      {"location.selectedSprite", values.location.selectedSprite},
      {"group.selectionRingSprite", values.group.selectionRingSprite},
      {"group.healthBarSprite", values.group.healthBarSprite},
      {"group.deathSkullSprite", values.group.deathSkullSprite},
      {"group.speechBalloonSprite", values.group.speechBalloonSprite},
      {"group.sleepingSprite", values.group.sleepingSprite}};
  for (std::size_t k = 0; k < values.carcass.bodySprites.size(); ++k)
    sprites.emplace_back("carcass.bodySprites[" + std::to_string(k) + "]", values.carcass.bodySprites[k]);
  for (std::size_t k = 0; k < values.effects.size(); ++k)
    if (values.effects[k].sprite) sprites.emplace_back("effects[" + std::to_string(k) + "]", values.effects[k].sprite);
  for (const auto& [name, sprite] : sprites) EXPECT_NE(catalog_.Find(sprite), nullptr) << name << " " << sprite.name();
}

// The tables the groups index by a rule hold every entry the rule may ask for: a face of 0..13
// wears body entry 0..6 of its sex, a weapon 0..10 its own entry, a dinosaur its wild look at
// entry 0 and its tamed look at entry 1, the marker four class icons and six weapon icons.
TEST_F(ArtManifestTest, GroupTablesHoldEveryIndexedEntry) {
  const GameplaySceneValues values;
  const MapGeneratorSceneValues& g = values.generator;
  const std::vector<std::pair<const SpriteTable*, std::size_t>> sizes = {
      {&g.maleSurvivorBodySprites, 7}, {&g.femaleSurvivorBodySprites, 7}, {&g.WeaponSprites, 11},
      {&g.characterIconSprites, 4},    {&g.catapultSprites, 2},          {&g.bowSprites, 2},
      {&g.ProjectilesSprites, 2},      {&g.CharacterActionSprites, 5},   {&g.possiblePointsSprites, 3},
      {&g.herbovire1BodySprites, 2},   {&g.herbovire1HeadSprites, 2},    {&g.carnivore3BodySprites, 2},
      {&g.carnivore3HeadSprites, 2},   {&values.manager.WeaponsSmallIconSprites, 6},
      {&values.manager.resourceInGameShowSprites, 4}, {&values.group.speechBalloonIconSprites, 2}};
  for (const auto& [table, size] : sizes) EXPECT_GE(table->size(), size);

  // The fourteen faces are fourteen different pictures, and no tamed look is its wild one.
  std::set<std::string> faces;
  for (int f = 0; f < 7; ++f) {
    faces.insert(catalog_.Find(g.maleSurvivorBodySprites[f])->file.string());
    faces.insert(catalog_.Find(g.femaleSurvivorBodySprites[f])->file.string());
  }
  EXPECT_EQ(faces.size(), 14u);
  for (const SpriteTable* t : {&g.herbovire1BodySprites, &g.herbovire2BodySprites, &g.herbovire3BodySprites,
                               &g.carnivore1BodySprites, &g.carnivore2BodySprites, &g.carnivore3BodySprites,
                               &g.herbovire1HeadSprites, &g.herbovire2HeadSprites, &g.herbovire3HeadSprites,
                               &g.carnivore1HeadSprites, &g.carnivore2HeadSprites, &g.carnivore3HeadSprites})
    EXPECT_NE(catalog_.Find((*t)[0])->file, catalog_.Find((*t)[1])->file) << (*t)[0].name();
}

// A figure stands on its feet: a body's pivot is at the bottom of its picture, so the group's
// position is where it touches the ground; an arm piece hangs from its joint, at the top.
TEST_F(ArtManifestTest, FigurePartsHangFromTheirJoints) {
  const MapGeneratorSceneValues g;
  for (const SpriteTable* bodies : {&g.maleSurvivorBodySprites, &g.femaleSurvivorBodySprites}) {
    for (const Sprite& body : *bodies) {
      const SpriteInfo* info = catalog_.Find(body);
      ASSERT_NE(info, nullptr);
      EXPECT_LT(info->pivot.y, 0.1f) << body.name();
      EXPECT_NEAR(info->pivot.x, 0.5f, 0.01f) << body.name();
    }
  }
  for (const SpriteTable* arm : {&g.maleSurvivorLeftArmSprites, &g.maleSurvivorRightArmSprites,
                                 &g.maleSurvivorLeftForeArmSprites, &g.maleSurvivorRightForeArmSprites,
                                 &g.femaleSurvivorLeftArmSprites, &g.femaleSurvivorRightArmSprites,
                                 &g.femaleSurvivorLeftForeArmSprites, &g.femaleSurvivorRightForeArmSprites}) {
    const SpriteInfo* info = catalog_.Find((*arm)[0]);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->source, SpriteInfo::Source::File) << (*arm)[0].name();  // a real piece, not a clear stand-in
    EXPECT_GT(info->pivot.y, 0.5f) << (*arm)[0].name();
  }
}

// The interface's pictures, by the names its tables and panels use by default: the portraits,
// weapon, perk, notification and action-button icons, the panel's small icons and the attack cursor.
TEST_F(ArtManifestTest, EveryInterfacePictureHasAnEntry) {
  const std::vector<std::pair<std::string, int>> tables = {
      {"charactersUI", 8}, {"weaponsUI", 13}, {"WeaponsUI", 13}, {"perk", 12},      {"notification", 5},
      {"statIcon", 6},     {"actionButton", 13}, {"actionIcon", 5}, {"targetMarker", 3}, {"projectile", 3},
      {"pointerMarker", 2}};
  for (const auto& [prefix, count] : tables)
    for (const Sprite& sprite : NumberedSprites(prefix, count))
      EXPECT_NE(catalog_.Find(sprite), nullptr) << sprite.name();
  for (const char* name : {"popIcon", "starveIcon", "actionPointIcon", "levelUpMark", "disbandIcon", "splitJoinIcon",
                           "notificationFrame", "tooltipFrame", "panelFrame", "hexSelection", "deathSkull", "effect_10"})
    EXPECT_NE(catalog_.Find(Sprite::Named(name)), nullptr) << name;
  // The attack cursor is a picture of its own, not the pointer's cell outline.
  const SpriteInfo* cursor = catalog_.Find(Sprite::Named("pointerMarker_0"));
  ASSERT_NE(cursor, nullptr);
  EXPECT_EQ(cursor->source, SpriteInfo::Source::File);
}

// Every entry of the item slots' icon tables is a drawing of its own (tools/make_item_art.py).
TEST_F(ArtManifestTest, EveryItemIconIsDrawn) {
  const GameManager m;
  for (const SpriteTable* table : {&m.resourcesSprites, &m.schematicsSprites, &m.ammuSprites, &m.throwableWeaponSprites,
                                   &m.firearmSprites, &m.meleeSprites, &m.clothingSprites, &m.helmetsSprites,
                                   &m.acessoriesSprites, &m.consumablesSprites, &m.junkSprites})
    for (const Sprite& sprite : *table) {
      const SpriteInfo* info = catalog_.Find(sprite);
      ASSERT_NE(info, nullptr) << sprite.name();
      EXPECT_EQ(info->source, SpriteInfo::Source::File) << sprite.name();
    }
}

// The camp's pictures are drawings of their own, not the emoji stand-ins they replaced: every entry
// of the building tables, the kind icons, the fireplace and the construction marker, and the
// camp's interface pictures. Buildings stand on their feet at the cell's centre, the farm lies on
// its cell's canvas, a house grows with its level and the watch tower rises above its cell.
TEST_F(ArtManifestTest, CampPicturesAreDrawnAndStandOnTheirCells) {
  const GameplaySceneValues values;
  const MapGeneratorSceneValues& g = values.generator;
  static const SpriteInfo kMissing;
  const auto drawn = [&](Sprite sprite) -> const SpriteInfo& {
    const SpriteInfo* info = catalog_.Find(sprite);
    EXPECT_NE(info, nullptr) << sprite.name();
    if (info == nullptr) return kMissing;
    EXPECT_EQ(info->source, SpriteInfo::Source::File) << sprite.name();
    return *info;
  };
  struct Table { const SpriteTable* sprites; std::size_t size; };
  const std::vector<Table> standing = {
      {&g.houseSprites, 4},          {&g.groundSpikesSprites, 2},       {&g.toolworkshopSprites, 1},
      {&g.huntingStoneSprites, 2},   {&g.sacrificeStoneSprites, 1},     {&g.watchTowerSprites, 1},
      {&g.beastPitSprites, 1},       {&g.machinaryWorkshopSprites, 1},  {&g.templeSprites, 1}};
  for (const Table& t : standing) {
    ASSERT_GE(t.sprites->size(), t.size);
    for (std::size_t k = 0; k < t.size; ++k) {
      const SpriteInfo& info = drawn((*t.sprites)[k]);
      EXPECT_LT(info.pivot.y, 0.15f) << (*t.sprites)[k].name();
      EXPECT_NEAR(info.pivot.x, 0.5f, 0.01f) << (*t.sprites)[k].name();
    }
  }
  // A damaged look is a picture of its own.
  EXPECT_NE(drawn(g.groundSpikesSprites[0]).file, drawn(g.groundSpikesSprites[1]).file);
  EXPECT_NE(drawn(g.huntingStoneSprites[0]).file, drawn(g.huntingStoneSprites[1]).file);
  // The cave is the level-0 house; each level after it is larger than the one before.
  EXPECT_EQ(drawn(g.houseSprites[0]).file, drawn(values.location.caveSprite).file);
  for (int level = 2; level <= 3; ++level) {
    const Vec2 smaller = drawn(g.houseSprites[level - 1]).size, larger = drawn(g.houseSprites[level]).size;
    EXPECT_GT(larger.x * larger.y, smaller.x * smaller.y) << "house level " << level;
  }
  EXPECT_GT(drawn(g.watchTowerSprites[0]).size.y, 115.47f);
  ASSERT_GE(g.farmSprites.size(), 2u);
  for (int k = 0; k < 2; ++k) {
    const SpriteInfo& farm = drawn(g.farmSprites[k]);
    EXPECT_NEAR(farm.size.x, 100.0f, 0.01f);
    EXPECT_NEAR(farm.size.y, 115.47f, 0.01f);
    EXPECT_NEAR(farm.pivot.y, 0.5f, 0.01f);
  }
  EXPECT_NE(drawn(g.farmSprites[0]).file, drawn(g.farmSprites[1]).file);
  ASSERT_GE(g.locationSprites.size(), 10u);
  for (std::size_t k = 0; k < 10; ++k) drawn(g.locationSprites[k]);
  drawn(values.location.fireplaceSprite);
  drawn(values.location.constructionSprite);

  // Interface pictures fill their rectangle, so they are square.
  const GameManager manager;
  std::vector<Sprite> ui;
  ASSERT_GE(manager.buildingSpritesUI.size(), 13u);
  ASSERT_GE(manager.technologiesSprites.size(), 13u);
  for (std::size_t k = 0; k < 13; ++k) ui.push_back(manager.buildingSpritesUI[k]);
  for (std::size_t k = 0; k < 13; ++k) ui.push_back(manager.technologiesSprites[k]);
  for (const Sprite& sprite : NumberedSprites("topBarIcon", 7)) ui.push_back(sprite);
  for (const char* name : {"techTreeButton", "doneMark", "lockMark"}) ui.push_back(Sprite::Named(name));
  std::set<std::string> files;
  for (const Sprite& sprite : ui) {
    const SpriteInfo& info = drawn(sprite);
    EXPECT_FLOAT_EQ(info.size.x, info.size.y) << sprite.name();
    files.insert(info.file.string());
  }
  EXPECT_EQ(files.size(), ui.size()) << "two interface pictures share a file";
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
