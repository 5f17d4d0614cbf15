#include "common/engine/world_draw_system.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <typeinfo>
#include <utility>
#include <vector>

#include "common/engine/camera.h"
#include "common/engine/engine.h"
#include "common/engine/particle_system.h"
#include "common/engine/scene_object.h"
#include "common/engine/sprite_catalog.h"
#include "common/engine/sprite_renderer.h"
#include "common/engine/text_mesh.h"
#include "common/engine/worker_pool.h"

namespace fern {

// A world transform: world = m * local + t. Composed along the walk, so each object costs one
// matrix product instead of a walk up its parents.
struct WorldDrawSystem::Affine {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vec3 t;
  bool axisAligned = true;  // m is diagonal: no turn anywhere above (most of the map)
};

// What a component is to this system. Comparing type_info objects can compare their names, three
// times for every component that draws nothing; the answer per dynamic type is kept instead.
enum class DrawnKind : std::uint8_t { None, Sprite, Text, Particles };

struct WorldDrawSystem::View {
  const SpriteCatalog* catalog;
  float minX, maxX, minY, maxY;  // the camera's view, widened by the margin
};

// What one unit of the walk produces, and what it keeps for itself while walking: the kinds of the
// few component types the scene holds and the catalog entries by sprite id (the map draws
// thousands of items from a few dozen pictures). Units run on several threads, each on its own.
struct WorldDrawSystem::Sink {
  std::vector<DrawItem> items;
  std::vector<Key> keys;
  bool packedFits = true;
  Stats stats;
  std::vector<std::pair<const std::type_info*, DrawnKind>> kinds;
  std::vector<const SpriteInfo*> infos;
  std::vector<std::uint8_t> infoKnown;

  void Clear() {
    items.clear();
    keys.clear();
    packedFits = true;
    stats = {};
    std::fill(infoKnown.begin(), infoKnown.end(), 0);  // the catalog may have been reloaded
  }
  DrawnKind KindOf(const std::type_info& type) {
    for (const auto& [t, k] : kinds)
      if (t == &type) return k;
    const DrawnKind k = type == typeid(SpriteRenderer)   ? DrawnKind::Sprite
                        : type == typeid(TextMesh)       ? DrawnKind::Text
                        : type == typeid(ParticleSystem) ? DrawnKind::Particles
                                                         : DrawnKind::None;
    kinds.emplace_back(&type, k);
    return k;
  }
  const SpriteInfo* InfoOf(const SpriteCatalog& catalog, Sprite sprite) {
    const int id = sprite.id();
    if (id < 0 || id > 1 << 20) return catalog.Find(sprite);
    const auto i = static_cast<std::size_t>(id);
    if (i >= infos.size()) infos.resize(i + 1, nullptr), infoKnown.resize(i + 1, 0);
    if (!infoKnown[i]) infos[i] = catalog.Find(sprite), infoKnown[i] = 1;
    return infos[i];
  }
};

// One piece of the walk: an object with its whole subtree, or (for a root with a great many
// children, the world object over its cells) the root's own components, or a run of its children.
struct WorldDrawSystem::Unit {
  const SceneObject* object;
  enum class Part : std::uint8_t { Whole, OwnComponents, Children } part;
  std::size_t firstChild = 0, endChild = 0;
};

namespace {

constexpr float kDegrees = 180.f / std::numbers::pi_v<float>;
constexpr float kRadians = std::numbers::pi_v<float> / 180.f;
// Smaller than this (world units) is less than a hundredth of a pixel at any zoom the game uses.
constexpr float kInvisible = 1e-4f;

// Euler degrees applied about z, then x, then y, as the scene objects compose them.
void RotationFromEuler(Vec3 deg, float r[3][3]) {
  const float cx = std::cos(deg.x * kRadians), sx = std::sin(deg.x * kRadians);
  const float cy = std::cos(deg.y * kRadians), sy = std::sin(deg.y * kRadians);
  const float cz = std::cos(deg.z * kRadians), sz = std::sin(deg.z * kRadians);
  r[0][0] = cy * cz + sy * sx * sz;
  r[0][1] = -cy * sz + sy * sx * cz;
  r[0][2] = sy * cx;
  r[1][0] = cx * sz;
  r[1][1] = cx * cz;
  r[1][2] = -sx;
  r[2][0] = -sy * cz + cy * sx * sz;
  r[2][1] = sy * sz + cy * sx * cz;
  r[2][2] = cy * cx;
}

// How the picture's own axes land on the screen plane: a turn, a signed width factor (negative:
// mirrored) and a height factor. Shear, which only skewed parents make, is dropped.
struct Planar {
  float cos = 1, sin = 0, degrees = 0;
  float scaleX = 1, scaleY = 1;
};

Planar Decompose(const float m[3][3]) {
  Planar p;
  const float axX = m[0][0], axY = m[1][0];  // where the picture's x axis goes
  const float ayX = m[0][1], ayY = m[1][1];  // and its y axis
  if (ayX == 0 && axY == 0 && ayY >= 0) {   // unturned: the common case, no trigonometry
    p.scaleX = axX;
    p.scaleY = ayY;
    return p;
  }
  p.scaleY = std::hypot(ayX, ayY);
  const float angle = p.scaleY > 0 ? std::atan2(-ayX, ayY) : std::atan2(axY, axX);
  p.cos = std::cos(angle);
  p.sin = std::sin(angle);
  p.degrees = angle * kDegrees;
  p.scaleX = axX * p.cos + axY * p.sin;
  return p;
}

}  // namespace

WorldDrawSystem::Affine WorldDrawSystem::Compose(const Affine& parent, const SceneObject& o) {
  const Vec3 lp = o.localPosition(), e = o.localEulerAngles(), s = o.localScale();
  const auto& pm = parent.m;
  Affine w;
  const bool unturned = e.x == 0 && e.y == 0 && e.z == 0;
  if (unturned && parent.axisAligned) {
    w.m[0][0] = pm[0][0] * s.x;
    w.m[1][1] = pm[1][1] * s.y;
    w.m[2][2] = pm[2][2] * s.z;
    w.t = {pm[0][0] * lp.x + parent.t.x, pm[1][1] * lp.y + parent.t.y, pm[2][2] * lp.z + parent.t.z};
    return w;
  }
  float local[3][3];
  if (unturned) {
    local[0][0] = s.x, local[0][1] = 0, local[0][2] = 0;
    local[1][0] = 0, local[1][1] = s.y, local[1][2] = 0;
    local[2][0] = 0, local[2][1] = 0, local[2][2] = s.z;
  } else {
    RotationFromEuler(e, local);
    for (auto& row : local) {
      row[0] *= s.x;
      row[1] *= s.y;
      row[2] *= s.z;
    }
  }
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) w.m[i][j] = pm[i][0] * local[0][j] + pm[i][1] * local[1][j] + pm[i][2] * local[2][j];
  w.t = {pm[0][0] * lp.x + pm[0][1] * lp.y + pm[0][2] * lp.z + parent.t.x,
         pm[1][0] * lp.x + pm[1][1] * lp.y + pm[1][2] * lp.z + parent.t.y,
         pm[2][0] * lp.x + pm[2][1] * lp.y + pm[2][2] * lp.z + parent.t.z};
  w.axisAligned = false;
  return w;
}

