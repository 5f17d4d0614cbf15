#pragma once
// WorldDrawSystem: puts the world into the frame's draw list: every SpriteRenderer, TextMesh and
// live particle of a ParticleSystem whose object is active in the hierarchy (and not destroyed)
// and whose component is enabled. Install it before the UI system, so the world comes first in
// the list.
//
// Order: by sorting layer rank, then sorting order, then the order met in a depth-first walk of
// the roots (an object, its components in order, then its children), so equal keys keep the
// scene's order from frame to frame.
//
// Placement: the object's full world transform (position, the three rotations, scale) is composed
// along the walk; the picture's box is the catalog size times the world scale, rotated by the
// world z turn, with its pivot on the object's position. A mirroring transform (a negative scale,
// a half turn about y) draws the picture flipped; a turn about x (the tilted figures) shortens it.
//
// Culling: items whose box lies wholly outside the camera's view, widened by `cullMargin` world
// units, are left out; so is the whole subtree of an object with a draw reach
// (SceneObject::SetDrawReach) whose position lies farther than that reach outside the view.
//
// Threads: a root with a great many children (the world object over its cells) is walked in runs
// of children on a few worker threads; the walk only reads the scene, and the runs' items are
// joined in walk order, so the list is the one a single walk gives.
//
// Speed: the walk finds its components by exact type (a type-id comparison, no dynamic_cast), so a
// class derived from SpriteRenderer, TextMesh or ParticleSystem is not drawn by this system; the
// components are final in practice (Instantiate copies them by their own type). The working
// buffers are kept from frame to frame, so a steady scene allocates nothing.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/engine/draw_list.h"
#include "common/engine/engine_system.h"

namespace fern {

class SceneObject;
class SpriteCatalog;
class WorkerPool;

class WorldDrawSystem : public EngineSystem {
 public:
  float cullMargin = 1;

  void AppendDrawItems(const Engine& engine, DrawList& list) const override;

  // What the last frame did (for tests and the frame statistics).
  struct Stats {
    std::size_t drawn = 0;
    std::size_t culled = 0;           // items outside the view
    std::size_t skippedSubtrees = 0;  // objects whose draw reach lies outside the view, unwalked
  };
  Stats lastStats() const { return stats_; }

 WorldDrawSystem();
  ~WorldDrawSystem() override;

 private:
  struct Affine;  // world_draw_system.cpp
  struct View;
  struct Sink;
  struct Unit;
  // A root with at least this many children is split into runs of this many.
  static constexpr std::size_t kSplitChildren = 512, kChildrenPerUnit = 256;

  static Affine Compose(const Affine& parent, const SceneObject& object);
  static void Walk(const SceneObject& object, const Affine& parent, const View& view, Sink& sink);
  static void WalkComponents(const SceneObject& object, const Affine& world, const View& view, Sink& sink);
  static void WalkChildren(const SceneObject& object, const Affine& world, std::size_t first, std::size_t end,
                           const View& view, Sink& sink);
  static void Add(const DrawItem& item, const View& view, float radius, Sink& sink);
  void PlanUnits(const Engine& engine) const;

  // Layer rank and order packed into one number (when they fit, as they always do in practice),
  // so the sort is a stable radix sort over items that arrive in walk order.
  struct Key {
    std::uint32_t packed;
    std::uint32_t unit;   // the walk unit whose sink holds the item
    std::uint32_t index;  // into that sink's items, which are in walk order
  };
  void SortKeys() const;
  mutable std::vector<Unit> units_;
  mutable std::vector<Sink> sinks_;  // one per unit, kept from frame to frame
  mutable std::unique_ptr<WorkerPool> pool_;
  mutable std::vector<Key> keys_, spareKeys_;
  mutable bool packedFits_ = true;
  mutable Stats stats_;
};

}  // namespace fern
