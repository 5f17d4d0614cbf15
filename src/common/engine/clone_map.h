#pragma once
// CloneMap: what one Instantiate copied, each source object and component to its copy.
//
// A copied component keeps its template's field values, pointers included, so a pointer to a part
// of the template would still point into the template. Components that keep such pointers
// override Component::OnCloned, which runs on every copy once the whole tree is copied and before
// any Awake, and re-point them:
//   void OnCloned(const CloneMap& map) override { body = map(body); weapon = map(weapon); }
// A pointer to anything outside the copied tree (or null) comes back unchanged.
#include <type_traits>
#include <unordered_map>

namespace fern {

class Component;
class SceneObject;

class CloneMap {
 public:
  SceneObject* operator()(SceneObject* source) const {
    auto it = objects_.find(source);
    return it == objects_.end() ? source : it->second;
  }
  // Components, by their own type or by an interface they implement (ColorTarget, ...).
  template <class T>
    requires(!std::is_base_of_v<SceneObject, T>)
  T* operator()(T* source) const {
    if (!source) return nullptr;
    const Component* c;
    if constexpr (std::is_base_of_v<Component, T>)
      c = source;
    else
      c = dynamic_cast<const Component*>(source);
    auto it = components_.find(c);
    if (it == components_.end()) return source;
    T* copy = dynamic_cast<T*>(it->second);
    return copy ? copy : source;
  }

  void Add(const SceneObject& source, SceneObject& copy) { objects_[&source] = &copy; }
  void Add(const Component& source, Component& copy) { components_[&source] = &copy; }

 private:
  std::unordered_map<const SceneObject*, SceneObject*> objects_;
  std::unordered_map<const Component*, Component*> components_;
};

}  // namespace fern
