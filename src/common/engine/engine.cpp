#include "common/engine/engine.h"

#include <algorithm>

#include "common/engine/clone_map.h"
#include "common/engine/log.h"
#include "common/engine/platform.h"
#include "common/engine/routine.h"
#include "common/engine/tween.h"

namespace fern {
namespace {
// A measured frame longer than this (a stall, a debugger) advances game time by this much only,
// so timed routines and tweens do not leap.
constexpr double kMaxGameDelta = 1.0 / 3.0;

// Asks for an object's bytes ahead of use: a large scene's objects lie all over memory, and
// waiting on each in turn is most of the cost of walking them.
void ReadAhead(const SceneObject* o) {
  const char* bytes = reinterpret_cast<const char*>(o);
  for (std::size_t line = 0; line < sizeof(SceneObject); line += 64) __builtin_prefetch(bytes + line);
}

// The tree in pre-order (each object before its children, children in order).
void CollectTree(SceneObject& o, std::vector<SceneObject*>& out) {
  out.push_back(&o);
  const std::size_t count = o.childCount();
  for (std::size_t i = 0; i < count; ++i) ReadAhead(&o.child(i));
  for (std::size_t i = 0; i < count; ++i) CollectTree(o.child(i), out);
}

// Counts a dispatch in progress, also when a hook throws.
struct Busy {
  int& depth;
  explicit Busy(int& d) : depth(d) { ++depth; }
  ~Busy() { --depth; }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;
};

bool IsUnder(const SceneObject* o, const SceneObject* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}
}  // namespace

Engine::Engine(Platform& platform, EngineConfig config)
    : platform_(&platform),
      config_(config),
      random_(config.seed ? config.seed : Random::ClockSeed()),
      routines_(std::make_unique<RoutineScheduler>(time_)),
      tweens_(std::make_unique<TweenManager>()) {
  startRealSeconds_ = lastRealSeconds_ = platform.RealSeconds();
  // The window as it is, before the first scene is made: a scene that sizes its interface by the
  // screen when it is created must not see the defaults instead.
  platform.ApplyScreen(screen_);
  camera_.SetViewport(screen_.width, screen_.height);
}

Engine::~Engine() {
  ++busy_;  // no scene loads from the last hooks
  std::vector<SceneObject*> roots;
  for (auto& r : roots_) roots.push_back(r.get());
  DestroyNow(roots, /*markFirst=*/true);
  pendingDestroy_.clear();
  roots_.clear();
  systemsByType_.clear();
  systems_.clear();
  routines_.reset();
  tweens_.reset();
}

// ---- objects

SceneObject& Engine::CreateObject(std::string name, SceneObject* parent) {
  SceneObjectPtr owned(new SceneObject(*this, std::move(name)));
  SceneObject& ref = *owned;
  PlaceUnder(std::move(owned), parent);
  return ref;
}

namespace {
// What CloneTree will make of `source`: the room it takes in a tree block, and how many objects
// and components.
struct TreeSize {
  std::size_t bytes = 0, objects = 0, components = 0;
};
void MeasureTree(const SceneObject& source, TreeSize& size) {
  size.bytes += TreeBlock::Rounded(sizeof(SceneObject));
  ++size.objects;
  if (!source.components().empty()) size.bytes += TreeBlock::Rounded(source.components().size() * sizeof(ComponentPtr));
  if (source.childCount() > 0) size.bytes += TreeBlock::Rounded(source.childCount() * sizeof(SceneObjectPtr));
  for (auto& c : source.components()) size.bytes += TreeBlock::Rounded(c->cloneSize());
  size.components += source.components().size();
  for (std::size_t i = 0; i < source.childCount(); ++i)
    if (const SceneObject& child = source.child(i); !child.isDestroyed()) MeasureTree(child, size);
}

// Holds a block for the length of one copy: the block goes if nothing was placed in it.
struct BlockHold {
  TreeBlock* block;
  explicit BlockHold(std::size_t bytes) : block(TreeBlock::Make(bytes)) {}
  ~BlockHold() { block->Release(); }
  BlockHold(const BlockHold&) = delete;
  BlockHold& operator=(const BlockHold&) = delete;
};
}  // namespace

SceneObject& Engine::CloneTree(const SceneObject& source, SceneObject* parent, CloneMap& map,
                               std::vector<SceneObject*>& made, TreeBlock& block) {
  // Counted first, in case the copy goes under the source itself: it then lands past the count.
  // No hook runs while a tree is copied, so nothing else changes the source's children.
  const std::size_t childCount = source.children_.size();
  SceneObjectPtr owned;
  if (void* where = block.Take(sizeof(SceneObject))) {
    try {
      owned.reset(new (where) SceneObject(*this, source.name_, block));
    } catch (...) {
      block.Untake(where);
      throw;
    }
    // Its lists' room, next to it, reserved before its parts are placed.
    if (!source.components_.empty()) owned->components_.reserve(source.components_.size());
    if (childCount > 0) owned->children_.reserve(childCount);
  } else {
    owned.reset(new SceneObject(*this, source.name_));
  }
  SceneObject& copy = *owned;
  PlaceUnder(std::move(owned), parent);
  copy.tag_ = source.tag_;
  copy.activeSelf_ = source.activeSelf_;
  copy.localPosition_ = source.localPosition_;
  copy.localEuler_ = source.localEuler_;
  copy.localScale_ = source.localScale_;
  copy.drawReach_ = source.drawReach_;
  map.Add(source, copy);
  made.push_back(&copy);
  for (std::size_t i = 0; i < source.components_.size(); ++i) {
    const Component& original = *source.components_[i];
    ComponentPtr clone;
    if (void* where = block.Take(original.cloneSize())) {
      try {
        clone.reset(original.CloneInto(where));
      } catch (...) {
        block.Untake(where);
        throw;
      }
      clone->block_ = &block;
    } else {
      clone.reset(original.CloneInto(nullptr));
    }
    map.Add(original, *clone);
    copy.Attach(std::move(clone));
  }
  for (std::size_t i = 0; i < childCount; ++i) {
    const SceneObject& child = *source.children_[i];
    if (!child.destroyed_) CloneTree(child, &copy, map, made, block);
  }
  return copy;
}

SceneObject& Engine::Instantiate(const SceneObject& source, SceneObject* parent) {
  // The copies in tree order (each object before its children), as CloneTree makes them: the
  // hooks below run over this list instead of walking the new tree twice more.
  std::vector<SceneObject*> made;
  {
    Busy building(building_);
    TreeSize size;
    MeasureTree(source, size);
    made.reserve(size.objects);
    CloneMap map(size.objects, size.components);
    BlockHold hold(size.bytes);
    CloneTree(source, parent, map, made, *hold.block);
    map.Seal();
    for (SceneObject* o : made)
      for (std::size_t i = 0; i < o->components_.size(); ++i) o->components_[i]->OnCloned(map);
  }
  SceneObject& copy = *made.front();
  if (building_ == 0) {
    // As AwakeTree(copy), over the tree as it stood before the first Awake.
    for (SceneObject* o : made)
      for (std::size_t i = 0; i < o->components_.size(); ++i) RefreshComponent(*o->components_[i]);
  }
  return copy;
}

void Engine::Destroy(SceneObject& object) {
  if (object.destroyed_) return;
  MarkDestroyed(object);
  if (!object.children_.empty())  // only then can a part of it wait in the queue already
    std::erase_if(pendingDestroy_, [&](SceneObject* p) { return IsUnder(p, &object); });
  pendingDestroy_.push_back(&object);
}

void Engine::MarkDestroyed(SceneObject& object) {
  std::vector<SceneObject*> tree;
  CollectTree(object, tree);
  MarkDestroyed(tree.begin(), tree.end());
}

void Engine::MarkDestroyed(std::vector<SceneObject*>::const_iterator begin,
                           std::vector<SceneObject*>::const_iterator end) {
  for (auto o = begin; o != end; ++o) {
    if (end - o > 8) ReadAhead(o[8]);
    (*o)->destroyed_ = true;
  }
  // Its routines end now: nothing of a doomed object runs in the rest of the frame.
  for (auto o = begin; o != end; ++o) {
    if (end - o > 4)
      for (auto& c : o[4]->components_) __builtin_prefetch(c.get());
    for (auto& c : (*o)->components_) StopRoutines(*c);
  }
}

void Engine::StopRoutines(Component& c) {
  if (routines_->RunningOn(c) > 0) routines_->StopAll(c);
}

void Engine::DestroyNow(SceneObject& object) { DestroyNow(std::vector<SceneObject*>{&object}); }

// Every closing hook of every doomed tree runs before any of them is freed: an OnDisable or
// OnDestroy that looks at another doomed object (a hub, a panel) of the same scene finds it
// still there, whatever the order of the roots. With markFirst, every root not yet destroyed is
// first marked as Destroy marks it, before any hook, from the same walk of the trees.
void Engine::DestroyNow(const std::vector<SceneObject*>& doomed, bool markFirst) {
  std::vector<SceneObject*> tree;
  if (markFirst) {
    std::vector<std::pair<std::size_t, std::size_t>> toMark;
    for (SceneObject* object : doomed) {
      const std::size_t begin = tree.size();
      CollectTree(*object, tree);
      if (!object->destroyed_) toMark.emplace_back(begin, tree.size());
    }
    const std::uint64_t changes = hierarchyChanges_;
    for (auto [begin, end] : toMark)
      MarkDestroyed(tree.cbegin() + static_cast<std::ptrdiff_t>(begin),
                    tree.cbegin() + static_cast<std::ptrdiff_t>(end));
    // The walk serves again unless an ending routine's clean-up made or moved objects.
    if (hierarchyChanges_ != changes) tree.clear();
  }
  const bool collect = tree.empty();
  for (SceneObject* object : doomed) {
    // Whatever of these trees still waits in the queue goes now, with them.
    if (!pendingDestroy_.empty())
      std::erase_if(pendingDestroy_, [&](SceneObject* p) { return IsUnder(p, object); });
    if (collect) CollectTree(*object, tree);
  }
  const std::uint64_t collected = hierarchyChanges_;
  // The closing hooks run over one flat list of the trees' components, read ahead of use: a
  // large scene's components lie all over memory, and waiting on each in turn is most of the
  // cost of leaving it. A component a hook adds to a doomed object never wakes (Attach refuses
  // a destroyed object), so it has no closing hook to miss; its routines end with it.
  std::vector<Component*> components;
  components.reserve(tree.size() + tree.size() / 4);
  for (std::size_t i = 0; i < tree.size(); ++i) {
    if (i + 8 < tree.size()) ReadAhead(tree[i + 8]);
    for (auto& c : tree[i]->components_) components.push_back(c.get());
  }
  {
    Busy busy(busy_);
    for (std::size_t i = 0; i < components.size(); ++i) {
      if (i + 8 < components.size()) __builtin_prefetch(components[i + 8]);
      Component& c = *components[i];
      StopRoutines(c);
      if (c.wasActiveAndEnabled_) {
        c.wasActiveAndEnabled_ = false;
        c.OnDisable();
      }
    }
    for (std::size_t i = 0; i < components.size(); ++i) {
      if (i + 8 < components.size()) __builtin_prefetch(components[i + 8]);
      Component& c = *components[i];
      if (c.awoken_) c.OnDestroy();
      StopRoutines(c);  // in case OnDestroy started one
    }
  }
  for (SceneObject* o : tree) tweens_->Cancel(*o);
  // Freed from the flat list, backwards: every object after everything under it, the later of
  // two siblings first, as the owners would free them one by one, but read ahead. A closing hook
  // that made or moved objects in these trees sends it back to the owners' own order.
  if (hierarchyChanges_ != collected) {
    for (SceneObject* object : doomed) TakeOut(*object).reset();
    return;
  }
  for (SceneObject* object : doomed) (void)TakeOut(*object).release();  // freed below
  for (std::size_t i = tree.size(); i-- > 0;) {
    if (i >= 8) ReadAhead(tree[i - 8]);
    if (i >= 4)
      for (auto& c : tree[i - 4]->components_) __builtin_prefetch(c.get());
    SceneObject* o = tree[i];
    for (auto& child : o->children_) (void)child.release();  // freed already, just before
    SceneObjectDeleter{}(o);
  }
}

void Engine::DontDestroyOnLoad(SceneObject& root) {
  SceneObject* r = &root;
  while (r->parent_) r = r->parent_;
  r->persistent_ = true;
}

SceneObject* Engine::FindWithTag(std::string_view tag) const {
  for (SceneObject* o : objects_)
    if (o && !o->destroyed_ && o->tag_ == tag && o->activeInHierarchy()) return o;
  return nullptr;
}

std::vector<SceneObject*> Engine::FindAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  for (SceneObject* o : objects_)
    if (o && !o->destroyed_ && o->tag_ == tag && o->activeInHierarchy()) out.push_back(o);
  return out;
}

