// Jobs on a cell and what each end of turn yields (wood, fish, stone and iron, repairs), healing,
// meals from a carcass and the taming of a wild dinosaur, in a whole new game.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "frontend/localization_manager.h"
#include "groups/character_object.h"
#include "support/play_groups.h"
#include "interface/game_manager.h"
#include "interface/notification_script.h"
#include "settlement/location.h"
#include "support/play_scene.h"
#include "world/cell_tile_type.h"
#include "world/dead_dinosaur_script.h"
#include "world/map_generator.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::GroupMade;
using testing::PlayGroups;
using testing::PlayScene;

// The two cells touch, so a job that looks around its own cell, as fishing does, reaches kEast
// from a group on kHere. Later tests also use kEast for a second group or building when kHere is
// taken.
constexpr HexPoint kHere{6, -3};
constexpr HexPoint kEast{7, -3};

// Passed as a band's weaponOrKind, so the enum is unscoped and turns into an int without a cast.
// The tests below pick a weapon for the yield it gives: 8 wood, 8 from mining or 6 fish.
enum Weapon { kKnife = 0, kSpear = 3, kGreatAxe = 5, kGreatPickaxe = 10 };

// Looks at activeSelf and not at the size of the pool. Callers take the count before an action and
// compare it afterwards, so objects that were already on don't disturb the result.
int ActiveCount(const std::vector<SceneObject*>& pool) {
  return static_cast<int>(std::count_if(pool.begin(), pool.end(), [](SceneObject* o) { return o->activeSelf(); }));
}

class WorkTest : public ::testing::Test {
 protected:
  // The new game must come first: the groups are built over the running scene, and Cell needs a
  // generated map.
  void SetUp() override {
    play.StartNewGame(MapSize::Small);
    groups.emplace(play);
    // Bare ground around the work cell, with no fish anywhere near.
    for (HexPoint p : {kHere, kEast, HexPoint{6, -2}, HexPoint{5, -2}, HexPoint{5, -3}, HexPoint{6, -4},
                       HexPoint{7, -4}}) {
      // The seven points are kHere and its six neighbours. With plain ground, no fish and a value
      // of 0, what a job yields comes from what the test itself puts on a cell.
      WalkableCell& c = Cell(p);
      c.typeOfTile = Code(CellTileType::NormalGround);
      c.HasFish = false;
      c.usefullValue = 0;
    }
  }

  MapGenerator& generator() { return play.generator(); }
  GameManager& manager() { return play.manager(); }
  // The pointer is used unchecked, so the point must lie on the generated map.
  WalkableCell& Cell(HexPoint p) { return *generator().CellAt(p); }
  // The last argument is a weapon for a band and a species number for a dinosaur; the default 0 is
  // the knife for a band.
  CharacterObject& Make(GroupMade made, HexPoint at, int weaponOrKind = 0) {
    return groups->Make(made, at, weaponOrKind);
  }
  // Reads the sprite whether or not the icon is switched on, so a test that cares about visibility
  // must ask JobIconShown as well.
  Sprite JobIconOf(const CharacterObject& g) {
    return g.characterActionCollectVisible->GetComponent<SpriteRenderer>()->sprite;
  }
  bool JobIconShown(const CharacterObject& g) { return g.characterActionCollectVisible->activeSelf(); }

  // A finished player building on a cell.
  Location& Build(HexPoint at, LocationKind kind, int level, float condition) {
    // Skips the purchase and the building turns: the prefab is copied and its fields are filled in
    // by hand. Nothing here works out a line of sight, so a test that needs one asks for it.
    SceneObject& object = play.engine().Instantiate(*generator().locationPrefab);
    object.SetPosition(Cell(at).object().position());
    Location& building = *object.GetComponent<Location>();
    building.myPoint = at;
    building.numberInGrid = Cell(at).numberInGrid;
    // On a building this field holds a LocationKind code, while on a cell the field of the same
    // name holds a CellTileType code.
    building.typeOfTile = Code(kind);
    building.buildingLevel = level;
    building.buildingCondition = condition;
    // Entered in both lists, so a search through all buildings and one through the player's own
    // both find it.
    generator().listOfLocations.push_back(&building);
    generator().listOfPlayerLocations.push_back(&building);
    return building;
  }

  // Declared before groups, because members are destroyed in reverse order and the groups must go
  // while the scene still exists. The optional lets them be built in SetUp, after the game has
  // started.
  PlayScene play{5};
  std::optional<PlayGroups> groups;
};

// ===== Starting jobs =====

