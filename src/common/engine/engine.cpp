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

// How many places ahead a walk over a flat list of objects or components asks for their bytes:
// far enough for the memory to arrive before the few steps of work on each.
constexpr std::size_t kReadAhead = 24;

// A component's state (its table, routines, flags and object) lies in its first 32 bytes.
void ReadAhead(const Component& c) { ReadAhead(&c, 32); }

// The tree in pre-order (each object before its children, children in order).
void CollectTree(SceneObject& o, std::vector<SceneObject*>& out) {
  out.push_back(&o);
  const std::size_t count = o.childCount();
  for (std::size_t i = 0; i < count; ++i) ReadObjectAhead(o.child(i));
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
  DestroyScene(/*keepPersistent=*/false);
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

// A part built by `build` in the block's next `bytes`, or on the heap (build(nullptr)) when the
// block has no room left; the room goes back if the part's construction throws.
template <class Build>
auto BuildInBlock(TreeBlock& block, std::size_t bytes, Build build) {
  void* where = block.Take(bytes);
  if (!where) return build(nullptr);
  try {
    return build(where);
  } catch (...) {
    block.Untake(where);
    throw;
  }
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
  SceneObjectPtr owned(BuildInBlock(block, sizeof(SceneObject), [&](void* where) {
    return where ? new (where) SceneObject(*this, source, &block) : new SceneObject(*this, source, nullptr);
  }));
  if (TreeBlock* in = owned->block()) {
    // Its lists' room, next to it, reserved before its parts are placed.
    if (!source.components_.empty()) owned->components_.reserve(source.components_.size(), in);
    if (childCount > 0) owned->children_.reserve(childCount, in);
  }
  SceneObject& copy = *owned;
  PlaceUnder(std::move(owned), parent);
  if (!copy.tag_.empty()) NoteTag(copy);
  map.Add(source, copy);
  made.push_back(&copy);
  for (std::size_t i = 0; i < source.components_.size(); ++i) {
    const Component& original = *source.components_[i];
    ComponentPtr clone(BuildInBlock(block, original.cloneSize(), [&](void* where) {
      Component* made = original.CloneInto(where);
      if (where) made->block_ = &block;
      return made;
    }));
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
    if (lastMeasured_.source == &source && lastMeasured_.atEdit == treeEdits_) {
      size = {lastMeasured_.bytes, lastMeasured_.objects, lastMeasured_.components};
    } else {
      MeasureTree(source, size);
    }
    made.reserve(size.objects);
    CloneMap map(size.objects, size.components);
    BlockHold hold(size.bytes);
    hold.block->ReadyForWriting();
    CloneTree(source, parent, map, made, *hold.block);
    // The copy's own edits are counted in; a copy placed inside its source changed the source.
    if (IsUnder(parent, &source))
      lastMeasured_ = {};
    else
      lastMeasured_ = {&source, treeEdits_, size.bytes, size.objects, size.components};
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

void Engine::ReserveCopies(const SceneObject& source, std::size_t copies) {
  TreeSize size;
  MeasureTree(source, size);
  objects_.reserve(objects_.size() + copies * size.objects);
  liveComponents_.reserve(liveComponents_.size() + copies * size.components);
  liveHooks_.reserve(liveHooks_.size() + copies * size.components);
}

void Engine::Destroy(SceneObject& object) {
  if (object.destroyed_) return;
  MarkDestroyed(object);
  if (!object.children_.empty())  // only then can a part of it wait in the queue already
    std::erase_if(pendingDestroy_, [&](SceneObject* p) { return IsUnder(p, &object); });
  pendingDestroy_.push_back(&object);
}

void Engine::MarkDestroyed(SceneObject& object) {
  ++treeEdits_;
  std::vector<SceneObject*> tree;
  std::vector<Component*> components;
  CollectDoomed(object, tree, components);
  // Its routines end now: nothing of a doomed object runs in the rest of the frame.
  for (Component* c : components) StopRoutines(*c);
}

void Engine::StopRoutines(Component& c) {
  if (routines_->RunningOn(c) > 0) routines_->StopAll(c);
}

void Engine::DestroyNow(SceneObject& object) { DestroyNow(std::vector<SceneObject*>{&object}); }

// Every closing hook of every doomed tree runs before any of them is freed: an OnDisable or
// OnDestroy that looks at another doomed object (a hub, a panel) of the same scene finds it
// still there, whatever the order of the roots.
void Engine::DestroyNow(const std::vector<SceneObject*>& doomed) {
  // One walk of the trees gives every object (pre-order) and every component, each object marked
  // destroyed as Destroy marks it (also one made under a doomed object since).
  ++treeEdits_;
  Doomed d;
  for (SceneObject* object : doomed) {
    // Whatever of these trees still waits in the queue goes now, with them.
    if (!pendingDestroy_.empty())
      std::erase_if(pendingDestroy_, [&](SceneObject* p) { return IsUnder(p, object); });
    CollectDoomed(*object, d.objects, d.components);
  }
  d.roots = doomed;
  CloseAndFree(d);
}

// Leaving a scene: every tree but the persistent ones (all of them when the engine ends) goes.
// Every object of them is first marked as Destroy marks it, and every routine on them ends,
// before any hook. The objects and components are read from the registries, in creation order,
// instead of by walking the trees: a large scene's parts are then read in the order they lie in
// memory, and read ahead, where a walk waits on each in turn.
void Engine::DestroyScene(bool keepPersistent) {
  ++treeEdits_;
  Doomed d;
  std::vector<SceneObject*> kept;
  for (auto& r : roots_) {
    if (keepPersistent && r->persistent_)
      CollectTree(*r, kept);
    else
      d.roots.push_back(r.get());
  }
  std::sort(kept.begin(), kept.end());
  const auto isKept = [&](const SceneObject* o) { return std::binary_search(kept.begin(), kept.end(), o); };
  if (!pendingDestroy_.empty())
    std::erase_if(pendingDestroy_, [&](SceneObject* p) { return !isKept(p); });
  d.objects.reserve(objects_.size() - std::min(objects_.size(), kept.size()));
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    if (i + kReadAhead < objects_.size() && objects_[i + kReadAhead]) ReadObjectAhead(*objects_[i + kReadAhead]);
    SceneObject* o = objects_[i];
    if (!o || isKept(o)) continue;
    o->destroyed_ = true;
    d.objects.push_back(o);
  }
  // Every doomed object is marked by now; their routines end in the same pass.
  const std::uint64_t changes = hierarchyChanges_;
  d.components.reserve(liveComponents_.size());
  for (std::size_t i = 0; i < liveComponents_.size(); ++i) {
    if (i + kReadAhead < liveComponents_.size() && liveComponents_[i + kReadAhead])
      ReadAhead(*liveComponents_[i + kReadAhead]);
    Component* c = liveComponents_[i];
    if (!c || isKept(c->object_)) continue;
    StopRoutines(*c);
    d.components.push_back(c);
  }
  if (hierarchyChanges_ != changes) {
    // An ending routine's clean-up made or moved objects: walk the trees as they now stand (a
    // root it made goes with the scene it was made in).
    d.roots.clear();
    d.objects.clear();
    d.components.clear();
    for (auto& r : roots_)
      if (!(keepPersistent && r->persistent_)) d.roots.push_back(r.get());
    for (SceneObject* root : d.roots) CollectDoomed(*root, d.objects, d.components);
  }
  CloseAndFree(d);
}

// Every closing hook of the doomed parts, then every part freed.
void Engine::CloseAndFree(Doomed& d) {
  const std::uint64_t collected = hierarchyChanges_;
  // The closing hooks run over the flat list of the trees' components, read ahead of use. A
  // component a hook adds to a doomed object never wakes (Attach refuses a destroyed object), so
  // it has no closing hook to miss; its routines end with it.
  {
    Busy busy(busy_);
    for (std::size_t i = 0; i < d.components.size(); ++i) {
      if (i + kReadAhead < d.components.size()) ReadAhead(*d.components[i + kReadAhead]);
      Component& c = *d.components[i];
      StopRoutines(c);
      if (c.wasActiveAndEnabled_) {
        c.wasActiveAndEnabled_ = false;
        c.OnDisable();
      }
    }
    for (std::size_t i = 0; i < d.components.size(); ++i) {
      if (i + kReadAhead < d.components.size()) ReadAhead(*d.components[i + kReadAhead]);
      Component& c = *d.components[i];
      if (c.awoken_) c.OnDestroy();
      StopRoutines(c);  // in case OnDestroy started one
    }
  }
  tweens_->CancelEach(d.objects);
  // Freed from the flat list, in its order, read ahead: each object lets go of its children
  // without freeing them, as every one of them is in the list too. A closing hook that made or
  // moved objects in these trees sends it back to the owners' own order.
  if (hierarchyChanges_ != collected) {
    // The trees as they now stand: a doomed root a hook moved under another goes with it.
    std::vector<SceneObject*> tops;
    for (SceneObject* root : d.roots)
      if (std::none_of(d.roots.begin(), d.roots.end(),
                       [&](SceneObject* other) { return other != root && IsUnder(root, other); }))
        tops.push_back(root);
    for (SceneObject* top : tops) TakeOut(*top).reset();
    return;
  }
  for (SceneObject* root : d.roots) (void)TakeOut(*root).release();  // freed below
  const std::vector<SceneObject*>& objects = d.objects;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    if (i + kReadAhead < objects.size()) ReadObjectAhead(*objects[i + kReadAhead]);
    if (i + kReadAhead / 2 < objects.size())
      for (auto& c : objects[i + kReadAhead / 2]->components_) ReadAhead(*c);
    SceneObject* o = objects[i];
    for (auto& child : o->children_) (void)child.release();  // in the list: freed on its own turn
    SceneObjectDeleter{}(o);
  }
}

void Engine::CollectDoomed(SceneObject& o, std::vector<SceneObject*>& objects,
                           std::vector<Component*>& components) {
  objects.push_back(&o);
  o.destroyed_ = true;
  for (auto& c : o.components_) components.push_back(c.get());
  const std::size_t count = o.children_.size();
  for (std::size_t i = 0; i < count; ++i) ReadObjectAhead(*o.children_[i]);
  for (std::size_t i = 0; i < count; ++i) CollectDoomed(*o.children_[i], objects, components);
}

void Engine::DontDestroyOnLoad(SceneObject& root) {
  SceneObject* r = &root;
  while (r->parent_) r = r->parent_;
  r->persistent_ = true;
}

void Engine::NoteTag(const SceneObject& o) {
  if (o.tag_.empty()) return;
  auto it = tagged_.find(std::string_view(o.tag_.str()));
  if (it == tagged_.end()) it = tagged_.emplace(o.tag_.str(), std::vector<std::size_t>{}).first;
  std::vector<std::size_t>& places = it->second;
  // Usually the newest object: then it goes last.
  const auto at = places.empty() || places.back() < o.registryIndex_
                      ? places.end()
                      : std::lower_bound(places.begin(), places.end(), o.registryIndex_);
  if (at == places.end() || *at != o.registryIndex_) places.insert(at, o.registryIndex_);
}

SceneObject* Engine::FindWithTag(std::string_view tag) const {
  auto it = tagged_.find(tag);
  if (it == tagged_.end()) return nullptr;
  for (std::size_t place : it->second)
    if (SceneObject* o = objects_[place]; o && !o->destroyed_ && o->tag_.str() == tag && o->activeInHierarchy()) return o;
  return nullptr;
}

std::vector<SceneObject*> Engine::FindAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  auto it = tagged_.find(tag);
  if (it == tagged_.end()) return out;
  for (std::size_t place : it->second)
    if (SceneObject* o = objects_[place]; o && !o->destroyed_ && o->tag_.str() == tag && o->activeInHierarchy())
      out.push_back(o);
  return out;
}