SceneObjectPtr Engine::TakeOut(SceneObject& object) {
  ++hierarchyChanges_;
  auto& list = object.parent_ ? object.parent_->children_ : roots_;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == &object) {
      auto owned = std::move(*it);
      list.erase(it);
      object.parent_ = nullptr;
      return owned;
    }
  return nullptr;
}

void Engine::PlaceUnder(SceneObjectPtr object, SceneObject* parent) {
  if (!object) return;
  ++hierarchyChanges_;
  object->parent_ = parent;
  if (parent) {
    object->persistent_ = false;
    parent->children_.push_back(std::move(object));
  } else {
    roots_.push_back(std::move(object));
  }
}

// ---- life bookkeeping

void Engine::RegisterObject(SceneObject& o) {
  o.registryIndex_ = objects_.size();
  objects_.push_back(&o);
}

void Engine::UnregisterObject(SceneObject& o) {
  if (o.registryIndex_ < objects_.size() && objects_[o.registryIndex_] == &o) {
    objects_[o.registryIndex_] = nullptr;
    ++deadEntries_;
  }
}

void Engine::RegisterComponent(Component& c) {
  c.registryIndex_ = liveComponents_.size();
  liveComponents_.push_back(&c);
  liveHooks_.push_back(c.frameHooks_);
}

