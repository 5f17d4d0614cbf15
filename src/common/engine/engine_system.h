#pragma once
// EngineSystem: a per-frame service of the engine that is not a component (pointer dispatch and
// UI, world drawing, audio bookkeeping). Systems are installed once on the Engine and called in
// installation order at fixed points of the frame (see engine.h for the frame order).
namespace fern {

class Engine;
struct DrawList;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // After input sampling, before the update hooks (pointer events are delivered here).
  virtual void AfterInput(Engine&) {}
  // After the late update hooks, before drawing (UI layout happens here).
  virtual void BeforeDraw(Engine&) {}
  // Adds this system's items to the frame's draw list.
  virtual void AppendDrawItems(const Engine&, DrawList&) const {}
  // A scene is about to be unloaded; drop references to its objects.
  virtual void OnSceneUnload(Engine&) {}
};

}  // namespace fern
