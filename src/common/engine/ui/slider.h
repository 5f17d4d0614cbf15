#pragma once
// Slider: a value between `minValue` and `maxValue`, set by the game or by the player pressing or
// dragging along it (left to right). SetValue tells the value-changed handlers (when the value
// really changes); SetValueWithoutNotify does not, for the game's own refreshes.
// Its look: the descendant named `fillName` is stretched from the left to the value, and the one
// named `handleName` (the knob) is centred on the value; both are found by name so a copy of a
// slider finds its own parts.
#include <functional>
#include <string>
#include <vector>

#include "common/engine/component.h"

namespace fern {

class Slider : public ComponentOf<Slider> {
 public:
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  bool interactable = true;
  std::string fillName = "Fill";
  std::string handleName = "Handle";

  float value() const { return value_; }
  float normalizedValue() const;
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  void AddOnValueChanged(std::function<void(float)> handler) { handlers_.push_back(std::move(handler)); }
  void RemoveAllOnValueChanged() { handlers_.clear(); }
  bool dragging() const { return dragging_; }

 private:
  friend class UiSystem;
  friend class UiLayout;
  bool Assign(float v);  // true when the value changed
  float value_ = 0;
  bool dragging_ = false;
  std::vector<std::function<void(float)>> handlers_;
};

}  // namespace fern