void Engine::UnregisterComponent(Component& c) {
  if (c.registryIndex_ < liveComponents_.size() && liveComponents_[c.registryIndex_] == &c) {
    liveComponents_[c.registryIndex_] = nullptr;
    ++deadEntries_;
  }
}

void Engine::CompactRegistries() {
  if (deadEntries_ == 0 || busy_ > 0 || inFrame_) return;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < liveComponents_.size(); ++i) {
    if (!liveComponents_[i]) continue;
    liveComponents_[kept] = liveComponents_[i];
    liveHooks_[kept] = liveHooks_[i];
    liveComponents_[kept]->registryIndex_ = kept;
    ++kept;
  }
  liveComponents_.resize(kept);
  liveHooks_.resize(kept);
  std::erase(objects_, nullptr);
  for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->registryIndex_ = i;
  deadEntries_ = 0;
}

// Awake comes once, the first time the component's object is active in the hierarchy (objects
// kept inactive as templates stay asleep); OnEnable / OnDisable follow every change after that.
void Engine::RefreshComponent(Component& c) {
  if (building_ > 0 || !c.object_ || c.object_->destroyed_) return;
  if (!c.awoken_) {
    if (!c.object_->activeInHierarchy()) return;
    c.awoken_ = true;
    Busy busy(busy_);
    c.Awake();
  }
  const bool now = c.isActiveAndEnabled();
  if (now == c.wasActiveAndEnabled_) return;
  c.wasActiveAndEnabled_ = now;
  Busy busy(busy_);
  if (now)
    c.OnEnable();
  else
    c.OnDisable();
}

