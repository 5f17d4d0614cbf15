#pragma once
// Canvas: the root of an interface. Its rectangle is the whole screen; one canvas unit is
// `scaleFactor` pixels (times screen width / referenceResolution.x when that is set), so the game
// scales its interface to the screen by setting the scale factor. Canvases draw after the world,
// by `sortingOrder`, then in the order they were made; later ones are in front.
#include <cstdint>

#include "common/engine/component.h"
#include "common/engine/math.h"

namespace fern {

class Screen;
class UiSystem;

class Canvas : public ComponentOf<Canvas> {
 public:
  float scaleFactor = 1;
  Vec2 referenceResolution{0, 0};  // x > 0: the scale follows the screen width as well
  int sortingOrder = 0;

  Canvas();
  Canvas(const Canvas& other);
  ~Canvas() override;

  float EffectiveScale(const Screen& screen) const;  // pixels per canvas unit, never 0
  Vec2 Size(const Screen& screen) const;            // canvas units
  std::uint64_t creationSerial() const { return serial_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UiSystem;
  std::uint64_t serial_;
  UiSystem* registeredWith_ = nullptr;
};

}  // namespace fern
