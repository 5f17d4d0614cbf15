#pragma once
// CloneMap: what one Instantiate copied, each source object and component to its copy.
//
// A copied component keeps its template's field values, pointers included, so a pointer to a part
// of the template would still point into the template. Components that keep such pointers
// override Component::OnCloned, which runs on every copy once the whole tree is copied and before
// any Awake, and re-point them:
//   void OnCloned(const CloneMap& map) override { body = map(body); weapon = map(weapon); }
// A pointer to anything outside the copied tree (or null) comes back unchanged.
//
// Stored as two flat lists of (source, copy): a cell copy has a few dozen parts and a map copies
// thousands of cells, where hash tables cost more to build than the few lookups the hooks make.
// A short list is searched in the order it was made, from just past the last part found and round:
// hooks that re-point several parts mostly ask for them in tree order, so each search is short. A
// long one is sorted by source once the copy is complete and searched by halves.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace fern {

class Component;
class SceneObject;

class CloneMap {
 public:
  CloneMap() = default;
  CloneMap(std::size_t objects, std::size_t components) {  // room for a copy of that many parts
    objects_.reserve(objects);
    components_.reserve(components);
  }
  SceneObject* operator()(SceneObject* source) const {
    SceneObject* copy = Find(objects_, static_cast<const SceneObject*>(source), objectsFrom_);
    return copy ? copy : source;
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
    Component* found = Find(components_, c, componentsFrom_);
    if (!found) return source;
    T* copy = dynamic_cast<T*>(found);
    return copy ? copy : source;
  }

  void Add(const SceneObject& source, SceneObject& copy) { objects_.emplace_back(&source, &copy); }
  void Add(const Component& source, Component& copy) { components_.emplace_back(&source, &copy); }
  // After the last Add, before the first lookup.
  void Seal() {
    const auto bySource = [](const auto& a, const auto& b) { return std::less<>{}(a.first, b.first); };
    if (objects_.size() >= kSortedFrom) std::sort(objects_.begin(), objects_.end(), bySource);
    if (components_.size() >= kSortedFrom) std::sort(components_.begin(), components_.end(), bySource);
  }

 private:
  // Below this many entries a list stays unsorted: reading it through costs less than sorting it.
  static constexpr std::size_t kSortedFrom = 48;

  template <class Source, class Copy>
  static Copy* Find(const std::vector<std::pair<const Source*, Copy*>>& list, const Source* source,
                    std::size_t& from) {
    if (list.size() < kSortedFrom) {
      const std::size_t n = list.size();
      for (std::size_t step = 0, i = from; step < n; ++step, i = i + 1 == n ? 0 : i + 1)
        if (list[i].first == source) {
          from = i + 1 == n ? 0 : i + 1;
          return list[i].second;
        }
      return nullptr;
    }
    auto it = std::lower_bound(list.begin(), list.end(), source,
                               [](const auto& entry, const Source* s) { return std::less<>{}(entry.first, s); });
    return it != list.end() && it->first == source ? it->second : nullptr;
  }

  std::vector<std::pair<const SceneObject*, SceneObject*>> objects_;
  std::vector<std::pair<const Component*, Component*>> components_;
  // Where the next search of a short list starts: a hint only, the answers do not depend on it.
  mutable std::size_t objectsFrom_ = 0, componentsFrom_ = 0;
};

}  // namespace fern