void Engine::AwakeTree(SceneObject& object) {
  if (object.children_.empty()) {
    // A leaf, the usual case when a map's parts are shown and hidden: nothing to collect.
    for (std::size_t i = 0; i < object.components_.size(); ++i) RefreshComponent(*object.components_[i]);
    return;
  }
  std::vector<SceneObject*> tree;
  CollectTree(object, tree);
  for (SceneObject* o : tree)
    for (std::size_t i = 0; i < o->components_.size(); ++i) RefreshComponent(*o->components_[i]);
}

// ---- scenes

void Engine::RegisterScene(std::string name, std::function<void(Engine&)> build) {
  for (auto& s : scenes_)
    if (s.name == name) {
      s.build = std::move(build);
      return;
    }
  scenes_.push_back({std::move(name), std::move(build)});
}

void Engine::LoadScene(std::string_view name) {
  if (std::none_of(scenes_.begin(), scenes_.end(), [&](const SceneEntry& s) { return s.name == name; })) {
    Log("no scene named '" + std::string(name) + "'");
    return;
  }
  if (inFrame_ || busy_ > 0 || building_ > 0) {
    pendingScene_ = std::string(name);
    return;
  }
  for (std::size_t i = 0; i < scenes_.size(); ++i)
    if (scenes_[i].name == name) LoadSceneNow(i);
}

int Engine::activeSceneBuildIndex() const { return activeSceneIndex_; }

