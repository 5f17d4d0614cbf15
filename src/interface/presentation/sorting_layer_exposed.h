#pragma once
// SortingLayerExposed: puts a renderer on a fixed sorting layer and order, set on the scene, when
// the component starts. The renderer is `MyRenderer` or, when that is not set, the object's own
// (its SpriteRenderer, else its TextMesh, else its ParticleSystem), which is then kept in it.
#include <string>

#include "common/engine/component.h"

namespace fern {

class SortingLayerExposed : public ComponentOf<SortingLayerExposed> {
 public:
  Component* MyRenderer = nullptr;  // a SpriteRenderer, TextMesh or ParticleSystem
  std::string MySortingLayer = "Default";
  int MySortingOrderInLayer = 0;

  // The engine hooks forward to out-of-line functions, so the class has no key function and its
  // type information is emitted wherever it is used (GetComponent<T> links without T's .cpp).
  void Start() override { SetLayer(); }
  void OnCloned(const CloneMap& map) override { Cloned(map); }

  void SetLayer();
  void Cloned(const CloneMap& map);
};

}  // namespace fern
