// The cell template: the object tree of one map cell with its renderers, in the child layout of
// templates.h, and its WalkableCell pointing at them. Built once per scene; every cell is a copy.
#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "world/cloud_script.h"
#include "world/scene_values.h"
#include "world/templates.h"
#include "world/walkable_cell.h"

namespace fern {
namespace {

SpriteRenderer& AddRenderer(SceneObject& object, Sprite sprite, const std::string& layer, int order = 0) {
  auto& renderer = object.AddComponent<SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.SetSortingLayerName(layer);
  renderer.sortingOrder = order;
  return renderer;
}

SceneObject& Child(Engine& engine, SceneObject& parent, const char* name, bool active, Vec3 position = {}) {
  SceneObject& child = engine.CreateObject(name, &parent);
  child.SetLocalPosition(position);
  child.SetActive(active);
  return child;
}

}  // namespace

SceneObject& BuildCellTemplate(Engine& engine, const GameplaySceneValues& values, SceneObject& holder) {
  const CellTemplateValues& v = values.cell;
  SceneObject& cell = engine.CreateObject("cellPrefab", &holder);
  cell.SetDrawReach(v.drawReach);

  // 0 ground and its four layers; layer 3's child 0 is the fish marker.
  SceneObject& ground = Child(engine, cell, "ground", true);
  AddRenderer(ground, v.groundSprite, v.backdropSortingLayer);
  static const char* const kLayerNames[kCellGroundLayerCount] = {"baseGround", "deformation", "overlay", "river"};
  for (int i = 0; i < kCellGroundLayerCount; ++i) {
    SceneObject& layer = Child(engine, ground, kLayerNames[i], i == Code(CellGroundLayer::BaseGround));
    AddRenderer(layer, Sprite{}, v.groundSortingLayer, i);
    if (i == Code(CellGroundLayer::River)) {
      SceneObject& fish = Child(engine, layer, "fishMarker", false, v.fishMarkerPosition);
      AddRenderer(fish, v.fishMarkerSprite, v.groundSortingLayer, v.fishMarkerSortingOrder);
    }
  }

  // 1 outline (shown by the grid-lines option), 2 stone, 3 road with its crack.
  SceneObject& grid = Child(engine, cell, "grid", false);
  AddRenderer(grid, v.gridSprite, v.objectSortingLayer);
  SceneObject& stone = Child(engine, cell, "stone", false, v.stonePosition);
  AddRenderer(stone, Sprite{}, v.objectSortingLayer);
  SceneObject& road = Child(engine, cell, "road", false);
  AddRenderer(road, v.roadSprite, v.groundSortingLayer, 4);
  SceneObject& crack = Child(engine, road, "roadCrack", false);
  AddRenderer(crack, Sprite{}, v.groundSortingLayer, 5);

  // 4 trees: back and front.
  SceneObject& trees = Child(engine, cell, "trees", false);
  SceneObject& back = Child(engine, trees, "backTree", true, v.backTreePosition);
  AddRenderer(back, Sprite{}, v.objectSortingLayer);
  SceneObject& front = Child(engine, trees, "frontTree", true, v.frontTreePosition);
  AddRenderer(front, Sprite{}, v.objectSortingLayer);

  // 5 fog, 6 noise pulse, 7 and 8 the unused trap markers.
  SceneObject& fog = Child(engine, cell, "fogHex", v.fogShown, v.fogPosition);
  AddRenderer(fog, v.fogSprite, v.fogSortingLayer, v.fogSortingOrder);
  fog.AddComponent<CloudScript>();
  // A name short enough to be kept inside the object: the map makes thousands of these.
  SceneObject& noise = Child(engine, cell, "noisePulse", false);
  AddRenderer(noise, v.noiseSprite, v.groundSortingLayer, v.noiseSortingOrder).color = Color{1, 0, 0, 0};
  SceneObject& proxMine = Child(engine, cell, "proxMine", false);
  AddRenderer(proxMine, v.proxMineSprite, v.objectSortingLayer);
  SceneObject& bobbyTrap = Child(engine, cell, "bobbyTrap", false);
  AddRenderer(bobbyTrap, v.bobbyTrapSprite, v.objectSortingLayer);

  auto& component = cell.AddComponent<WalkableCell>();
  component.ground = &ground;
  component.grid = &grid;
  component.stone = &stone;
  component.road = &road;
  component.roadCrack = &crack;
  component.trees = &trees;
  component.fogHex = &fog;
  component.noiseGroundEffect = &noise;
  component.proxMine = &proxMine;
  component.bobbyTrap = &bobbyTrap;
  return cell;
}

}  // namespace fern