TEST_F(WorkTest, JobsAddUpAndTheIconShowsTheLastStarted) {
  CharacterObject& band = Make(GroupMade::Survivors, kHere);
  const int points = band.actionPoints;
  band.SetMining();
  EXPECT_EQ(JobIconOf(band), TableSprite(generator().CharacterActionSprites, 2));
  band.SetFishing();
  EXPECT_EQ(JobIconOf(band), TableSprite(generator().CharacterActionSprites, 1));
  band.SetRepairing();
  band.SetCollectingWood();
  EXPECT_EQ(JobIconOf(band), TableSprite(generator().CharacterActionSprites, 0));
  EXPECT_TRUE(JobIconShown(band));
  // Starting one job doesn't cancel another, so all the flags stand together. SetCollectingWood
  // alone raises two of them, the chopping and the automatic one, which end at different times.
  EXPECT_TRUE(band.isMining && band.isFishing && band.isRepairing && band.isChoppingWood && band.isAutoCollectingWood);
  EXPECT_EQ(band.actionPoints, points);  // jobs cost nothing

  CharacterObject& dino = Make(GroupMade::WildDinosaur, kEast, 2);
  dino.GetIntimidated();
  EXPECT_EQ(dino.intimidatedCountdown, 10);
  EXPECT_EQ(JobIconOf(dino), TableSprite(generator().CharacterActionSprites, 3));
}

// ===== Yields =====

TEST_F(WorkTest, WoodAddsTheWholeSkillAndTheFellingCutEndsTheJob) {
  CharacterObject& band = Make(GroupMade::Survivors, kHere, kGreatAxe);  // wood 8
  WalkableCell& forest = Cell(kHere);
  forest.typeOfTile = Code(CellTileType::ForestTypeA);
  forest.usefullValue = 20;
  band.SetCollectingWood();
  // Starting from 10 and not 0 shows that the cut is added to the stock: 10 + 8 = 18, while the
  // forest goes from 20 to 12 and the job runs on.
  manager().currentWood = 10;

  band.CollectWoodAccordingToNumberOfCharacters();
  EXPECT_EQ(manager().currentWood, 18);
  EXPECT_EQ(forest.usefullValue, 12);
  EXPECT_TRUE(band.isChoppingWood);

  forest.usefullValue = 5;  // less than a turn's cut: the full 8 still comes in
  band.CollectWoodAccordingToNumberOfCharacters();
  EXPECT_EQ(manager().currentWood, 26);
  EXPECT_EQ(forest.typeOfTile, Code(CellTileType::AncientForest));
  EXPECT_FALSE(band.isChoppingWood);
  EXPECT_TRUE(band.isAutoCollectingWood);  // it looks for another tree next turn
  EXPECT_FALSE(JobIconShown(band));
}

TEST_F(WorkTest, FishingEmptiesTheCellThenStopsEveryJob) {
  // The band stands on kHere and the fish are in the river next to it, so the job has to search
  // the neighbouring cells.
  CharacterObject& band = Make(GroupMade::Survivors, kHere, kSpear);  // fishing 6
  WalkableCell& river = Cell(kEast);
  river.IsRiver = true;
  river.HasFish = true;
  river.usefullValue = 2;
  // Mining and wood are started as well so that the last checks can show them stopped along with
  // the fishing.
  band.SetMining();
  band.SetCollectingWood();
  band.SetFishing();
  manager().currentFood = 100;

  band.CollectFoodFromFishing();
  EXPECT_EQ(manager().currentFood, 106);  // the full amount, though the cell held 2
  // The cell loses its fish in this turn, but the jobs go on until a later turn looks for fish and
  // finds none.
  EXPECT_FALSE(river.HasFish);
  EXPECT_TRUE(band.isFishing && band.isMining);

  // The next end of turn finds no fish around: every job stops but the automatic wood flag.
  band.CollectFoodFromFishing();
  EXPECT_EQ(manager().currentFood, 106);
  EXPECT_FALSE(band.isFishing || band.isMining || band.isChoppingWood || band.isRepairing);
  EXPECT_TRUE(band.isAutoCollectingWood);
  EXPECT_FALSE(JobIconShown(band));
}

