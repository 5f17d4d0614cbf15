#pragma once
// The main camera: an orthographic view centred on `position`, showing `orthographicSize` world
// units from the centre to the top edge. Screen pixels have their origin at the top-left.
#include "common/engine/math.h"

namespace fern {

class Camera {
 public:
  Vec3 position{0, 0, -10};
  float orthographicSize = 5;
  Color background = Color::Black();
  // The camera's filters, handed to the renderer with every frame's draw list.
  bool rainOverlay = false;  // the rain overlay
  float stormFlash = 0;      // 0..1, the strength of the storm's flashes under the rain overlay
  float grayscale = 0;       // 0..1, the strength of the grayscale filter

  // The screen the view is mapped onto, in pixels (kept up to date by the engine from Screen).
  void SetViewport(int widthPixels, int heightPixels) { width_ = widthPixels; height_ = heightPixels; }
  int viewportWidth() const { return width_; }
  int viewportHeight() const { return height_; }

  float PixelsPerUnit() const { return height_ / (2.f * orthographicSize); }
  Vec3 ScreenToWorld(Vec2 pixels) const {
    const float ppu = PixelsPerUnit();
    return {position.x + (pixels.x - width_ * 0.5f) / ppu, position.y - (pixels.y - height_ * 0.5f) / ppu, 0};
  }
  Vec2 WorldToScreen(Vec3 world) const {
    const float ppu = PixelsPerUnit();
    return {width_ * 0.5f + (world.x - position.x) * ppu, height_ * 0.5f - (world.y - position.y) * ppu};
  }

 private:
  int width_ = 1280;
  int height_ = 720;
};

}  // namespace fern