void WorldDrawSystem::Add(const DrawItem& item, const View& view, float radius, Sink& sink) {
  if (item.center.x + radius < view.minX || item.center.x - radius > view.maxX ||
      item.center.y + radius < view.minY || item.center.y - radius > view.maxY) {
    ++sink.stats.culled;
    return;
  }
  constexpr int kOrderBias = 1 << 23;
  std::uint32_t packed = 0;
  if (item.sortingLayerRank >= 0 && item.sortingLayerRank < 256 && item.sortingOrder >= -kOrderBias &&
      item.sortingOrder < kOrderBias)
    packed = static_cast<std::uint32_t>(item.sortingLayerRank) << 24 |
             static_cast<std::uint32_t>(item.sortingOrder + kOrderBias);
  else
    sink.packedFits = false;
  sink.keys.push_back({packed, 0, static_cast<std::uint32_t>(sink.items.size())});
  sink.items.push_back(item);
}

void WorldDrawSystem::Walk(const SceneObject& object, const Affine& parent, const View& view, Sink& sink) {
  if (!object.activeSelf() || object.isDestroyed()) return;
  const Affine world = Compose(parent, object);
  if (const float reach = object.drawReach(); reach > 0) {
    // The largest stretch of the world matrix bounds how far the reach lands in the world.
    float stretch = 0;
    for (const auto& row : world.m) stretch = std::max(stretch, std::fabs(row[0]) + std::fabs(row[1]) + std::fabs(row[2]));
    const float r = reach * stretch;
    if (world.t.x + r < view.minX || world.t.x - r > view.maxX || world.t.y + r < view.minY ||
        world.t.y - r > view.maxY) {
      ++sink.stats.skippedSubtrees;
      return;
    }
  }
  WalkComponents(object, world, view, sink);
  WalkChildren(object, world, 0, object.childCount(), view, sink);
}