TEST_F(WorkTest, MiningGainsByTheCellsKindAndStopsWhenItIsUsedUp) {
  struct Row {
    const char* name;
    int tile;
    int value;
    int stone, iron;  // gained
    bool stillMining;
    int tileAfter;
  };
  // The full skill of 8 comes in even when less is left. A cell is used up at 0 or below: 50 - 8 =
  // 42 keeps the vein, 8 - 8 = 0 ends it, and so does 3 - 8 = -5.
  const Row rows[] = {
      {"stone", Code(CellTileType::StoneMine), 100, 8, 0, true, Code(CellTileType::StoneMine)},
      {"last of a stone", Code(CellTileType::StoneMine), 3, 8, 0, false, Code(CellTileType::NormalGround)},
      {"iron", Code(CellTileType::IronVein), 50, 0, 8, true, Code(CellTileType::IronVein)},
      {"last of the iron", Code(CellTileType::IronVein), 8, 0, 8, false, Code(CellTileType::NormalGround)},
      {"plain ground", Code(CellTileType::NormalGround), 0, 0, 0, false, Code(CellTileType::NormalGround)},
  };
  CharacterObject& band = Make(GroupMade::Survivors, kHere, kGreatPickaxe);  // mining 8
  WalkableCell& cell = Cell(kHere);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // The plain ground row needs no call, because the row before it has used up the vein and left
    // normal ground.
    if (r.tile == Code(CellTileType::StoneMine)) cell.SetStone();
    else if (r.tile == Code(CellTileType::IronVein)) cell.SetIronVein();
    // Set after SetStone or SetIronVein, so the row's own value is the one that counts.
    cell.usefullValue = r.value;
    manager().currentStone = manager().currentIron = 0;
    // One band serves all the rows, and a row that used up its cell has stopped the job, so it is
    // started anew each time.
    band.SetMining();
    band.CollectFromMining();
    EXPECT_EQ(manager().currentStone, r.stone);
    EXPECT_EQ(manager().currentIron, r.iron);
    // The value is not held at 0: even plain ground goes from 0 to -8.
    EXPECT_EQ(cell.usefullValue, r.value - 8);
    EXPECT_EQ(band.isMining, r.stillMining);
    EXPECT_EQ(cell.typeOfTile, r.tileAfter);
  }
}

TEST_F(WorkTest, RepairAddsTenUpToFullAndADamagedTowerSeesAgain) {
  CharacterObject& band = Make(GroupMade::Survivors, kHere);
  Location& house = Build(kHere, LocationKind::Housing, 2, 95.0f);
  band.SetRepairing();
  // A repair turn costs 5 wood: 12 becomes 7 here and 2 after the tower. The condition rises by 10
  // but stops at 100, so 95 ends full and the job is over.
  manager().currentWood = 12;
  band.SetRepairingSuccess();
  EXPECT_EQ(manager().currentWood, 7);
  EXPECT_EQ(house.buildingCondition, 100.0f);
  EXPECT_FALSE(band.isRepairing);
  EXPECT_FALSE(JobIconShown(band));

  CharacterObject& builder = Make(GroupMade::Survivors, kEast);
  Location& tower = Build(kEast, LocationKind::WatchTower, 0, 25.0f);
  generator().SetLineOfSightForThisLocation(&tower);
  ASSERT_TRUE(tower.pointsWithVisibility.empty());  // a damaged tower sees nothing
  builder.SetRepairing();
  builder.SetRepairingSuccess();
  // 25 + 10 = 35 takes the tower over the limit below which it sees nothing, and the same call
  // works out its view again.
  EXPECT_EQ(tower.buildingCondition, 35.0f);
  EXPECT_TRUE(builder.isRepairing);  // not whole yet
  EXPECT_FALSE(tower.pointsWithVisibility.empty());
  EXPECT_EQ(manager().currentWood, 2);
}

// ===== Healing =====

TEST_F(WorkTest, HealingStopsAtTheMaximumAndTamedDinosaursHealOnlyByEating) {
  CharacterObject& band = Make(GroupMade::Survivors, kHere);  // maximum 20
  band.currentHealth = 10;
  band.HealFromHouse(3);
  EXPECT_EQ(band.currentHealth, 13);
  band.currentHealth = 19;
  band.HealFromHouse(3);
  EXPECT_EQ(band.currentHealth, 20);
  band.HealThisChar(40);
  EXPECT_EQ(band.currentHealth, 20);

  CharacterObject& pet = Make(GroupMade::TamedDinosaur, kEast, 6);
  pet.currentHealth = pet.maxHealth - 60;
  // Counted after the band has healed, since those heals may have lit icons of their own.
  const int icons = ActiveCount(generator().ResourceIconValuesList);
  pet.HealFromHouse(3);
  EXPECT_EQ(pet.currentHealth, pet.maxHealth - 60);
  EXPECT_EQ(ActiveCount(generator().ResourceIconValuesList), icons);  // no icon either
  pet.HealThisChar(50);
  EXPECT_EQ(pet.currentHealth, pet.maxHealth - 10);
  pet.HealThisChar(50);
  EXPECT_EQ(pet.currentHealth, pet.maxHealth);

  CharacterObject& sleeper = Make(GroupMade::WildDinosaur, {-6, 2}, 4);
  // The amount varies between 2 and 4, so it is tried twenty times. Each turn starts 10 below the
  // maximum, where the cap can't cut the gain.
  for (int turn = 0; turn < 20; ++turn) {
    const int before = sleeper.currentHealth = sleeper.maxHealth - 10;
    sleeper.HealFromSleepDino();
    EXPECT_GE(sleeper.currentHealth - before, 2);
    EXPECT_LE(sleeper.currentHealth - before, 4);
  }
  sleeper.currentHealth = sleeper.maxHealth - 1;
  sleeper.HealFromSleepDino();
  EXPECT_EQ(sleeper.currentHealth, sleeper.maxHealth);
}

