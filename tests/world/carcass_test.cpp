// Carcasses: the body and meat by dinosaur kind, kinds outside the table, taking meat, the fade
// back into the pool, reuse, the save record and the restore from a save.
#include <gtest/gtest.h>

#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "support/sites_scene.h"
#include "world/dead_dinosaur_script.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::SitesScene;

// Each test builds its carcasses from the generator's template at one shared point, except the
// last, which goes through the generator's pool. SetDeadDino picks body and meat from the dinosaur
// kind, and scene.AdvanceSeconds moves the clock for the fade.
class CarcassTest : public ::testing::Test {
 protected:
  SitesScene scene{3, 0};
  MapGenerator& generator = scene.generator();
  const HexPoint point{2, -1};

  // A new carcass from the template, lying at `point`, not yet shown (as the pool hands it out).
  DeadDinosaurScript& NewCarcass() {
    // Instantiated directly, not through generator.SetDeadDino, so a test that needs the carcass
    // active calls SetActive itself.
    SceneObject& object = scene.engine().Instantiate(*generator.deadDinoPrefab);
    DeadDinosaurScript& carcass = *object.GetComponent<DeadDinosaurScript>();
    carcass.myPoint = point;
    return carcass;
  }
  // The body objects shown, by CarcassKind.
  static std::vector<int> ShownBodies(const DeadDinosaurScript& carcass) {
    // Kinds are tried in rising order, so the result compares directly with a literal list.
    // activeSelf reads the body's own flag, which is why this also works while the carcass itself
    // is still inactive.
    std::vector<int> shown;
    for (int kind = 0; kind < kCarcassKindCount; ++kind)
      if (carcass.BodyOf(kind)->activeSelf()) shown.push_back(kind);
    return shown;
  }
};

TEST_F(CarcassTest, EachDinosaurKindLeavesItsBodyAndMeat) {
  struct Row { int dinosaurKind, carcassKind, meat; };
  // Dinosaur kinds 0 to 5 share a carcass in pairs, while 6, 7 and 8 have one each. Kind 5, for
  // example, leaves carcass kind 2 with 320 meat.
  const Row rows[] = {{0, 0, 550}, {1, 0, 550}, {2, 1, 440}, {3, 1, 440}, {4, 2, 320},
                      {5, 2, 320}, {6, 3, 80},  {7, 4, 150}, {8, 5, 250}};
  const int cellOrder = generator.CellAt(point)->myLayerOrder;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.dinosaurKind);
    DeadDinosaurScript& carcass = NewCarcass();
    EXPECT_TRUE(carcass.SetDeadDino(row.dinosaurKind));
    EXPECT_EQ(carcass.typeOfDinoHere, row.carcassKind);
    EXPECT_EQ(carcass.GetFoodHere(), row.meat);
    // Comparing the whole list also proves that the other bodies are hidden.
    EXPECT_EQ(ShownBodies(carcass), std::vector<int>{row.carcassKind});
    SceneObject* body = carcass.BodyOf(row.carcassKind);
    EXPECT_EQ(body->GetComponent<SpriteRenderer>()->sortingOrder, cellOrder);
    EXPECT_EQ(carcass.GetDinoImage(), scene.values().carcass.bodySprites[static_cast<std::size_t>(row.carcassKind)]);
  }
}

TEST_F(CarcassTest, AKindOutsideTheTableShowsNothingAndKeepsTheOldLife) {
  DeadDinosaurScript& carcass = NewCarcass();
  ASSERT_TRUE(carcass.SetDeadDino(7));
  // 33 differs from kind 7's starting 150, so a refused call that refilled the meat would be
  // noticed.
  carcass.SetFoodHere(33);
  // -1 and 9 lie just outside the valid 0..8.
  for (int kind : {-1, 9, 100}) {
    SCOPED_TRACE(kind);
    EXPECT_FALSE(carcass.SetDeadDino(kind));
    // The refused call hides the body shown for kind 7, yet carcass kind 4 and its meat stay as
    // they were.
    EXPECT_TRUE(ShownBodies(carcass).empty());
    EXPECT_EQ(carcass.typeOfDinoHere, 4);
    EXPECT_EQ(carcass.GetFoodHere(), 33);
  }
}

TEST_F(CarcassTest, TakingMeat) {
  struct Case { int dinosaurKind, request, taken, left; bool fades; };
  const Case cases[] = {
      {0, 30, 30, 520, false},  // part of a big carcass
      {6, 80, 80, 0, true},     // exactly what is left
      {6, 100, 80, 0, true},    // more than is left: all of it
      {6, 0, 0, 80, false},     // nothing asked, nothing taken
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    DeadDinosaurScript& carcass = NewCarcass();
    carcass.SetDeadDino(c.dinosaurKind);
    // Activated here so that the last check can tell a finished fade from a carcass that was never
    // shown.
    carcass.object().SetActive(true);
    EXPECT_EQ(carcass.TakeFoodFromDino(c.request), c.taken);
    EXPECT_EQ(carcass.GetFoodHere(), c.left);
    // The two steps add up to 1.1 seconds: an emptied carcass must outlast the first and be gone
    // after the second.
    scene.AdvanceSeconds(0.5f);
    EXPECT_TRUE(carcass.object().activeSelf()) << "still there while it fades";
    scene.AdvanceSeconds(0.6f);
    EXPECT_EQ(carcass.object().activeSelf(), !c.fades);
  }
}

