// Abandoned sites: the look by kind, a kind outside the table, and leaving the map when looted.
#include <gtest/gtest.h>

#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "settlement/abandoned_location.h"
#include "support/sites_scene.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

using testing::SitesScene;

// Checks how an abandoned site looks on the map and how it leaves it. NewSite makes a site from
// the generator's prefab, gives it a cell and lists it with the generator; the tests then set its
// kind and read the sprite, order and colour from its renderer. Removal has two stages: the site
// leaves the list at once, while its object stays active until the fade ends.
class SiteTest : public ::testing::Test {
 protected:
  SitesScene scene{1, 0};
  MapGenerator& generator = scene.generator();
  const HexPoint point{3, 4};

  AbandonedLocation& NewSite() {
    SceneObject& object = scene.engine().Instantiate(*generator.abandonedLocationPrefab);
    AbandonedLocation& site = *object.GetComponent<AbandonedLocation>();
    // The point has to be set before the kind, because the drawing order is worked out from the
    // cell there.
    site.myPoint = point;
    generator.listofAbandonedLocations.push_back(&site);
    return site;
  }
  static SpriteRenderer& Renderer(AbandonedLocation& site) {
    return *site.abandonedLocation->GetComponent<SpriteRenderer>();
  }
};

TEST_F(SiteTest, EachKindShowsItsSpriteOverTheCell) {
  const int order = generator.CellAt(point)->myLayerOrder;
  for (int kind = 0; kind < 3; ++kind) {
    SCOPED_TRACE(kind);
    AbandonedLocation& site = NewSite();
    // Starts nearly transparent, so the white expected below proves that setting the kind resets
    // the colour.
    Renderer(site).color = {1, 1, 1, 0.2f};
    site.SetAbandonedLocation(kind);
    EXPECT_EQ(site.GetTypeOfAbandonedLocation(), kind);
    EXPECT_EQ(Renderer(site).sortingOrder, order + 4);
    EXPECT_EQ(site.GetAbandonedLocationSprite(), generator.abandonedLocationSprites[static_cast<std::size_t>(kind)]);
    EXPECT_EQ(Renderer(site).color, Color::White());
    EXPECT_EQ(site.abandonedLocation->parent(), &site.object());
  }
}

TEST_F(SiteTest, AKindOutsideTheTableKeepsTheTemplatesLook) {
  AbandonedLocation& site = NewSite();
  // Noted before the call, since an unknown kind must leave both as they were and reset only the
  // colour.
  const Sprite spriteBefore = Renderer(site).sprite;
  const int orderBefore = Renderer(site).sortingOrder;
  Renderer(site).color = {1, 0, 0, 0.5f};
  site.SetAbandonedLocation(7);
  EXPECT_EQ(site.typeOfAbandonLocation, 7);
  EXPECT_EQ(Renderer(site).sprite, spriteBefore);
  EXPECT_EQ(Renderer(site).sortingOrder, orderBefore);
  EXPECT_EQ(Renderer(site).color, Color::White());
  EXPECT_TRUE(generator.HasAbandonedLocation(point)) << "still listed";
}

TEST_F(SiteTest, LootingTakesItOffTheListAtOnceAndFadesItOut) {
  AbandonedLocation& site = NewSite();
  site.SetAbandonedLocation(1);
  site.RemoveAbandonedLocation();
  EXPECT_FALSE(generator.HasAbandonedLocation(point)) << "a second group finds nothing during the fade";
  EXPECT_TRUE(site.object().activeSelf());
  EXPECT_EQ(site.typeOfAbandonLocation, 1);
  // Halfway the alpha must be clearly between its ends; the wide bounds leave room for frame
  // steps. After 1.1 s in all, the object is inactive.
  scene.AdvanceSeconds(0.5f);
  EXPECT_GT(Renderer(site).color.a, 0.05f);
  EXPECT_LT(Renderer(site).color.a, 0.95f);
  scene.AdvanceSeconds(0.6f);
  EXPECT_FALSE(site.object().activeSelf());
}

}  // namespace
}  // namespace fern
