#pragma once
// Collider2D: the area of a world object that takes the pointer (map cells, a building's extra
// click area). The pointer system (pointer_system.h) finds the front-most enabled collider of an
// active object under the pointer and calls the pointer hooks of every component of its object.
//
// The shape is centred on the object's position plus `offset`; `size`, `radius` and `offset` are in
// the object's local units, so the object's world scale (and z rotation) applies to them.
//   Box      `size` wide and high
//   Circle   `radius` from the centre
//   Hexagon  pointy-top hexagon, `radius` from the centre to a corner (corners straight up and down)
//
// Front-most: the highest sorting layer rank, then the highest sorting order. Both come from a
// SpriteRenderer on the same object when there is one, else from this collider's own fields. Equal
// keys: the collider created later is in front (scenes create their objects in drawing order).
#include <cstdint>
#include <string>

#include "common/engine/component.h"
#include "common/engine/interned_name.h"
#include "common/engine/math.h"
#include "common/engine/sorting_layer.h"

namespace fern {

class PointerSystem;

enum class ColliderShape { Box, Circle, Hexagon };

class Collider2D : public ComponentOf<Collider2D> {
 public:
  ColliderShape shape = ColliderShape::Box;
  Vec2 size{1, 1};
  float radius = 0.5f;
  Vec2 offset{};
  // Used when the object has no SpriteRenderer.
  int sortingOrder = 0;
  void SetSortingLayerName(std::string_view name) { layerName_ = InternedName(name); }
  const std::string& sortingLayerName() const { return layerName_.str(); }

  Collider2D();
  Collider2D(const Collider2D& other);
  ~Collider2D() override;

  // Whether `world` (x, y; z ignored) lies inside the shape as the object stands now.
  bool ContainsWorldPoint(Vec3 world) const;
  // Whether `local` (in the object's own units) lies inside the shape.
  bool ContainsLocalPoint(Vec2 local) const;
  // How far the farthest point of the shape lies from the object's origin, in its own units.
  float LocalReach() const;
  // The sort key as described above.
  int effectiveLayerRank() const;
  int effectiveSortingOrder() const;
  std::uint64_t creationSerial() const { return serial_; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PointerSystem;
  InternedName layerName_ = DefaultSortingLayerName();
  std::uint64_t serial_;
  PointerSystem* registeredWith_ = nullptr;
};

}  // namespace fern
