// What dinosaurs do to buildings (condition, people, sight), how a farm grows and is harvested,
// and the small operations over a building: floating texts, the raid marks, the late display.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/text_mesh.h"
#include "groups/character_object.h"
#include "support/camp_world.h"

namespace fern {
namespace {

using testing::CampWorld;
using testing::GroupMade;

// Drives finished buildings through dinosaur attacks, farm turns and display calls, and reads the
// result from their public fields, their sprites and the notices posted. Condition is the state
// most of it hangs on: it starts at 100, attacks lower it, and below 30 a building counts as
// damaged, which blinds homes and towers and halts a farm's growth. A farm has a second cycle,
// from growth to 100 percent, to food, to an empty field again. Tests that loop over cases call
// Clear() first and then place a new building on the same cell.
constexpr HexPoint kSite{2, -1};
// The notice number for people lost; Notices() pairs it with how many were lost.
constexpr int kLost = 0;

Sprite SpriteOf(SceneObject& o) { return o.GetComponent<SpriteRenderer>()->sprite; }

// The kind, and for homes the level, sets the loss for a step: 30 for the cave, 27 for a hut, 24
// for a house, 18 for a great house, 20 for the wall. The last step is cut at zero, as when a cave
// at 10 would otherwise reach -20.
TEST(LocationDamage, EachStepTakesTheKindsDamageDownToNothing) {
  struct Case { const char* title; int slot, level; std::vector<float> after; };
  const Case cases[] = {
      {"the cave", 0, 0, {70, 40, 10, 0}},
      {"a hut", 0, 1, {73, 46, 19, 0}},
      {"a house", 0, 2, {76, 52, 28, 4, 0}},
      {"a great house", 0, 3, {82, 64, 46, 28, 10, 0}},
      {"a spiked wall", 1, 0, {80, 60, 40, 20, 0}},
      {"a hunting stone", 3, 0, {70, 40, 10, 0}},
      {"a farm", 6, 0, {70, 40, 10, 0}},
      {"a temple", 9, 0, {70, 40, 10, 0}},
  };
  CampWorld camp;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    camp.Clear();
    // Slot 0 goes through Home() because the loss depends on the level, which Finished() does not
    // set.
    Location& building = c.slot == 0 ? camp.Home(kSite, c.level, 0) : camp.Finished(c.slot, kSite);
    for (float expected : c.after) {
      ASSERT_TRUE(building.CanBeDamaged());
      building.DamageByHerbivoreDinosaur();
      EXPECT_EQ(building.buildingCondition, expected);
      // The limit is strict: a house is still sound at 52 and damaged at 28.
      EXPECT_EQ(building.IsBuildingDamaged(), expected < 30);
    }
    // The wall and the stone look broken while damaged.
    if (c.slot == 1 || c.slot == 3) {
      const SpriteTable& look = c.slot == 1 ? camp.generator().groundSpikesSprites : camp.generator().huntingStoneSprites;
      EXPECT_EQ(SpriteOf(building.campObject->child(1)), look[1]);
    }
  }
}

// Covers the three jobs in turn: construction, upgrade and repair. Any one of them shields the
// building until it ends.
TEST(LocationDamage, NoBuildingIsDamagedWhileAJobRuns) {
  CampWorld camp;
  Location& site = camp.Site(2, kSite);
  EXPECT_FALSE(site.CanBeDamaged());
  Location& home = camp.Home({-2, 1}, 1, 0);
  home.SetUpgradeHouseLevel2();
  EXPECT_FALSE(home.CanBeDamaged());
  Location& wall = camp.Finished(1, {4, -2});
  wall.SetOnRepair();
  EXPECT_FALSE(wall.CanBeDamaged());
}

TEST(LocationDamage, AHomeLosesOnePersonAStepAndStopsSeeingOnceDamaged) {
  CampWorld camp;
  // The empty cave shows that the count stays at 0 and that no notice is posted when nobody is
  // lost.
  for (int people : {0, 1}) {
    SCOPED_TRACE(people);
    camp.Clear();
    Location& cave = camp.Home(kSite, 0, people);
    // Without sight at the start, the empty list checked further down would prove nothing.
    ASSERT_FALSE(cave.pointsWithVisibility.empty());
    cave.DamageByHerbivoreDinosaur();
    EXPECT_EQ(cave.currentPop, 0);
    using Notices = std::vector<std::pair<int, int>>;
    const Notices expected = people == 0 ? Notices{} : Notices{{kLost, 1}};
    EXPECT_EQ(camp.Notices(), expected);
    EXPECT_FALSE(cave.pointsWithVisibility.empty()) << "still sound at 70";
    // Two more steps take the cave from 70 to 40 and then 10, which is under the limit of 30.
    cave.DamageByHerbivoreDinosaur();
    cave.DamageByHerbivoreDinosaur();
    EXPECT_TRUE(cave.IsBuildingDamaged());
    EXPECT_TRUE(cave.pointsWithVisibility.empty()) << "a damaged home reveals nothing";
  }
  Location& tower = camp.Finished(5, {-2, 1});
  ASSERT_FALSE(tower.pointsWithVisibility.empty());
  for (int step = 0; step < 3; ++step) tower.DamageByHerbivoreDinosaur();
  EXPECT_TRUE(tower.pointsWithVisibility.empty());
}

// GetEatByDino touches only the people, unlike a herbivore's step, which lowers the condition as
// well.
TEST(LocationDamage, ACarnivoreEatsOnePersonOfAHomeAndLeavesTheCondition) {
  CampWorld camp;
  Location& cave = camp.Home(kSite, 0, 1);
  cave.GetEatByDino();
  EXPECT_EQ(cave.currentPop, 0);
  EXPECT_EQ(cave.buildingCondition, 100.0f);
  EXPECT_EQ(camp.Notices(), (std::vector<std::pair<int, int>>{{kLost, 1}}));
  cave.GetEatByDino();  // nobody left: no notice
  EXPECT_EQ(camp.Notices().size(), 1u);
}

TEST(LocationFarm, GrowsTwoPercentATurnWhileSoundAndRipensWithAHundredFood) {
  CampWorld camp;
  Location& farm = camp.Finished(6, kSite);
  // 49 turns at 2 percent make 98, one turn short of ripe, so food and picture must not have
  // changed yet.
  for (int turn = 0; turn < 49; ++turn) farm.IncrementFarm();
  EXPECT_EQ(farm.locationActionPercentage, 98.0f);
  EXPECT_EQ(farm.foodToGather, 0);
  EXPECT_EQ(SpriteOf(*farm.farm), camp.generator().farmSprites[0]);
  farm.IncrementFarm();
  EXPECT_EQ(farm.locationActionPercentage, 100.0f);
  EXPECT_EQ(farm.foodToGather, 100);
  EXPECT_EQ(SpriteOf(*farm.farm), camp.generator().farmSprites[1]);

  // A damaged farm keeps its growth and goes on from there once repaired.
  farm.locationActionPercentage = 40.0f;
  farm.foodToGather = 0;
  // Just under the limit of 30, the highest whole condition that still stops growth.
  farm.buildingCondition = 29.0f;
  farm.IncrementFarm();
  EXPECT_EQ(farm.locationActionPercentage, 40.0f);
  farm.buildingCondition = 100.0f;
  farm.IncrementFarm();
  EXPECT_EQ(farm.locationActionPercentage, 42.0f);
}

// A harvest returns the smaller of what is asked and what is left: 60 of 100, then 40 although 60
// is asked. Growth stays at 100 until the food reaches 0, and only then does the field start over.
TEST(LocationFarm, HarvestTakesFromARipeFarmAndTheLastFoodEmptiesIt) {
  CampWorld camp;
  Location& farm = camp.Finished(6, kSite);
  farm.locationActionPercentage = 100.0f;
  farm.foodToGather = 100;
  EXPECT_EQ(farm.GatherFoodFromFarm(60), 60);
  EXPECT_EQ(farm.foodToGather, 40);
  EXPECT_EQ(farm.locationActionPercentage, 100.0f);
  farm.IncrementFarm();  // a ripe farm is not filled again
  EXPECT_EQ(farm.foodToGather, 40);
  EXPECT_EQ(farm.GatherFoodFromFarm(60), 40);
  EXPECT_EQ(farm.foodToGather, 0);
  EXPECT_EQ(farm.locationActionPercentage, 0.0f);
  EXPECT_EQ(SpriteOf(*farm.farm), camp.generator().farmSprites[0]);

  // An unripe farm gives nothing and keeps its growth.
  farm.locationActionPercentage = 40.0f;
  EXPECT_EQ(farm.GatherFoodFromFarm(100), 0);
  EXPECT_EQ(farm.locationActionPercentage, 40.0f);
  EXPECT_EQ(farm.foodToGather, 0);
}

TEST(LocationTexts, AFloatingTextRisesOverTheBuildingAfterItsWait) {
  CampWorld camp;
  Location& hut = camp.Home(kSite, 1, 2);
  // Looks for the text among the active objects of the generator's list, so a text still waiting
  // does not count as shown.
  const auto floating = [&](const std::string& text) {
    for (SceneObject* o : camp.generator().hitValuesList)
      if (o->activeSelf() && o->GetComponent<TextMesh>()->text == text) return true;
    return false;
  };
  hut.SetText("at once", Color{1, 0, 0, 1}, 0.0f);
  EXPECT_TRUE(floating("at once"));
  hut.SetText("later", Color{1, 0, 0, 1}, 0.5f);
  EXPECT_FALSE(floating("later"));
  camp.play().AdvanceFrames(30);
  EXPECT_TRUE(floating("later"));
}

TEST(LocationTexts, RaidMarksDinosaursNearbyAndTheLateDisplay) {
  CampWorld camp;
  Location& tower = camp.Finished(5, kSite);
  EXPECT_FALSE(tower.isUnderAttack());
  // One cell away from the tower at {2, -1}.
  CharacterObject& raptor = camp.Group(GroupMade::WildDinosaur, {3, -1}, 2);
  EXPECT_TRUE(tower.isUnderAttack());
  // The group keeps its place on the map, so the active flag alone decides whether it counts as an
  // attacker.
  raptor.isCharacterGroupActive = false;
  EXPECT_FALSE(tower.isUnderAttack());

  // Shown raid marks are cleared; a watch tower then reports the raid.
  SceneObject& mark = camp.play().engine().CreateObject("raided", &tower.object());
  tower.RaidedEffects = {&mark};
  // A hidden mark means no raid, so the check must post nothing; the same call with the mark shown
  // hides it and posts one notice.
  mark.SetActive(false);
  tower.CheckIfItWasRaided();
  EXPECT_TRUE(camp.Notices().empty());
  mark.SetActive(true);
  tower.CheckIfItWasRaided();
  EXPECT_FALSE(mark.activeSelf());
  EXPECT_EQ(camp.Notices().size(), 1u);

  camp.manager().showBuildingsInfo = true;
  tower.SetLateLocationHealthAndTypeForLoad();
  // The display is not switched on during the call but within the next frames, so a caller cannot
  // rely on it at once.
  EXPECT_FALSE(tower.locationTypeAndHealthDisplay->activeSelf());
  camp.play().AdvanceFrames(2);
  EXPECT_TRUE(tower.locationTypeAndHealthDisplay->activeSelf());
}

}  // namespace
}  // namespace fern
