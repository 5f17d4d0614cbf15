// SortingLayerExposed: the layer and order of one renderer.
#include "interface/presentation/sorting_layer_exposed.h"

#include "common/engine/clone_map.h"
#include "common/engine/particle_system.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/text_mesh.h"

namespace fern {

namespace {

// Tries one renderer type on the target. False means the target is of another type and was left
// untouched, which is how SetLayer knows to try the next type; true ends its search.
template <class Renderer>
bool Apply(Component* target, const std::string& layer, int order) {
  auto* renderer = dynamic_cast<Renderer*>(target);
  if (!renderer) return false;
  renderer->SetSortingLayerName(layer);
  renderer->sortingOrder = order;
  return true;
}

}  // namespace

void SortingLayerExposed::Cloned(const CloneMap& map) { MyRenderer = map(MyRenderer); }

void SortingLayerExposed::SetLayer() {
  // An assigned renderer wins over the object's own. A renderer found here is stored, so a later
  // call skips the search and Cloned has a pointer to remap. With none found, the object is left
  // as it is.
  if (!MyRenderer) {
    SceneObject& self = object();
    if (auto* sprite = self.GetComponent<SpriteRenderer>()) MyRenderer = sprite;
    else if (auto* text = self.GetComponent<TextMesh>()) MyRenderer = text;
    else if (auto* particles = self.GetComponent<ParticleSystem>()) MyRenderer = particles;
  }
  if (!MyRenderer) return;
  if (Apply<SpriteRenderer>(MyRenderer, MySortingLayer, MySortingOrderInLayer)) return;
  if (Apply<TextMesh>(MyRenderer, MySortingLayer, MySortingOrderInLayer)) return;
  Apply<ParticleSystem>(MyRenderer, MySortingLayer, MySortingOrderInLayer);
}

}  // namespace fern
