#pragma once
// PointerSystem: pointer events for world objects. Install it on the Engine before the UiSystem and
// the GestureSystem (see ui_system.h for the whole order); it picks up colliders enabled before it
// existed on its first frame. In AfterInput it maps the pointer (the first touch when there is one, else the mouse) to
// the world through engine.camera(), finds the front-most enabled Collider2D of an active object
// there (collider.h), and calls on every enabled component of that object:
//   OnPointerEnter   the pointer came over the object
//   OnPointerOver    every frame the pointer is over it, the frame of entering included (after Enter)
//   OnPointerExit    the pointer left it (or another collider came in front)
//   OnPointerDown    a button (a touch: Left) went down over it
//   OnPointerUp      that button came up, wherever the pointer then is; sent to the pressed object
//   OnPointerClick   ... and the pointer was still over the pressed object
// Per frame the order is Exit, Enter, Over, Down, Up, Click. World events are delivered whether or
// not the pointer is over the interface: the game's handlers ask the UiSystem and stop themselves.
#include <array>
#include <cstdint>
#include <vector>

#include "common/engine/engine_system.h"
#include "common/engine/input.h"
#include "common/engine/math.h"
#include "common/engine/pointer_event.h"

namespace fern {

class Collider2D;
class Component;
class SceneObject;

// The one pointer the engine follows this frame: the first touch, or else the mouse.
struct PointerSample {
  bool present = false;               // false: no mouse and no touch
  Vec2 position;                      // pixels, origin top-left
  std::array<bool, 3> down{}, held{}, up{};  // by PointerButton
  int clickCount = 1;
  int touchId = -1;                   // -1: the mouse
};
PointerSample SamplePointer(const Input& input);

// Calls `hook` on every active-and-enabled component of `object`, in their order.
using PointerHook = void (Component::*)(const PointerEvent&);
void SendPointerEvent(SceneObject& object, PointerHook hook, const PointerEvent& event);

class PointerSystem : public EngineSystem {
 public:
  PointerSystem() = default;
  PointerSystem(const PointerSystem&) = delete;
  PointerSystem& operator=(const PointerSystem&) = delete;
  ~PointerSystem() override;

  void AfterInput(Engine& engine) override;
  void OnSceneUnload(Engine& engine) override;

  // The front-most enabled collider at a world point, or nullptr.
  Collider2D* HitTest(Vec3 world) const;
  SceneObject* hovered() const;  // the object under the pointer after this frame's AfterInput

  // Called by Collider2D when it becomes active-and-enabled and when it stops being so.
  void Register(Collider2D& collider);
  void Unregister(Collider2D& collider);

 private:
  void ScanTree(SceneObject& object);

  std::vector<Collider2D*> colliders_;
  bool scanned_ = false;
  Collider2D* hovered_ = nullptr;
  std::array<Collider2D*, 3> pressed_{};
  std::array<int, 3> pressClicks_{1, 1, 1};  // the click count of each press, told again at its release
};

}  // namespace fern
