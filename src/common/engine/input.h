#pragma once
// Input: what the player did, sampled once at the start of every frame by the platform.
// "Down" and "Up" hold for the one frame in which the change happened; "Held" while it lasts.
// The gesture layer (gestures.h) reads this state and adds drag, swipe and pinch events.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/engine/math.h"

namespace fern {

// Our own key codes: the platform maps its keys onto these.
enum class Key : std::uint8_t {
  None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Num0, Num1, Num2, Num3, Num4, Num5, Num6, Num7, Num8, Num9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Space, Escape, Return, Tab, Backspace, Delete, Left, Right, Up, Down,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt, Home, End,
  Count
};

struct Touch {
  int id = 0;
  Vec2 position;        // pixels, origin top-left
  Vec2 deltaPosition;   // since last frame
  enum class Phase { Began, Moved, Stationary, Ended, Canceled } phase = Phase::Began;
};

class Input {
 public:
  // Read by the game.
  bool GetKey(Key k) const { return held_[Index(k)]; }
  bool GetKeyDown(Key k) const { return down_[Index(k)]; }
  bool GetKeyUp(Key k) const { return up_[Index(k)]; }
  // How many times the key went down this frame with the platform's key repeat of a held key
  // counted: what text editing follows (a held Backspace keeps deleting). Game keys read GetKeyDown,
  // once per press.
  int GetKeyDownRepeats(Key k) const { return presses_[Index(k)]; }
  bool AnyKeyDown() const { return anyDown_; }
  // "Horizontal": left/A = -1, right/D = +1. "Vertical": down/S = -1, up/W = +1.
  float GetAxisHorizontal() const;
  float GetAxisVertical() const;

  Vec2 mousePosition() const { return mousePosition_; }  // pixels, origin top-left
  Vec2 mouseDelta() const { return mouseDelta_; }
  float mouseWheel() const { return mouseWheel_; }       // notches this frame, + away from the user
  bool GetMouseButton(int b) const { return buttonHeld_.at(b); }
  bool GetMouseButtonDown(int b) const { return buttonDown_.at(b); }
  bool GetMouseButtonUp(int b) const { return buttonUp_.at(b); }
  int clickCount() const { return clickCount_; }  // of this frame's press: 2 for a double click
  bool mousePresent() const { return mousePresent_; }
  const std::vector<Touch>& touches() const { return touches_; }
  const std::string& typedText() const { return typedText_; }  // UTF-8 typed this frame

  // Written by the platform (and by tests), between BeginFrame and the frame's use.
  void BeginFrame();  // clears this frame's edges, keeps what is held
  void PressKey(Key k);
  void ReleaseKey(Key k);
  void RepeatKey(Key k);  // the platform's repeat of a held key (a key not held is pressed)
  void MoveMouse(Vec2 pixels);
  void PressMouse(int button, int clicks = 1);
  void ReleaseMouse(int button);
  void Scroll(float notches) { mouseWheel_ += notches; }
  void SetMousePresent(bool present) { mousePresent_ = present; }
  void SetTouches(std::vector<Touch> touches) { touches_ = std::move(touches); }
  void TypeText(const std::string& utf8) { typedText_ += utf8; }

 private:
  static std::size_t Index(Key k) { return static_cast<std::size_t>(k); }
  static constexpr std::size_t kKeys = static_cast<std::size_t>(Key::Count);
  std::array<bool, kKeys> held_{}, down_{}, up_{};
  std::array<int, kKeys> presses_{};  // this frame's presses and repeats
  bool anyDown_ = false;
  Vec2 mousePosition_, mouseDelta_, lastMousePosition_;
  float mouseWheel_ = 0;
  std::array<bool, 3> buttonHeld_{}, buttonDown_{}, buttonUp_{};
  int clickCount_ = 0;
  bool mousePresent_ = true;
  std::vector<Touch> touches_;
  std::string typedText_;
};

}  // namespace fern