void WorldDrawSystem::WalkComponents(const SceneObject& object, const Affine& world, const View& view, Sink& sink) {
  bool planarDone = false;
  Planar planar;
  auto plane = [&]() -> const Planar& {
    if (!planarDone) planar = Decompose(world.m), planarDone = true;
    return planar;
  };

  const auto& components = object.components();
  // The walk waits on memory far more than it computes: ask for every component at once.
  for (const auto& owned : components) __builtin_prefetch(owned.get());
  for (const auto& owned : components) {
    const Component& c = *owned;
    if (!c.enabled()) continue;
    const DrawnKind kind = sink.KindOf(typeid(c));

    if (kind == DrawnKind::Sprite) {
      const auto& sr = static_cast<const SpriteRenderer&>(c);
      if (!sr.sprite) continue;
      const Planar& p = plane();
      const SpriteInfo* info = sink.InfoOf(*view.catalog, sr.sprite);
      const Vec2 size = info ? info->size : Vec2(1, 1);
      const Vec2 pivot = info ? info->pivot : Vec2(0.5f, 0.5f);
      DrawItem item;
      item.kind = DrawKind::Sprite;
      item.sprite = sr.sprite;
      item.flipX = sr.flipX != (p.scaleX < 0);
      item.flipY = sr.flipY;
      item.size = {size.x * std::fabs(p.scaleX), size.y * p.scaleY};
      if (item.size.x < kInvisible || item.size.y < kInvisible) continue;  // seen edge-on
      // The pivot sits on the object's position; a flipped picture is mirrored about it.
      const float px = item.flipX ? 1 - pivot.x : pivot.x;
      const float py = item.flipY ? 1 - pivot.y : pivot.y;
      const float ox = (0.5f - px) * item.size.x, oy = (0.5f - py) * item.size.y;
      item.center = {world.t.x + p.cos * ox - p.sin * oy, world.t.y + p.sin * ox + p.cos * oy};
      item.rotationDegrees = p.degrees;
      item.color = sr.color;
      item.sortingLayerRank = sr.sortingLayerRank();
      item.sortingOrder = sr.sortingOrder;
      Add(item, view, 0.5f * (item.size.x + item.size.y), sink);

    } else if (kind == DrawnKind::Text) {
      const auto& tm = static_cast<const TextMesh&>(c);
      if (tm.text.empty()) continue;
      const Planar& p = plane();
      DrawItem item;
      item.kind = DrawKind::Text;
      item.text = tm.text;
      item.fontSize = tm.fontSize * p.scaleY;
      if (item.fontSize < kInvisible) continue;
      item.size = {tm.boxSize.x * std::fabs(p.scaleX), tm.boxSize.y * p.scaleY};
      item.center = {world.t.x, world.t.y};
      item.rotationDegrees = p.degrees;
      item.color = tm.color;
      item.align = tm.align;
      item.wrap = tm.wrap;
      item.sortingLayerRank = tm.sortingLayerRank();
      item.sortingOrder = tm.sortingOrder;
      // The laid-out width is the renderer's business; this bound is generous (every character a
      // wide one, all on one line) so that culling never hides a visible text.
      const float reach = item.fontSize * (1 + 0.7f * static_cast<float>(tm.text.size()));
      Add(item, view, 0.5f * (item.size.x + item.size.y) + reach, sink);

    } else if (kind == DrawnKind::Particles) {
      const auto& ps = static_cast<const ParticleSystem&>(c);
      if (ps.particles().empty()) continue;
      const Planar& p = plane();
      const float side = ps.startSize * p.scaleY;
      if (side < kInvisible) continue;
      DrawItem item;
      item.kind = ps.sprite ? DrawKind::Sprite : DrawKind::Rect;
      item.sprite = ps.sprite;
      item.size = {side, side};
      item.sortingLayerRank = ps.sortingLayerRank();
      item.sortingOrder = ps.sortingOrder;
      for (const auto& particle : ps.particles()) {
        item.center = particle.position;
        item.color = ps.ColorOf(particle);
        Add(item, view, side, sink);
      }
    }
  }

}

void WorldDrawSystem::WalkChildren(const SceneObject& object, const Affine& world, std::size_t first, std::size_t end,
                                   const View& view, Sink& sink) {
  // As with the components, ask for the next children a few ahead (their flags and component
  // lists span three lines).
  constexpr std::size_t kAhead = 4;
  auto prefetch = [&](std::size_t i) { ReadObjectAhead(object.child(i)); };
  for (std::size_t i = first; i < std::min(end, first + kAhead); ++i) prefetch(i);
  for (std::size_t i = first; i < end; ++i) {
    if (i + kAhead < end) prefetch(i + kAhead);
    Walk(object.child(i), world, view, sink);
  }
}

