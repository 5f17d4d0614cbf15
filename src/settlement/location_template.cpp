// The templates of a building and of an abandoned site, made from the scene values.
//
// Building (Location on the root), children in this order:
//   campObject (child 0 cave, 1 building, 2 fireplace), farm, ConstructionEffect, SelectedEffect,
//   locationTypeAndHealthDisplay (a box collider; child 0 the kind icon, 1 the health bar),
//   InfoBar, InfoIcon, InfoText, InfoBarPop, InfoIconPop, InfoTextPop.
// Everything but campObject starts hidden: the set-up operations show what the building is.
// Site (AbandonedLocation on the root): child 0 the site's sprite.
#include <string>

#include "common/engine/collider.h"
#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/text_mesh.h"
#include "settlement/abandoned_location.h"
#include "settlement/location.h"
#include "world/scene_values.h"
#include "world/templates.h"

namespace fern {

namespace {

// Heights over the building's anchor (its cell's centre), in map units (a cell is 100 wide): the
// figures of a group on the cell and its marker (icon and health bar, groups/character_template.cpp)
// end about 93 over it.
constexpr float kDisplayHeight = 104.0f;
constexpr float kLabelHeight = 122.0f;
constexpr int kLabelBoxOrder = 30090;  // under the labels' texts (30100)

// Buildings and sites stand on the map with the trees and groups. The layer is named on every
// renderer: a renderer left at its default draws at the lowest layer once the scene names its own.
SceneObject& SpriteChild(Engine& engine, SceneObject& parent, const char* name, Sprite sprite, bool shown,
                         const std::string& layer, Vec3 localPosition = {}) {
  SceneObject& o = engine.CreateObject(name, &parent);
  o.SetLocalPosition(localPosition);
  SpriteRenderer& renderer = o.AddComponent<SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.SetSortingLayerName(layer);
  o.SetActive(shown);
  return o;
}

SceneObject& TextChild(Engine& engine, SceneObject& parent, const char* name, const std::string& layer,
                       Vec3 localPosition) {
  SceneObject& o = engine.CreateObject(name, &parent);
  o.SetLocalPosition(localPosition);
  TextMesh& text = o.AddComponent<TextMesh>();
  text.SetSortingLayerName(layer);
  text.fontSize = 14.0f;
  text.sortingOrder = 30100;  // a label reads over the map
  o.SetActive(false);
  return o;
}

}  // namespace

SceneObject& BuildLocationTemplate(Engine& engine, const GameplaySceneValues& values, SceneObject& holder) {
  const LocationTemplateValues& look = values.location;
  const std::string& layer = values.cell.objectSortingLayer;
  SceneObject& root = engine.CreateObject("location", &holder);
  Location& location = root.AddComponent<Location>();

  SceneObject& camp = engine.CreateObject("campObject", &root);
  SpriteChild(engine, camp, "cave", look.caveSprite, false, layer);
  SpriteChild(engine, camp, "building", Sprite{}, false, layer);
  SpriteChild(engine, camp, "fireplace", look.fireplaceSprite, false, layer);
  location.campObject = &camp;
  location.farm = &SpriteChild(engine, root, "farm", TableSprite(values.generator.farmSprites, 0), false, layer);
  location.ConstructionEffect = &SpriteChild(engine, root, "ConstructionEffect", look.constructionSprite, false,
                                             layer, {0.0f, 14.0f, 0.0f});
  location.SelectedEffect = &SpriteChild(engine, root, "SelectedEffect", look.selectedSprite, false, layer);

  // The labels read over the fog of the cells behind (a camp always sees its own cell).
  const std::string& labelLayer = look.labelSortingLayer;
  // Over the building, above the heads and the health bar of a group standing there (about 0.9 of a
  // cell up): first the kind-and-health display, then the hover label's row (the kind icon, the name
  // box, the people box), each drawn over the map and apart from each other.
  SceneObject& display = engine.CreateObject("locationTypeAndHealthDisplay", &root);
  display.SetLocalPosition({0.0f, kDisplayHeight, 0.0f});
  display.SetLocalScale({0.5f, 0.5f, 1.0f});
  Collider2D& collider = display.AddComponent<Collider2D>();
  collider.size = {100.0f, 30.0f};
  collider.SetSortingLayerName(labelLayer);
  collider.SetEnabled(false);
  display.SetActive(false);
  location.locationTypeAndHealthDisplay = &display;
  location.locationTypeDisplay = &SpriteChild(engine, display, "locationTypeDisplay", Sprite{}, true,
                                              labelLayer, {-72.0f, 0.0f, 0.0f});
  SceneObject& bar = SpriteChild(engine, display, "locationHealthDisplay", Sprite::Named("square"), true, labelLayer);
  bar.GetComponent<SpriteRenderer>()->color = {0.2f, 0.8f, 0.25f, 1.0f};
  bar.SetLocalScale({100.0f, 10.0f, 0.0f});
  location.locationHealthDisplay = &bar;

  location.InfoBar = &SpriteChild(engine, root, "InfoBar", Sprite::Named("square"), false, labelLayer,
                                  {-6.0f, kLabelHeight, 0.0f});
  location.InfoBar->SetLocalScale({70.0f, 16.0f, 1.0f});
  location.InfoBar->GetComponent<SpriteRenderer>()->color = {0.0f, 0.0f, 0.0f, 0.6f};
  location.InfoIcon = &SpriteChild(engine, root, "InfoIcon", Sprite{}, false, labelLayer, {-53.0f, kLabelHeight, 0.0f});
  location.InfoIcon->SetLocalScale({0.6f, 0.6f, 1.0f});
  location.InfoText = &TextChild(engine, root, "InfoText", labelLayer, {-6.0f, kLabelHeight, 0.0f});
  location.InfoBarPop = &SpriteChild(engine, root, "InfoBarPop", Sprite::Named("square"), false, labelLayer,
                                     {48.0f, kLabelHeight, 0.0f});
  location.InfoBarPop->SetLocalScale({32.0f, 16.0f, 1.0f});
  location.InfoBarPop->GetComponent<SpriteRenderer>()->color = {0.0f, 0.0f, 0.0f, 0.6f};
  // The people's box: their icon (an interface picture, shrunk to the label's height) and number.
  location.InfoIconPop = &SpriteChild(engine, root, "InfoIconPop", Sprite::Named("popIcon"), false, labelLayer,
                                      {39.0f, kLabelHeight, 0.0f});
  location.InfoIconPop->SetLocalScale({0.3f, 0.3f, 1.0f});
  location.InfoTextPop = &TextChild(engine, root, "InfoTextPop", labelLayer, {55.0f, kLabelHeight, 0.0f});
  // Boxes over the map, their icons over the boxes, the texts (TextChild) over both.
  for (SceneObject* box : {location.InfoBar, location.InfoBarPop, location.locationHealthDisplay})
    box->GetComponent<SpriteRenderer>()->sortingOrder = kLabelBoxOrder;
  for (SceneObject* icon : {location.InfoIcon, location.InfoIconPop, location.locationTypeDisplay})
    icon->GetComponent<SpriteRenderer>()->sortingOrder = kLabelBoxOrder + 5;
  return root;
}

SceneObject& BuildAbandonedLocationTemplate(Engine& engine, const GameplaySceneValues& values,
                                            SceneObject& holder) {
  const std::string& layer = values.cell.objectSortingLayer;
  SceneObject& root = engine.CreateObject("abandonedLocation", &holder);
  AbandonedLocation& site = root.AddComponent<AbandonedLocation>();
  site.abandonedLocation =
      &SpriteChild(engine, root, "sprite", TableSprite(values.generator.abandonedLocationSprites, 0), true, layer);
  return root;
}

}  // namespace fern
