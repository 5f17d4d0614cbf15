/*
 * Tests points against a collider's shape, works out its sort key and ties its pointer system
 * registration to being enabled. World points are brought into the object's local space first, so
 * the shape tests deal with neither scale nor rotation. registeredWith_ guards against registering
 * twice.
 */
#include "common/engine/collider.h"

#include <cmath>

#include "common/engine/engine.h"
#include "common/engine/pointer_system.h"
#include "common/engine/scene_object.h"
#include "common/engine/sorting_layer.h"
#include "common/engine/sprite_renderer.h"

namespace fern {
namespace {
std::uint64_t NextSerial() {
  static std::uint64_t next = 0;
  return ++next;
}
}  // namespace

Collider2D::Collider2D() : serial_(NextSerial()) {}

// The copy takes a fresh serial, so on equal sort keys it lies in front of its source, and it
// starts unregistered.
Collider2D::Collider2D(const Collider2D& other)
    : ComponentOf<Collider2D>(other),
      shape(other.shape),
      size(other.size),
      radius(other.radius),
      offset(other.offset),
      sortingOrder(other.sortingOrder),
      layerName_(other.layerName_),
      serial_(NextSerial()) {}

Collider2D::~Collider2D() {
  if (registeredWith_) registeredWith_->Unregister(*this);
}

void Collider2D::OnEnable() {
  if (registeredWith_) return;
  if (auto* system = engine().FindSystem<PointerSystem>()) system->Register(*this);
}

void Collider2D::OnDisable() {
  if (registeredWith_) registeredWith_->Unregister(*this);
}

bool Collider2D::ContainsLocalPoint(Vec2 local) const {
  const Vec2 p = local - offset;
  switch (shape) {
    case ColliderShape::Box:
      return std::abs(p.x) <= size.x * 0.5f && std::abs(p.y) <= size.y * 0.5f;
    case ColliderShape::Circle:
      return p.x * p.x + p.y * p.y <= radius * radius;
    case ColliderShape::Hexagon: {
      // Pointy top: vertical sides at +-r*sqrt(3)/2, slanted edges meeting at (0, +-r).
      constexpr float kSqrt3 = 1.7320508f;
      // Symmetry leaves one quadrant to test. With radius 1 the side stands at x = 0.866, where
      // the slanted edge has come down to y = 1 - 0.866 / 1.732 = 0.5.
      const float ax = std::abs(p.x), ay = std::abs(p.y);
      return ax <= radius * kSqrt3 * 0.5f && ay <= radius - ax / kSqrt3;
    }
  }
  return false;
}

bool Collider2D::ContainsWorldPoint(Vec3 world) const {
  const SceneObject& o = object();
  const Vec3 scale = o.lossyScale();
  if (scale.x == 0 || scale.y == 0) return false;  // a flattened object covers nothing
  // On the object's own plane, the caller's depth cannot shift the local x and y.
  world.z = o.position().z;
  const Vec3 local = o.InverseTransformPoint(world);
  return ContainsLocalPoint(local.xy());
}

// An upper bound that ignores the offset's direction: offset (3, 0) with a 6 by 8 box gives 3 + 5
// = 8, while the farthest corner (6, 4) is about 7.2 away.
float Collider2D::LocalReach() const {
  const float centre = std::hypot(offset.x, offset.y);
  switch (shape) {
    case ColliderShape::Box:
      return centre + 0.5f * std::hypot(size.x, size.y);
    case ColliderShape::Circle:
    case ColliderShape::Hexagon:
      return centre + std::fabs(radius);
  }
  return centre;
}

int Collider2D::effectiveLayerRank() const {
  if (auto* sr = object().GetComponent<SpriteRenderer>()) return sr->sortingLayerRank();
  return SortingLayerRank(layerName_.str());  // looked up now: the game may name its layers later
}

int Collider2D::effectiveSortingOrder() const {
  if (auto* sr = object().GetComponent<SpriteRenderer>()) return sr->sortingOrder;
  return sortingOrder;
}

}  // namespace fern