// Keys arrive in walk order and both sorts below are stable, so walk order breaks ties and the
// result is the same every frame.
void WorldDrawSystem::SortKeys() const {
  if (keys_.empty()) return;
  if (!packedFits_) {
    std::stable_sort(keys_.begin(), keys_.end(), [&](const Key& a, const Key& b) {
      const DrawItem &p = sinks_[a.unit].items[a.index], &q = sinks_[b.unit].items[b.index];
      if (p.sortingLayerRank != q.sortingLayerRank) return p.sortingLayerRank < q.sortingLayerRank;
      return p.sortingOrder < q.sortingOrder;
    });
    return;
  }
  spareKeys_.resize(keys_.size());
  for (int shift = 0; shift < 32; shift += 8) {
    std::size_t start[257] = {};
    for (const Key& k : keys_) ++start[((k.packed >> shift) & 0xFF) + 1];
    if (start[((keys_[0].packed >> shift) & 0xFF) + 1] == keys_.size()) continue;  // one bucket: no change
    for (int b = 0; b < 256; ++b) start[b + 1] += start[b];
    for (const Key& k : keys_) spareKeys_[start[(k.packed >> shift) & 0xFF]++] = k;
    keys_.swap(spareKeys_);
  }
}

void WorldDrawSystem::PlanUnits(const Engine& engine) const {
  units_.clear();
  for (std::size_t i = 0, n = engine.rootCount(); i < n; ++i) {
    const SceneObject& root = engine.root(i);
    const std::size_t children = root.childCount();
    if (children < kSplitChildren || !root.activeSelf() || root.isDestroyed()) {
      units_.push_back({&root, Unit::Part::Whole});
      continue;
    }
    units_.push_back({&root, Unit::Part::OwnComponents});
    for (std::size_t first = 0; first < children; first += kChildrenPerUnit)
      units_.push_back({&root, Unit::Part::Children, first, std::min(children, first + kChildrenPerUnit)});
  }
}

void WorldDrawSystem::AppendDrawItems(const Engine& engine, DrawList& list) const {
  keys_.clear();
  packedFits_ = true;
  stats_ = {};

  const Camera& camera = engine.camera();
  const float halfHeight = camera.orthographicSize;
  const float aspect = camera.viewportHeight() > 0
                           ? static_cast<float>(camera.viewportWidth()) / static_cast<float>(camera.viewportHeight())
                           : 1.f;
  const float halfWidth = halfHeight * aspect;
  const View view{&engine.sprites(), camera.position.x - halfWidth - cullMargin,
                  camera.position.x + halfWidth + cullMargin, camera.position.y - halfHeight - cullMargin,
                  camera.position.y + halfHeight + cullMargin};

  PlanUnits(engine);
  if (sinks_.size() < units_.size()) sinks_.resize(units_.size());
  const auto walkUnit = [&](int u) {
    const Unit& unit = units_[static_cast<std::size_t>(u)];
    Sink& sink = sinks_[static_cast<std::size_t>(u)];
    sink.Clear();
    const Affine identity;
    if (unit.part == Unit::Part::Whole) return Walk(*unit.object, identity, view, sink);
    const Affine world = Compose(identity, *unit.object);
    if (unit.part == Unit::Part::OwnComponents) return WalkComponents(*unit.object, world, view, sink);
    WalkChildren(*unit.object, world, unit.firstChild, unit.endChild, view, sink);
  };
  const int count = static_cast<int>(units_.size());
  if (units_.size() > 1 && engine.rootCount() < units_.size()) {
    if (!pool_) pool_ = std::make_unique<WorkerPool>();
    pool_->Run(count, walkUnit);
  } else {
    for (int u = 0; u < count; ++u) walkUnit(u);
  }

  // The units' keys in unit order are the keys of one walk in order.
  for (std::size_t u = 0; u < units_.size(); ++u) {
    Sink& sink = sinks_[u];
    packedFits_ = packedFits_ && sink.packedFits;
    stats_.culled += sink.stats.culled;
    stats_.skippedSubtrees += sink.stats.skippedSubtrees;
    for (Key k : sink.keys) {
      k.unit = static_cast<std::uint32_t>(u);
      keys_.push_back(k);
    }
  }

  SortKeys();
  stats_.drawn = keys_.size();
  list.items.reserve(list.items.size() + keys_.size());
  for (const Key& k : keys_) list.items.push_back(std::move(sinks_[k.unit].items[k.index]));
}

WorldDrawSystem::WorldDrawSystem() = default;
WorldDrawSystem::~WorldDrawSystem() = default;

}  // namespace fern
