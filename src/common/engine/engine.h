#pragma once
// Engine: the running game's context. It owns the scene objects, the clocks, the shared random
// generator, input, camera, screen, timed routines, tweens and the installed systems, and it runs
// frames in a fixed order:
//   1. input sampling (platform), then systems' AfterInput (gestures, pointer events, UI events)
//   2. Start for components that have not started, then Update hooks, in creation order
//   3. tweens advance
//   4. due timed routines resume, in the order they became due (a parent awaiting a child that
//      ended resumes in the same pass)
//   5. LateUpdate hooks, in creation order
//   6. systems' BeforeDraw (UI layout), then the draw list is built and rendered
//   7. objects destroyed this frame are removed; a requested scene load happens; screen changes apply
// When a scene is left (a scene load, or the engine's end) every object of it gets its OnDisable,
// then every one its OnDestroy (components in creation order), and only then are they freed: a
// closing hook may still read any other object of the same scene.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "common/engine/camera.h"
#include "common/engine/draw_list.h"
#include "common/engine/engine_system.h"
#include "common/engine/game_time.h"
#include "common/engine/input.h"
#include "common/engine/random.h"
#include "common/engine/screen.h"
#include "common/engine/sprite_catalog.h"
#include "common/engine/scene_object.h"

namespace fern {

class CloneMap;
class Platform;
class RoutineScheduler;
class TweenManager;

struct EngineConfig {
  std::uint64_t seed = 0;                  // 0: seeded from the clock
  std::optional<double> fixedFrameSeconds; // set: every frame lasts exactly this (tests: 1/45)
};

class Engine {
 public:
  Engine(Platform& platform, EngineConfig config = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  // Services.
  Platform& platform() const { return *platform_; }
  const GameTime& time() const { return time_; }
  void SetTimeScale(float scale) { time_.timeScale = scale; }
  Random& random() { return random_; }
  Input& input() { return input_; }
  const Input& input() const { return input_; }
  Camera& camera() { return camera_; }
  const Camera& camera() const { return camera_; }
  Screen& screen() { return screen_; }
  const Screen& screen() const { return screen_; }
  RoutineScheduler& routines() { return *routines_; }
  TweenManager& tweens() { return *tweens_; }
  SpriteCatalog& sprites() { return sprites_; }
  const SpriteCatalog& sprites() const { return sprites_; }

  // Systems, installed once; found by type.
  template <class T, class... Args>
  T& InstallSystem(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    systemsByType_[std::type_index(typeid(T))] = owned.get();
    systems_.push_back(std::move(owned));
    return ref;
  }
  template <class T>
  T* FindSystem() const {
    auto it = systemsByType_.find(std::type_index(typeid(T)));
    return it == systemsByType_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // Objects.
  SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
  // A deep copy of `source` (its children and components with their settings), placed under
  // `parent` (nullptr: a root). Awake runs on the copy's components before this returns.
  SceneObject& Instantiate(const SceneObject& source, SceneObject* parent = nullptr);
  // Makes room in the engine's own lists for `copies` more copies of `source`, for a caller about
  // to make thousands in a row: the lists then grow once instead of doubling all the way.
  void ReserveCopies(const SceneObject& source, std::size_t copies);
  void Destroy(SceneObject& object);         // at the end of this frame, with its children
  void DontDestroyOnLoad(SceneObject& root); // keeps a root object across scene loads
  SceneObject* FindWithTag(std::string_view tag) const;  // the first active object, in creation order
  std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
  // The component T of the first active object with that tag, or nullptr.
  template <class T>
  T* FindComponentWithTag(std::string_view tag) const {
    SceneObject* found = FindWithTag(tag);
    return found ? found->GetComponent<T>() : nullptr;
  }
  std::size_t rootCount() const { return roots_.size(); }
  SceneObject& root(std::size_t index) const { return *roots_.at(index); }

  // Scenes: a scene is a function that creates its objects. Loading one destroys every object
  // that is not persistent, then builds the new scene and runs Awake on everything it made.
  void RegisterScene(std::string name, std::function<void(Engine&)> build);
  void LoadScene(std::string_view name);     // at the end of this frame; now when no frame runs
  const std::string& activeSceneName() const { return activeScene_; }
  int activeSceneBuildIndex() const;         // order of registration, -1 before any scene

  // Frames.
  void RunFrame();                 // one frame (delta from the platform clock, or fixed)
  void RunFrames(int count);
  // Runs until `done` holds after a frame or `maxFrames` pass; true when `done` held.
  bool RunUntil(const std::function<bool()>& done, int maxFrames);
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  const DrawList& lastDrawList() const { return drawList_; }

 private:
  friend class SceneObject;
  friend class Component;
  // Life bookkeeping used by SceneObject and Component.
  void RegisterComponent(Component& c) {
    c.registryIndex_ = static_cast<std::uint32_t>(liveComponents_.size());
    liveComponents_.push_back(&c);
    liveHooks_.push_back(c.frameHooks_);
  }
  void UnregisterComponent(Component& c);
  void AwakeTree(SceneObject& object);  // Awake / OnEnable / OnDisable as the tree now stands
  void DestroyNow(SceneObject& object);
  void DestroyNow(const std::vector<SceneObject*>& doomed);  // all hooks first, then all freed
  void DestroyScene(bool keepPersistent);  // every root but the persistent ones (with keepPersistent)
  struct Doomed {
    std::vector<SceneObject*> roots, objects;  // objects: every object of the roots' trees
    std::vector<Component*> components;       // and their components
  };
  void CloseAndFree(Doomed& doomed);
  void RefreshComponent(Component& c);
  // In the header: a map's copy registers tens of thousands of parts in a row.
  void RegisterObject(SceneObject& o) {
    o.registryIndex_ = static_cast<std::uint32_t>(objects_.size());
    objects_.push_back(&o);
  }
  void UnregisterObject(SceneObject& o);
  void MarkDestroyed(SceneObject& object);
  void StopRoutines(Component& c);  // every routine running on it, if any
  // The tree under `o` in pre-order and its components, each object marked destroyed.
  static void CollectDoomed(SceneObject& o, std::vector<SceneObject*>& objects,
                            std::vector<Component*>& components);
  SceneObjectPtr TakeOut(SceneObject& object);  // from its parent or the roots
  void PlaceUnder(SceneObjectPtr object, SceneObject* parent);
  SceneObject& CloneTree(const SceneObject& source, SceneObject* parent, CloneMap& map,
                         std::vector<SceneObject*>& made, TreeBlock& block);
  void EndOfFrame();
  void DestroyPending();
  void LoadSceneNow(std::size_t index);
  void CompactRegistries();

  Platform* platform_;
  EngineConfig config_;
  GameTime time_;
  double lastRealSeconds_ = 0;
  double startRealSeconds_ = 0;
  Random random_;
  Input input_;
  Camera camera_;
  Screen screen_;
  SpriteCatalog sprites_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::unique_ptr<TweenManager> tweens_;
  std::vector<std::unique_ptr<EngineSystem>> systems_;
  std::unordered_map<std::type_index, EngineSystem*> systemsByType_;
  PartList<SceneObjectPtr> roots_;
  std::vector<Component*> liveComponents_;  // creation order; null where one was removed
  std::vector<std::uint8_t> liveHooks_;    // FrameHooksOf each, beside liveComponents_
  std::vector<SceneObject*> objects_;        // creation order; null where one was removed
  // Where in objects_ each tag's objects are, ascending: the tag searches read these instead of
  // every object. An entry may be stale (the object removed or retagged); the searches check
  // each, and the compaction that renumbers objects_ builds the lists again.
  // FNV-1a: tags are a word or two, where it costs a fraction of the library's hash.
  struct TagHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const {
      std::uint64_t h = 14695981039346656037ull;
      for (unsigned char ch : s) h = (h ^ ch) * 1099511628211ull;
      return static_cast<std::size_t>(h);
    }
  };
  std::unordered_map<std::string, std::vector<std::size_t>, TagHash, std::equal_to<>> tagged_;
  void NoteTag(const SceneObject& o);  // after its tag was set
  std::size_t deadEntries_ = 0;              // nulls in the two registries
  std::vector<SceneObject*> pendingDestroy_;
  std::uint64_t hierarchyChanges_ = 0;  // bumped by every move in the trees (made, moved, taken out, reordered)
  // Bumped by every change to what a tree holds: an object placed or taken out, a component
  // attached, objects marked destroyed. Instantiate keeps the size of the tree it last copied
  // while this stands still: a map copies one cell template thousands of times in a row.
  std::uint64_t treeEdits_ = 0;
  struct MeasuredTree {
    const SceneObject* source = nullptr;
    std::uint64_t atEdit = 0;  // treeEdits_ when it was measured
    std::size_t bytes = 0, objects = 0, components = 0;
  };
  MeasuredTree lastMeasured_;
  struct SceneEntry { std::string name; std::function<void(Engine&)> build; };
  std::vector<SceneEntry> scenes_;
  std::string activeScene_;
  int activeSceneIndex_ = -1;
  std::optional<std::string> pendingScene_;
  bool inFrame_ = false;
  int building_ = 0;  // building a scene or a copy: Awake waits until it is complete
  int busy_ = 0;      // inside hook dispatch: a scene load must wait for the frame's end
  bool quitRequested_ = false;
  DrawList drawList_;
};

}  // namespace fern
