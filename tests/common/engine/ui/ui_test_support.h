#pragma once
// A headless engine with the pointer, interface and gesture systems installed (in the order the
// game installs them); Frame() runs one frame with the input a test queues for it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/engine/engine.h"
#include "common/engine/gestures.h"
#include "common/engine/headless_platform.h"
#include "common/engine/pointer_system.h"
#include "common/engine/ui/canvas.h"
#include "common/engine/ui/rect_transform.h"
#include "common/engine/ui/ui_system.h"

namespace fern::testing {

// Writes every pointer hook it hears as "name:hook" (the click with its button and count).
class HookLog : public ComponentOf<HookLog> {
 public:
  std::vector<std::string>* log = nullptr;
  std::string name;
  void OnPointerEnter(const PointerEvent&) override { log->push_back(name + ":enter"); }
  void OnPointerOver(const PointerEvent&) override { log->push_back(name + ":over"); }
  void OnPointerExit(const PointerEvent&) override { log->push_back(name + ":exit"); }
  void OnPointerDown(const PointerEvent& e) override { log->push_back(name + ":down" + Button(e)); }
  void OnPointerUp(const PointerEvent& e) override { log->push_back(name + ":up" + Button(e)); }
  void OnPointerClick(const PointerEvent& e) override {
    std::string entry = name + ":click" + Button(e);
    if (e.clickCount > 1) entry += 'x' + std::to_string(e.clickCount);
    log->push_back(entry);
  }

 private:
  static std::string Button(const PointerEvent& e) {
    return e.button == PointerButton::Left ? "" : e.button == PointerButton::Right ? "R" : "M";
  }
};

inline std::string Join(const std::vector<std::string>& v) {
  std::string out;
  for (const auto& s : v) {
    if (!out.empty()) out += ' ';
    out += s;
  }
  return out;
}

class EngineFixture : public ::testing::Test {
 protected:
  HeadlessPlatform platform;
  Engine engine{platform, EngineConfig{1, 1.0 / 45}};
  PointerSystem& pointer = engine.InstallSystem<PointerSystem>();
  UiSystem& ui = engine.InstallSystem<UiSystem>();
  GestureSystem& gestures = engine.InstallSystem<GestureSystem>();
  std::vector<std::string> log;

  void Frame(const std::function<void(HeadlessPlatform&)>& input = {}) {
    if (input) input(platform);
    engine.RunFrame();
  }
  void MoveTo(Vec2 p) { Frame([p](HeadlessPlatform& hp) { hp.QueueMouseMove(p); }); }
  void Press(Vec2 p, int button = 0, int clicks = 1) {
    Frame([=](HeadlessPlatform& hp) { hp.QueueMouseMove(p); hp.QueueMousePress(button, clicks); });
  }
  void Release(Vec2 p, int button = 0) {
    Frame([=](HeadlessPlatform& hp) { hp.QueueMouseMove(p); hp.QueueMouseRelease(button); });
  }
  void Click(Vec2 p, int button = 0) { Press(p, button); Release(p, button); }

  // A canvas of the whole screen (1280 x 720, scale 1).
  SceneObject& MakeCanvas(float scale = 1) {
    SceneObject& o = engine.CreateObject("Canvas");
    o.AddComponent<Canvas>().scaleFactor = scale;
    return o;
  }
  // An element at (x, y) canvas units from the parent's bottom-left corner, w x h, pivot bottom-left.
  SceneObject& MakeElement(const std::string& name, SceneObject& parent, float x, float y, float w, float h) {
    SceneObject& o = engine.CreateObject(name, &parent);
    auto& rt = o.AddComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0, 0};
    rt.anchoredPosition = {x, y};
    rt.sizeDelta = {w, h};
    return o;
  }
  HookLog& Listen(SceneObject& o, const std::string& name) {
    auto& h = o.AddComponent<HookLog>();
    h.log = &log;
    h.name = name;
    return h;
  }
  // Screen pixel of a canvas point at scale 1 (y up from the bottom of a 720 high screen).
  static Vec2 Px(float x, float y) { return {x, 720 - y}; }
};

}  // namespace fern::testing
