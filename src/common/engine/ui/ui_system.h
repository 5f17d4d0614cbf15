#pragma once
// UiSystem: runs the interface. Canvases register themselves with it when they become active.
// Install order (systems run, and add draw items, in the order they were installed):
//   world draw system, PointerSystem, UiSystem, GestureSystem
// so the interface is drawn over the world, and a drag's last release is still a drag for the
// pointer handlers (gestures.h). The pointer system before this one means a press on the world
// that ends the editing of a text field is still seen by the world as "an element is selected".
//
// AfterInput, with the pointer (the first touch, else the mouse):
//   - raycasts the interface: the front-most raycast target (a UiImage or UiText with
//     raycastTarget) under the pointer; later canvases and later siblings are in front, a scroll
//     view's viewport clips what it holds;
//   - OnPointerEnter / OnPointerExit go to the hit element and every ancestor up to its canvas,
//     as the pointer comes over them and leaves them (so a button hears it when the pointer is
//     over its label);
//   - OnPointerDown / Up / Click (with the button) go to the pressed element: the nearest of the hit
//     and its ancestors that holds a Button, Slider or InputField, else the hit itself. Up goes to
//     the element the press began on, wherever the pointer is; Click when released over it again;
//   - a left click runs an interactable Button; a left press on a Slider sets and drags its value;
//     a left press on an InputField starts editing and a press anywhere else ends it; typing goes
//     to the field being edited; the wheel or a left drag past `dragThreshold` scrolls the scroll
//     view under the pointer (a drag that scrolled makes no click).
// BeforeDraw lays out every active canvas (cheap for an interface of some hundred elements, and it
// never goes stale). AppendDrawItems adds the screen-space items of every active UiImage and UiText,
// canvas by canvas in hierarchy order.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "common/engine/engine_system.h"
#include "common/engine/math.h"
#include "common/engine/pointer_system.h"

namespace fern {

class Canvas;
class InputField;
class SceneObject;

// How big a text is drawn: its size in canvas units at `fontSize`, wrapped at `wrapWidth` (0: no
// wrapping). The SDL platform installs one that asks its fonts; the default estimates.
using TextMeasure = std::function<Vec2(std::string_view text, float fontSize, float wrapWidth)>;
Vec2 EstimateTextSize(std::string_view text, float fontSize, float wrapWidth);

class UiSystem : public EngineSystem {
 public:
  float dragThreshold = 8;  // pixels

  UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;
  ~UiSystem() override;

  void AfterInput(Engine& engine) override;
  void BeforeDraw(Engine& engine) override;
  void AppendDrawItems(const Engine& engine, DrawList& list) const override;
  void OnSceneUnload(Engine& engine) override;

  // Queries the game makes.
  // The pointer (first touch, else mouse) is over a raycast target. Worked out afresh for each
  // frame when first asked, so the world's pointer handlers, which run before this system's
  // AfterInput, already get this frame's answer.
  bool IsPointerOverUi() const;
  bool IsPointOverUi(Vec2 screen) const { return !RaycastAll(screen).empty(); }
  std::vector<SceneObject*> RaycastAll(Vec2 screen) const;  // raycast targets there, front first
  // A field being edited, or a control held down by the left button.
  bool IsInterfaceElementSelected() const { return selectedObject() != nullptr; }
  SceneObject* selectedObject() const;
  InputField* focusedInputField() const;
  SceneObject* hoveredObject() const { return hoverChain_.empty() ? nullptr : hoverChain_.front(); }

  void ForceLayout(Engine& engine);
  void SetTextMeasure(TextMeasure measure);
  const TextMeasure& textMeasure() const { return measure_; }

  // Canvases in drawing order (back first).
  const std::vector<Canvas*>& canvases() const;
  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);

 private:
  friend class InputField;
  void ScanForCanvases(SceneObject& object);
  void CollectLive();
  bool Live(const SceneObject* o) const;
  void Focus(InputField* field);
  void HandlePointer(Engine& engine, const PointerSample& s);
  void HandleTyping(Engine& engine);

  TextMeasure measure_;
  int measureGeneration_ = 0;  // changes with the measure, so remembered sizes are taken again
  mutable std::vector<Canvas*> canvases_;
  bool scanned_ = false;
  bool needsLayout_ = true;  // a canvas came in since the last layout: lay out before raycasting
  // Every object under a canvas, sorted by address, kept from frame to frame: a remembered
  // element is looked up here, never followed, until it is known to be alive.
  std::vector<const SceneObject*> live_;
  mutable bool overUi_ = false;
  mutable std::int64_t overUiFrame_ = -1;  // the frame overUi_ was worked out in
  std::vector<SceneObject*> hoverChain_;         // the hit element, then its ancestors
  SceneObject* pressed_[3] = {nullptr, nullptr, nullptr};
  int pressClicks_[3] = {1, 1, 1};
  Vec2 pressPosition_;
  bool pressScrolled_ = false;
  SceneObject* focused_ = nullptr;               // the object of the field being edited
  Vec2 lastPointer_;
  Engine* engine_ = nullptr;
};

// Shorthands for the game's code; they do nothing (false) without a UiSystem.
void ForceUiLayout(Engine& engine);
bool IsPointerOverUi(const Engine& engine);

}  // namespace fern