TEST_F(CarcassTest, AFadedCarcassIsReusedFullyOpaque) {
  DeadDinosaurScript& carcass = NewCarcass();
  carcass.SetDeadDino(8);
  carcass.object().SetActive(true);
  carcass.TakeFoodFromDino(1000);
  scene.AdvanceSeconds(1.1f);
  ASSERT_FALSE(carcass.object().activeSelf());
  // The faded alpha stays on the renderer after deactivation, so the next SetDeadDino has to
  // restore the colour or the reused body would be invisible.
  EXPECT_LT(carcass.BodyOf(5)->GetComponent<SpriteRenderer>()->color.a, 0.01f);

  carcass.SetDeadDino(8);
  EXPECT_EQ(carcass.BodyOf(5)->GetComponent<SpriteRenderer>()->color, Color::White());
  EXPECT_EQ(carcass.GetFoodHere(), 250);
}

TEST_F(CarcassTest, TakingFromAnEmptiedCarcassGivesNothing) {
  DeadDinosaurScript& carcass = NewCarcass();
  carcass.SetDeadDino(6);
  carcass.object().SetActive(true);
  EXPECT_EQ(carcass.TakeFoodFromDino(80), 80);
  EXPECT_EQ(carcass.TakeFoodFromDino(10), 0);  // during the fade: a second fade, same end
  // No time passes between the two takes, so one advance covers both fades.
  scene.AdvanceSeconds(1.1f);
  EXPECT_FALSE(carcass.object().activeSelf());
}

TEST_F(CarcassTest, SaveRecordAndRestore) {
  DeadDinosaurScript& carcass = NewCarcass();
  // NewCarcass sets only myPoint; the grid number that opens the save record has to be filled in
  // by hand.
  carcass.numberInGrid = generator.grid.NumberOf(point);
  carcass.SetDeadDino(4);
  carcass.TakeFoodFromDino(20);
  // The second field is the carcass kind, not the dinosaur kind: 4 becomes 2, and 320 less the 20
  // taken leaves 300.
  EXPECT_EQ(carcass.GetInSaveFormat(), std::to_string(carcass.numberInGrid) + ";2;300");

  struct Case { int kind, meat; bool active; std::vector<int> shown; };
  // Without meat the carcass stays inactive although its body is selected. Kind 7 is past the last
  // carcass kind, 5, so no body shows, but its 50 meat still makes the object active.
  const Case cases[] = {{3, 12, true, {3}}, {1, 0, false, {1}}, {7, 50, true, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    DeadDinosaurScript& restored = NewCarcass();
    // This takes a carcass kind as saved: 3 shows body 3, whereas SetDeadDino(3) would show body
    // 1.
    restored.SetTypeOfDinoHere(c.kind);
    restored.SetFoodHere(c.meat);
    restored.SetDeadDinoFromLoad();
    EXPECT_EQ(restored.object().activeSelf(), c.active);
    EXPECT_EQ(ShownBodies(restored), c.shown);
  }
}

TEST_F(CarcassTest, ACopyDrawsItsOwnBodiesNotTheTemplates) {
  DeadDinosaurScript& carcass = NewCarcass();
  carcass.SetDeadDino(2);
  const auto* original = generator.deadDinoPrefab->GetComponent<DeadDinosaurScript>();
  EXPECT_NE(carcass.BodyOf(1), original->BodyOf(1));
  EXPECT_EQ(carcass.BodyOf(1)->parent(), &carcass.object());
  // If the copy still pointed at the template's bodies, SetDeadDino(2) would have switched this
  // one on.
  EXPECT_FALSE(original->BodyOf(1)->activeSelf());
  EXPECT_EQ(carcass.generator, &generator);
}

// Through the world object, as a death lays it: the pool of EffectKind 20 is listofDeadDinos.
TEST_F(CarcassTest, TheWorldObjectLaysCarcassesFromItsPool) {
  generator.SetDeadDino(point, 9);
  ASSERT_EQ(generator.listofDeadDinos.size(), 1u);
  // The list holds pointers, so this reference stays good when the list grows later.
  SceneObject& pooled = *generator.listofDeadDinos[0];
  EXPECT_FALSE(pooled.activeSelf()) << "a kind outside 0..8 is not laid";
  EXPECT_EQ(generator.GetDeadDinoHere(point), nullptr);

  generator.SetDeadDino(point, 6);
  ASSERT_EQ(generator.listofDeadDinos.size(), 1u) << "the free carcass is reused";
  EXPECT_TRUE(pooled.activeSelf());
  DeadDinosaurScript* carcass = generator.GetDeadDinoHere(point);
  ASSERT_NE(carcass, nullptr);
  EXPECT_EQ(carcass->GetFoodHere(), 80);
  EXPECT_EQ(carcass->numberInGrid, generator.grid.NumberOf(point));
  EXPECT_TRUE(generator.HasMeatToCollect(point));

  carcass->TakeFoodFromDino(80);
  EXPECT_FALSE(generator.HasMeatToCollect(point)) << "no meat while it fades";
  // The lookup by point still finds a fading carcass, so callers wanting food must ask
  // HasMeatToCollect instead.
  EXPECT_EQ(generator.GetDeadDinoHere(point), carcass);
  scene.AdvanceSeconds(1.1f);
  EXPECT_EQ(generator.GetDeadDinoHere(point), nullptr);

  // The first call takes the faded carcass again; the second finds it in use, so the pool grows to
  // two.
  generator.SetDeadDino({0, 3}, 0);
  generator.SetDeadDino({0, 4}, 2);
  EXPECT_EQ(generator.listofDeadDinos.size(), 2u);
  EXPECT_EQ(carcass->myPoint, (HexPoint{0, 3})) << "the first free one, in list order";
}

}  // namespace
}  // namespace fern