// ===== Meals =====

TEST_F(WorkTest, AMealTakesTheKindsShareOfTheCarcass) {
  generator().SetDeadDino(kHere, 6);
  DeadDinosaurScript& carcass = *generator().GetDeadDinoHere(kHere);
  CharacterObject& pet = Make(GroupMade::TamedDinosaur, kHere, 7);  // carnivore2: 100 a meal
  // Less than the 100 this kind eats, so the carcass must stop at 0 and not fall to -70.
  carcass.foodLeft = 30;
  manager().currentFood = 40;
  pet.DinoPlayerConsumeMeat();
  EXPECT_EQ(carcass.foodLeft, 0);
  EXPECT_EQ(manager().currentFood, 40);  // eaten on the spot

  struct Row { int kind, meal; };
  // From 400 the three kinds leave 250, 340 and 340. The health gained is not fixed: 20 must rise
  // by 10 to 19 whatever the size of the meal.
  for (const Row& r : {Row{8, 150}, Row{6, 60}, Row{2, 60}}) {
    SCOPED_TRACE(r.kind);
    CharacterObject& wild = Make(GroupMade::WildDinosaur, kEast, r.kind);
    generator().SetDeadDino(kEast, 8);
    DeadDinosaurScript& meat = *generator().GetDeadDinoHere(kEast);
    meat.foodLeft = 400;
    wild.currentHealth = 20;
    wild.DinoConsumeMeat();
    EXPECT_EQ(meat.foodLeft, 400 - r.meal);
    EXPECT_GE(wild.currentHealth, 30);
    EXPECT_LE(wild.currentHealth, 39);
    // Group and carcass are both switched off so that the next kind finds the cell clear.
    wild.isCharacterGroupActive = false;
    meat.object().SetActive(false);
  }
}

TEST_F(WorkTest, EatingWhereNoCarcassLiesDoesNothing) {
  CharacterObject& wild = Make(GroupMade::WildDinosaur, kHere, 7);
  // Without this check a carcass left on the cell would make the test prove something else.
  ASSERT_EQ(generator().GetDeadDinoHere(kHere), nullptr);
  wild.currentHealth = 20;
  wild.DinoConsumeMeat();
  wild.DinoPlayerConsumeMeat();
  EXPECT_EQ(wild.currentHealth, 20);
}

// ===== Taming =====

TEST_F(WorkTest, TheTenthEndOfTurnOnThePitTamesTheDinosaur) {
  CharacterObject& dino = Make(GroupMade::WildDinosaur, kHere, 3);
  const int grabs = ActiveCount(generator().grabEffectList);
  // Nine calls leave it wild, with isDino still false: that flag marks a tamed group and not the
  // species.
  for (int turn = 1; turn < 10; ++turn) dino.IncreaseDomestication();
  EXPECT_EQ(dino.typeOfCharacterControl, CharacterObject::TypeOfCharacterObject::dinosaur);
  EXPECT_FALSE(dino.isDino);

  // Clears older notices so that the first child of the area is the one for the taming.
  manager().RemoveAllNotifications();
  dino.IncreaseDomestication();
  EXPECT_EQ(dino.typeOfCharacterControl, CharacterObject::TypeOfCharacterObject::playerSurvivor);
  EXPECT_EQ(manager().NotificationArea->child(0).GetComponent<NotificationScript>()->notificationNUmber,
            Code(NotificationKind::Tamed));
  EXPECT_TRUE(dino.isDino);
  EXPECT_EQ(dino.GetGroupKind(), GroupKind::TamedDinosaur);
  EXPECT_EQ(dino.unitName, Localized("herbivore2"));
  EXPECT_EQ(ActiveCount(generator().grabEffectList), grabs + 1);
}

TEST_F(WorkTest, SpeciesNames) {
  struct Row { int kind; const char* key; };
  // Kinds 0 to 5 share three names in pairs and 6 to 8 have one each. Numbers outside the range,
  // on either side, give an empty name.
  const Row rows[] = {{0, "herbivore1"}, {1, "herbivore1"}, {2, "herbivore2"}, {3, "herbivore2"},
                      {4, "herbivore3"}, {5, "herbivore3"}, {6, "carnivore1"}, {7, "carnivore2"},
                      {8, "carnivore3"}, {9, nullptr}, {-1, nullptr}};
  CharacterObject& dino = Make(GroupMade::WildDinosaur, kHere, 0);
  for (const Row& r : rows) {
    dino.typeOfDinosaurCharacter = r.kind;
    EXPECT_EQ(dino.GetDinoName(), r.key != nullptr ? Localized(r.key) : std::string()) << r.kind;
  }
}

}  // namespace
}  // namespace fern
