// WalkableCell: creation and the binding of its sub-objects.
#include "world/walkable_cell.h"

#include "common/engine/engine.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "interface/game_manager.h"
#include "world/map_generator.h"
#include "world/templates.h"

namespace fern {

void WalkableCell::Created() {
  if (SceneObject* found = engine().FindWithTag("manager")) manager = found->GetComponent<GameManager>();
  if (SceneObject* found = engine().FindWithTag("generator")) generator = found->GetComponent<MapGenerator>();
  BindSubObjects();
}

void WalkableCell::BindSubObjects() {
  SceneObject& self = object();
  if (self.childCount() < static_cast<std::size_t>(cell_child::kCount)) return;  // not a cell tree
  ground = &self.child(cell_child::kGround);
  grid = &self.child(cell_child::kGrid);
  stone = &self.child(cell_child::kStone);
  road = &self.child(cell_child::kRoad);
  roadCrack = &road->child(0);
  trees = &self.child(cell_child::kTrees);
  fogHex = &self.child(cell_child::kFogHex);
  noiseGroundEffect = &self.child(cell_child::kNoiseGroundEffect);
  proxMine = &self.child(cell_child::kProxMine);
  bobbyTrap = &self.child(cell_child::kBobbyTrap);

  groundRenderer_ = ground->GetComponent<SpriteRenderer>();
  for (int i = 0; i < kCellGroundLayerCount; ++i) {
    layerObjects_[i] = &ground->child(static_cast<std::size_t>(i));
    layerRenderers_[i] = layerObjects_[i]->GetComponent<SpriteRenderer>();
  }
  fishMarker_ = &layerObjects_[Code(CellGroundLayer::River)]->child(0);
  gridRenderer_ = grid->GetComponent<SpriteRenderer>();
  stoneRenderer_ = stone->GetComponent<SpriteRenderer>();
  roadRenderer_ = road->GetComponent<SpriteRenderer>();
  roadCrackRenderer_ = roadCrack->GetComponent<SpriteRenderer>();
  backTree_ = &trees->child(0);
  frontTree_ = &trees->child(1);
  backTreeRenderer_ = backTree_->GetComponent<SpriteRenderer>();
  frontTreeRenderer_ = frontTree_->GetComponent<SpriteRenderer>();
  noiseRenderer_ = noiseGroundEffect->GetComponent<SpriteRenderer>();
}

}  // namespace fern
