#pragma once
// Button: a clickable control. A left click (press and release over it) runs the click handlers
// in the order they were added, each with its own int argument, as the scene binds them; nothing
// happens while it is not interactable. The UiImage on the same object is tinted: `pressedColor`
// while the left button holds it down, `disabledColor` while not interactable (the image's own
// colour is left alone and multiplied by the tint when drawn).
#include <functional>
#include <vector>

#include "common/engine/component.h"
#include "common/engine/math.h"

namespace fern {

class Button : public ComponentOf<Button> {
 public:
  bool interactable = true;
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  void AddOnClick(std::function<void(int)> handler, int argument = 0);
  void AddOnClick(std::function<void()> handler);
  void RemoveAllOnClick() { handlers_.clear(); }
  // Runs the click handlers now, as a click does (when interactable and active).
  void Click();

  bool pressed() const { return pressed_; }
  Color CurrentTint() const;

 private:
  friend class UiSystem;
  struct Bound { std::function<void(int)> handler; int argument; };
  std::vector<Bound> handlers_;
  bool pressed_ = false;
};

}  // namespace fern
