#pragma once
// SceneObject: a named, tagged node of the scene with a transform, ordered children and components.
//
// Objects are made and destroyed only through the Engine (CreateObject, Instantiate, Destroy). A
// parent owns its children; the Engine owns the roots. Destroy takes effect at the end of the
// frame; until then the object is still reachable but isDestroyed() is true.
//
// Active state: activeSelf is the object's own flag; activeInHierarchy is true when it and every
// ancestor are active. Changing either runs OnEnable/OnDisable on the components it affects.
//
// Transform: local position, rotation (Euler degrees; drawing uses only z) and scale, relative to
// the parent. World position composes the parents' position, z rotation and scale.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "common/engine/component.h"
#include "common/engine/interned_name.h"
#include "common/engine/math.h"
#include "common/engine/part_list.h"
#include "common/engine/read_ahead.h"
#include "common/engine/tree_block.h"

namespace fern {

class Engine;

class SceneObject {
 public:
  SceneObject(Engine& engine, std::string name);
  // A copy of `source`'s own settings (name, tag, active flag, transform, draw reach; no parts),
  // lying in `block` with its lists when there is one.
  SceneObject(Engine& engine, const SceneObject& source, TreeBlock* block);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  Engine& engine() const { return *engine_; }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_.str(); }
  void SetTag(std::string_view tag);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool value);
  bool isDestroyed() const { return destroyed_; }

  // Transform, local to the parent.
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 degrees) { localEuler_ = degrees; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }

  // How far (local units, before this object's world scale) anything drawn in this object's
  // subtree can reach from its position; 0: unknown. The world's draw walk skips a subtree with a
  // reach whose position is farther than that outside the view. Copies keep it.
  float drawReach() const { return drawReach_; }
  void SetDrawReach(float reach) { drawReach_ = reach; }

  // Transform, in the world.
  Vec3 position() const;
  void SetPosition(Vec3 world);
  float worldRotationZ() const;  // degrees
  Vec3 lossyScale() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Hierarchy.
  SceneObject* parent() const { return parent_; }
  // Moves this object under `parent` (nullptr: a root), as the last child.
  void SetParent(SceneObject* parent, bool keepWorldPosition = false);
  std::size_t childCount() const { return children_.size(); }
  SceneObject& child(std::size_t index) const { return *children_.at(index); }
  std::size_t siblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  SceneObject* FindChild(std::string_view name) const;  // direct children only

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    ComponentPtr owned(new T(std::forward<Args>(args)...));
    T& ref = static_cast<T&>(*owned);
    ref.frameHooks_ = FrameHooksOf<T>();
    Attach(std::move(owned));
    return ref;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = ComponentAs<T>(c.get())) return t;
    return nullptr;
  }
  // This object first, then its descendants depth first in child order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  const PartList<ComponentPtr>& components() const { return components_; }

  // Kept alive across scene loads (only meaningful on a root).
  bool persistent() const { return persistent_; }

 private:
  friend class Engine;
  friend struct SceneObjectDeleter;
  void Attach(ComponentPtr component);
  // The block it lies in, when copied with its tree: its lists take their room from that block.
  TreeBlock* block() const { return block_; }
  // `c` as a T (a component type or an interface), or nullptr. A component of exactly type T, the
  // usual find, is told by its type's identity alone; anything else takes the full cast.
  template <class T>
  static T* ComponentAs(Component* c) {
    if constexpr (std::is_base_of_v<Component, T>)
      if (&typeid(*c) == &typeid(T)) return static_cast<T*>(c);
    return dynamic_cast<T*>(c);
  }
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto& c : components_)
      if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
    for (auto& ch : children_) ch->CollectInChildren(out, includeInactive);
  }

  Engine* engine_;
  std::string name_;
  InternedName tag_;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  bool persistent_ = false;
  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_{1, 1, 1};
  float drawReach_ = 0;
  std::uint32_t registryIndex_ = 0;  // place in the engine's creation-order registry
  SceneObject* parent_ = nullptr;
  TreeBlock* block_ = nullptr;  // the block it lies in, when copied with its tree
  PartList<SceneObjectPtr> children_;
  PartList<ComponentPtr> components_;
};

// Asks for an object's bytes ahead of use (read_ahead.h).
inline void ReadObjectAhead(const SceneObject& o) { ReadAhead(&o, sizeof(SceneObject)); }

// Shows or hides an object the scene may leave unset (links are empty headless or before the
// interface is built): nothing happens for none.
inline void SetActiveIfAny(SceneObject* object, bool active) {
  if (object != nullptr) object->SetActive(active);
}

// The child at an index of an object the scene may leave unset: none for none or past the end.
// The game finds a panel's or a template's parts by their place among the children.
inline SceneObject* ChildAt(SceneObject* object, std::size_t index) {
  return object != nullptr && index < object->childCount() ? &object->child(index) : nullptr;
}
// The child at a path of indices: ChildAt(panel, {3, 1}) is child 1 of child 3.
inline SceneObject* ChildAt(SceneObject* object, std::initializer_list<std::size_t> path) {
  for (std::size_t index : path) object = ChildAt(object, index);
  return object;
}

}  // namespace fern
