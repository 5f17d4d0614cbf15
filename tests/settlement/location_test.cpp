// Locations as the starting camp needs them: population limits, sight, the cave's set-up and its
// kind-and-health display, and a copy of the template drawing with its own parts.
#include <gtest/gtest.h>

#include "common/engine/collider.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "settlement/location.h"
#include "support/sites_scene.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::SitesScene;

// Checks the rules a Location can answer from its own fields, then a starting cave made by the
// generator. The first two tests use a bare Location with no scene, setting kind, level and people
// and reading back limits, sight and growth. The cave tests go through InsertStartingCave, which
// copies the template drawing, and look at which parts are shown, in which sorting order, and when
// the display appears.
TEST(Location, PopulationLimitsAddAndRemove) {
  struct Case { int kind, level, before, change, after; };
  const Case cases[] = {
      {0, 0, 7, +3, 8},    // cave: 8
      {0, 1, 0, +12, 10},  // house levels: 10, 13, 16
      {0, 2, 12, +5, 13},
      {0, 3, 15, +1, 16},
      {5, 0, 8, +1, 8},    // any other kind: 8
      {0, 2, 2, -4, 0},    // never below 0
      {0, 1, 6, -1, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.kind << "/" << c.level << " " << c.before << c.change);
    Location location;
    location.typeOfTile = c.kind;
    location.buildingLevel = c.level;
    location.currentPop = c.before;
    // RemovePop takes a positive count, so the sign is turned before the call.
    if (c.change > 0)
      location.AddPop(c.change);
    else
      location.RemovePop(-c.change);
    EXPECT_EQ(location.currentPop, c.after);
  }
}

// Sight is a base for the kind, 1 for a home, 5 for a tower and 0 for the others here, plus 1 for
// a fireplace. Kind 2 with a fireplace therefore sees 0 + 1 = 1.
TEST(Location, LineOfSightAndFarmPercentage) {
  struct Case { int kind; bool fireplace; int sight; };
  for (const Case& c : {Case{0, false, 1}, Case{0, true, 2}, Case{5, false, 5}, Case{5, true, 6},
                        Case{6, false, 0}, Case{2, true, 1}}) {
    Location location;
    location.typeOfTile = c.kind;
    location.hasFireplace = c.fireplace;
    EXPECT_EQ(location.GetLineOfSight(), c.sight) << c.kind << c.fireplace;
  }
  Location farm;
  farm.locationActionPercentage = 130.0f;
  // The getter caps the value at 100 and also writes it back, so reading 130 changes the field.
  EXPECT_EQ(farm.GetLocationActionPercentage(), 100.0f);
  EXPECT_EQ(farm.locationActionPercentage, 100.0f);
}

class CaveTest : public ::testing::Test {
 protected:
  // Declared before the generator reference, because members are initialised in order and the
  // reference is taken from the scene.
  SitesScene scene{1, 0};
  MapGenerator& generator = scene.generator();

  Location& MakeCave() {
    // The middle number is the cell at {0, 0}, whose layer order the first test compares against.
    const int centre = generator.CellCount() / 2;
    generator.InsertStartingCave(centre);
    return *generator.listOfLocations.back();
  }
};

TEST_F(CaveTest, TheCaveShowsOnlyItsCaveSpriteAtItsOrder) {
  Location& cave = MakeCave();
  const int order = generator.CellAt({0, 0})->myLayerOrder;
  ASSERT_NE(cave.campObject, nullptr);
  // If the copy still pointed at the template's parts, changing one cave would change the template
  // too.
  EXPECT_EQ(cave.campObject->parent(), &cave.object()) << "a copy uses its own parts";
  EXPECT_TRUE(cave.campObject->activeSelf());
  SceneObject& caveSprite = cave.campObject->child(0);
  EXPECT_TRUE(caveSprite.activeSelf());
  EXPECT_EQ(caveSprite.GetComponent<SpriteRenderer>()->sortingOrder, order + 5);
  EXPECT_EQ(caveSprite.GetComponent<SpriteRenderer>()->sprite, scene.values().location.caveSprite);
  EXPECT_FALSE(cave.campObject->child(1).activeSelf());
  EXPECT_FALSE(cave.campObject->child(2).activeSelf());
  EXPECT_FALSE(cave.farm->activeSelf());
  // One above the cave sprite at order + 5, so the effect is drawn over it.
  EXPECT_EQ(cave.ConstructionEffect->GetComponent<SpriteRenderer>()->sortingOrder, order + 6);
  EXPECT_FALSE(cave.ConstructionEffect->activeSelf());
  EXPECT_EQ(cave.currentPop, 5);
  EXPECT_EQ(cave.GetMaxPopHere(), 8);
  EXPECT_EQ(cave.AINumber, 1);
  EXPECT_FALSE(cave.IsBuildingThisLocation);
}

TEST_F(CaveTest, KindAndHealthDisplayFollowsTheOption) {
  for (bool shown : {false, true}) {
    SCOPED_TRACE(shown);
    // Set before the cave is made, since its display reads the option during set-up.
    scene.manager().showBuildingsInfo = shown;
    Location& cave = MakeCave();
    cave.buildingCondition = 64.0f;
    // The display is set up after a short wait. The condition written above falls within it, which
    // is why the bar shows 64 and not 100.
    scene.AdvanceSeconds(0.05f);
    SceneObject& display = *cave.locationTypeAndHealthDisplay;
    EXPECT_EQ(display.activeSelf(), shown);
    EXPECT_EQ(display.GetComponent<Collider2D>()->enabled(), shown);
    if (!shown) continue;
    EXPECT_EQ(cave.locationTypeDisplay->GetComponent<SpriteRenderer>()->sprite, generator.locationSprites[0]);
    EXPECT_EQ(cave.locationHealthDisplay->localScale(), (Vec3{64.0f, 10.0f, 0.0f}));
  }
}

}  // namespace
}  // namespace fern
