/*
 * Derives one-frame edges by comparing each press or release with the held state. BeginFrame has
 * to run before the frame's writes, or the last frame's edges, wheel turns and text would still
 * count.
 */
#include "common/engine/input.h"

namespace fern {

void Input::BeginFrame() {
  down_.fill(false);
  up_.fill(false);
  presses_.fill(0);
  anyDown_ = false;
  buttonDown_.fill(false);
  buttonUp_.fill(false);
  clickCount_ = 0;
  mouseWheel_ = 0;
  mouseDelta_ = {};
  // Several moves in one frame then add up: from 10 to 14 to 20 gives a delta of 10, not 6.
  lastMousePosition_ = mousePosition_;
  typedText_.clear();
}

void Input::PressKey(Key k) {
  if (!held_[Index(k)]) {
    down_[Index(k)] = true;
    anyDown_ = true;
    ++presses_[Index(k)];
  }
  held_[Index(k)] = true;
}

void Input::RepeatKey(Key k) {
  if (!held_[Index(k)]) {
    PressKey(k);
    return;
  }
  ++presses_[Index(k)];
}

void Input::ReleaseKey(Key k) {
  // A key pressed and released within one frame reads as both down and up, but not held.
  if (held_[Index(k)]) up_[Index(k)] = true;
  held_[Index(k)] = false;
}

void Input::MoveMouse(Vec2 pixels) {
  mousePosition_ = pixels;
  mouseDelta_ = mousePosition_ - lastMousePosition_;
}

void Input::PressMouse(int button, int clicks) {
  if (button < 0 || button > 2) return;
  if (!buttonHeld_[button]) buttonDown_[button] = true;
  buttonHeld_[button] = true;
  clickCount_ = clicks;
  anyDown_ = true;
}

void Input::ReleaseMouse(int button) {
  if (button < 0 || button > 2) return;
  if (buttonHeld_[button]) buttonUp_[button] = true;
  buttonHeld_[button] = false;
}

float Input::GetAxisHorizontal() const {
  // Opposite keys cancel to 0; Left and A together still give -1.
  float v = 0;
  if (GetKey(Key::Left) || GetKey(Key::A)) v -= 1;
  if (GetKey(Key::Right) || GetKey(Key::D)) v += 1;
  return v;
}

float Input::GetAxisVertical() const {
  float v = 0;
  if (GetKey(Key::Down) || GetKey(Key::S)) v -= 1;
  if (GetKey(Key::Up) || GetKey(Key::W)) v += 1;
  return v;
}

}  // namespace fern
