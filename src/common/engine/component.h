#pragma once
// Component: behaviour attached to a SceneObject. The game's classes derive from it (through
// ComponentOf<T>, which supplies the copy used by Instantiate) and override the hooks they need.
//
// Hooks, called by the Engine:
//   Awake      once, when the component comes to life: for a scene, after every object of the scene
//              exists; for AddComponent on a live object and for Instantiate, synchronously.
//   OnEnable / OnDisable  when the component starts / stops being active-and-enabled.
//   Start      once, before its first Update, if it is active-and-enabled by then.
//   Update / LateUpdate   every frame while active-and-enabled, in creation order.
//   OnDestroy  when its object is destroyed (at the end of the frame of the Destroy call).
//   Pointer hooks: see pointer_event.h; delivered to the front-most collider or UI element.
//
// Timed routines started on a component keep running while it is deactivated; they end when they
// finish, when stopped by name or all together, or when the component's object is destroyed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/engine/pointer_event.h"
#include "common/engine/routine_host.h"

namespace fern {

class Engine;
class SceneObject;
class CloneMap;       // clone_map.h
class TreeBlock;      // tree_block.h
class Routine;        // routine.h
class RoutineHandle;  // routine.h

class Component : public RoutineHost {
 public:
  Component() = default;
  Component(const Component& other);             // copies the settings, not the life state
  Component& operator=(const Component&) = delete;
  ~Component() override;

  SceneObject& object() const { return *object_; }
  Engine& engine() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool value);
  bool isActiveAndEnabled() const;

  // Timed routines hosted by this component.
  RoutineHandle StartCoroutine(Routine routine);
  RoutineHandle StartCoroutine(std::string name, Routine routine);
  void StopCoroutine(std::string_view name);  // every running instance of that name
  void StopCoroutine(const RoutineHandle& handle);
  void StopAllCoroutines();

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerOver(const PointerEvent&) {}  // every frame the pointer stays over it
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}    // on the element the press started on
  virtual void OnPointerClick(const PointerEvent&) {} // press and release over the same element

  // A copy of this component's settings for Instantiate, built at `where` (cloneSize() bytes,
  // aligned for any type), or on the heap when `where` is null (both supplied by ComponentOf).
  virtual Component* CloneInto(void* where) const = 0;
  virtual std::size_t cloneSize() const = 0;
  // On a copy made by Instantiate, once the whole tree is copied and before any Awake: re-point
  // pointers into the template at their copies (see clone_map.h).
  virtual void OnCloned(const CloneMap&) {}

 private:
  friend class SceneObject;
  friend class Engine;
  friend struct ComponentDeleter;
  // The flags first: they fill the room the routine host leaves at its end, and the whole base
  // stays at 48 bytes (the map has tens of thousands of components).
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool wasActiveAndEnabled_ = false;  // what OnEnable/OnDisable last reported
  SceneObject* object_ = nullptr;
  TreeBlock* block_ = nullptr;        // the block it lies in, when copied with its tree
  std::uint8_t frameHooks_ = 0xFF;    // which of Start/Update/LateUpdate the type overrides
  std::uint32_t registryIndex_ = 0;   // place in the engine's creation-order registry
};

// Which per-frame hooks a component type overrides, worked out at compile time, so the frame
// passes skip the many components (sprites, colliders, cells) that have none. A hook declared
// where it cannot be seen from here (private) counts as overridden.
namespace frame_hooks {
inline constexpr std::uint8_t kStart = 1, kUpdate = 2, kLateUpdate = 4;
}  // namespace frame_hooks

template <class T>
constexpr std::uint8_t FrameHooksOf() {
  using Hook = void (Component::*)();
  std::uint8_t hooks = 0;
  if constexpr (requires { &T::Start; }) {
    if constexpr (!std::is_same_v<decltype(&T::Start), Hook>) hooks |= frame_hooks::kStart;
  } else {
    hooks |= frame_hooks::kStart;
  }
  if constexpr (requires { &T::Update; }) {
    if constexpr (!std::is_same_v<decltype(&T::Update), Hook>) hooks |= frame_hooks::kUpdate;
  } else {
    hooks |= frame_hooks::kUpdate;
  }
  if constexpr (requires { &T::LateUpdate; }) {
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), Hook>) hooks |= frame_hooks::kLateUpdate;
  } else {
    hooks |= frame_hooks::kLateUpdate;
  }
  return hooks;
}

// Derive game components from ComponentOf<MyComponent> to get the copy for free.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
 public:
  using Base::Base;
  Component* CloneInto(void* where) const override {
    static_assert(alignof(Derived) <= alignof(std::max_align_t), "a tree block aligns parts for any standard type");
    const Derived& self = static_cast<const Derived&>(*this);
    return where ? new (where) Derived(self) : new Derived(self);
  }
  std::size_t cloneSize() const override { return sizeof(Derived); }
};

}  // namespace fern