SceneObjectPtr Engine::TakeOut(SceneObject& object) {
  ++hierarchyChanges_;
  ++treeEdits_;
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
  ++treeEdits_;
  object->parent_ = parent;
  if (parent) {
    object->persistent_ = false;
    parent->children_.push_back(std::move(object), parent->block_);
  } else {
    roots_.push_back(std::move(object), nullptr);
  }
}

// ---- life bookkeeping

void Engine::UnregisterObject(SceneObject& o) {
  if (o.registryIndex_ < objects_.size() && objects_[o.registryIndex_] == &o) {
    objects_[o.registryIndex_] = nullptr;
    ++deadEntries_;
  }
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
    liveComponents_[kept]->registryIndex_ = static_cast<std::uint32_t>(kept);
    ++kept;
  }
  liveComponents_.resize(kept);
  liveHooks_.resize(kept);
  std::erase(objects_, nullptr);
  for (auto& [tag, places] : tagged_) places.clear();
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    objects_[i]->registryIndex_ = static_cast<std::uint32_t>(i);
    if (!objects_[i]->tag_.empty()) NoteTag(*objects_[i]);
  }
  std::erase_if(tagged_, [](const auto& entry) { return entry.second.empty(); });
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
    DestroyScene(/*keepPersistent=*/true);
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