void Engine::LoadSceneNow(std::size_t index) {
  DestroyPending();
  {
    Busy busy(busy_);
    for (auto& s : systems_) s->OnSceneUnload(*this);
    std::vector<SceneObject*> doomed;
    for (auto& r : roots_)
      if (!r->persistent_) doomed.push_back(r.get());
    DestroyNow(doomed, /*markFirst=*/true);
    activeScene_ = scenes_[index].name;
    activeSceneIndex_ = static_cast<int>(index);
    const auto build = scenes_[index].build;  // a copy: the build may register scenes
    Busy building(building_);
    if (build) build(*this);
  }
  // Awake (and OnEnable) for everything the scene made, now that all of it exists.
  for (std::size_t i = 0; i < liveComponents_.size(); ++i)
    if (Component* c = liveComponents_[i]; c && !c->awoken_) RefreshComponent(*c);
  DestroyPending();
  CompactRegistries();
}

// ---- frames

void Engine::RunFrame() {
  inFrame_ = true;
  // 0. clocks
  const double now = platform_->RealSeconds();
  const double measured = now - lastRealSeconds_;
  lastRealSeconds_ = now;
  const double real = config_.fixedFrameSeconds ? *config_.fixedFrameSeconds : std::max(0.0, measured);
  const double game = config_.fixedFrameSeconds ? real : std::min(real, kMaxGameDelta);
  time_.unscaledDeltaTime = static_cast<float>(real);
  const double scaled = game * static_cast<double>(time_.timeScale);
  time_.deltaTime = static_cast<float>(scaled);
  time_.time += scaled;  // summed in double: the clock stays exact over long games
  time_.realtimeSinceStartup =
      config_.fixedFrameSeconds ? time_.realtimeSinceStartup + real : now - startRealSeconds_;
  ++time_.frameCount;
  camera_.SetViewport(screen_.width, screen_.height);

  // 1. input
  input_.BeginFrame();
  if (!platform_->PollInput(input_)) quitRequested_ = true;
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->AfterInput(*this);

  // 2. Start, then Update, in creation order. Components made during Start start in this pass;
  // those made during Update start next frame.
  {
    Busy busy(busy_);
    for (std::size_t i = 0; i < liveComponents_.size(); ++i) {
      if (liveHooks_[i] == 0) continue;  // nothing to start or update
      Component* c = liveComponents_[i];
      if (c && c->awoken_ && !c->started_ && !c->object_->destroyed_ && c->isActiveAndEnabled()) {
        c->started_ = true;
        c->Start();
      }
    }
    for (std::size_t i = 0, n = liveComponents_.size(); i < n; ++i) {
      if (!(liveHooks_[i] & frame_hooks::kUpdate)) continue;
      Component* c = liveComponents_[i];
      if (c && c->started_ && !c->object_->destroyed_ && c->isActiveAndEnabled()) c->Update();
    }
  }

  // 3. tweens, 4. routines
  tweens_->Advance(time_.deltaTime, time_.unscaledDeltaTime);
  routines_->ResumeDue();

  // 5. LateUpdate
  {
    Busy busy(busy_);
    for (std::size_t i = 0, n = liveComponents_.size(); i < n; ++i) {
      if (!(liveHooks_[i] & frame_hooks::kLateUpdate)) continue;
      Component* c = liveComponents_[i];
      if (c && c->started_ && !c->object_->destroyed_ && c->isActiveAndEnabled()) c->LateUpdate();
    }
  }

  // 6. layout and drawing
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->BeforeDraw(*this);
  drawList_.Clear();
  drawList_.rain = camera_.rainOverlay;
  drawList_.stormFlash = camera_.stormFlash;
  drawList_.grayscale = camera_.grayscale;
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->AppendDrawItems(*this, drawList_);
  platform_->Render(*this, drawList_);

  // 7. end of frame
  EndOfFrame();
  inFrame_ = false;
  CompactRegistries();
  if (pendingScene_) {
    const std::string name = *std::exchange(pendingScene_, std::nullopt);
    LoadScene(name);
  }
  // Every frame: a change the game asked for is applied, and a window the player resized is
  // read back, so the camera maps the pointer onto the real size.
  platform_->ApplyScreen(screen_);
  screen_.dirty = false;
  camera_.SetViewport(screen_.width, screen_.height);
  platform_->WaitForNextFrame(screen_.targetFrameRate);
}

void Engine::EndOfFrame() { DestroyPending(); }

void Engine::DestroyPending() {
  // OnDestroy may destroy more: those go in the next round.
  while (!pendingDestroy_.empty()) {
    auto round = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (SceneObject* o : round) DestroyNow(*o);
  }
}

void Engine::RunFrames(int count) {
  for (int i = 0; i < count; ++i) RunFrame();
}

bool Engine::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    RunFrame();
    if (done()) return true;
    if (quitRequested_) return false;
  }
  return false;
}

}  // namespace fern
