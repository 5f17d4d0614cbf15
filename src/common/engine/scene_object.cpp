/*
 * Keeps one node of a scene tree: its place, turn and scale relative to its parent, its own active
 * flag, and the components and children it owns. World values are not stored; each call works them
 * out along the parent links, so moving a parent moves its descendants with no update pass. The
 * engine owns the roots and is told when objects appear, go, move in the tree or change their
 * effective active state.
 */
#include "common/engine/scene_object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/engine/engine.h"

namespace fern {
namespace {

// Rotation by Euler degrees, applied about z, then x, then y (the order the scenes are authored
// in). Drawing uses only z, but a half turn about y mirrors a figure's parts, so points compose
// with the full rotation.
struct Rotation {
  float m[3][3];
  static Rotation FromEuler(Vec3 deg) {
    constexpr float k = std::numbers::pi_v<float> / 180.f;
    const float cx = std::cos(deg.x * k), sx = std::sin(deg.x * k);
    const float cy = std::cos(deg.y * k), sy = std::sin(deg.y * k);
    const float cz = std::cos(deg.z * k), sz = std::sin(deg.z * k);
    // Ry * Rx * Rz
    Rotation r;
    r.m[0][0] = cy * cz + sy * sx * sz;
    r.m[0][1] = -cy * sz + sy * sx * cz;
    r.m[0][2] = sy * cx;
    r.m[1][0] = cx * sz;
    r.m[1][1] = cx * cz;
    r.m[1][2] = -sx;
    r.m[2][0] = -sy * cz + cy * sx * sz;
    r.m[2][1] = sy * sz + cy * sx * cz;
    r.m[2][2] = cy * cx;
    return r;
  }
  Vec3 Apply(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z, m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z,
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z};
  }
  // A rotation's inverse is its transpose, so undoing one needs no division and cannot fail.
  Vec3 ApplyInverse(Vec3 p) const {  // the transpose
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z, m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z,
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z};
  }
};

bool IsZero(Vec3 v) { return v.x == 0 && v.y == 0 && v.z == 0; }
// An axis scaled to 0 has no inverse; it gives 0 here instead of an infinity or NaN that would
// spread through later positions.
float SafeDivide(float a, float b) { return b == 0 ? 0 : a / b; }

}  // namespace

SceneObject::SceneObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {
  engine.RegisterObject(*this);
}

SceneObject::SceneObject(Engine& engine, const SceneObject& source, TreeBlock* block)
    : engine_(&engine),
      name_(source.name_),
      tag_(source.tag_),
      activeSelf_(source.activeSelf_),
      localPosition_(source.localPosition_),
      localEuler_(source.localEuler_),
      localScale_(source.localScale_),
      drawReach_(source.drawReach_),
      block_(block) {
  engine.RegisterObject(*this);
}

// The object leaves the engine's register last, so it is still registered while the destructors of
// its components and children run.
SceneObject::~SceneObject() {
  // Components before children, each in reverse order of creation.
  while (!components_.empty()) components_.pop_back();
  while (!children_.empty()) children_.pop_back();
  engine_->UnregisterObject(*this);
}

void SceneObject::SetTag(std::string_view tag) {
  tag_ = InternedName(tag);
  engine_->NoteTag(*this);
}

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

// Under an inactive ancestor only the flag changes: the effective state is false before and after,
// so the tree is not woken.
void SceneObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  const bool before = activeInHierarchy();
  activeSelf_ = value;
  if (activeInHierarchy() != before) engine_->AwakeTree(*this);
}

// ---- transform

Vec3 SceneObject::TransformPoint(Vec3 local) const {
  // Scale, then rotation, then offset, then the parent's own transform. With scale 2, a z turn of
  // 90 and position (10, 0, 0), local (1, 0, 0) becomes (2, 0, 0), (0, 2, 0), then (10, 2, 0).
  Vec3 p{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
  if (!IsZero(localEuler_)) p = Rotation::FromEuler(localEuler_).Apply(p);
  p += localPosition_;
  return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in the opposite order, outermost ancestor first.
Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
  Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  p -= localPosition_;
  if (!IsZero(localEuler_)) p = Rotation::FromEuler(localEuler_).ApplyInverse(p);
  return {SafeDivide(p.x, localScale_.x), SafeDivide(p.y, localScale_.y), SafeDivide(p.z, localScale_.z)};
}

Vec3 SceneObject::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void SceneObject::SetPosition(Vec3 world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

// The plain sum of z angles, not wrapped: 270 under 180 gives 450.
float SceneObject::worldRotationZ() const {
  float z = 0;
  for (const SceneObject* o = this; o; o = o->parent_) z += o->localEuler_.z;
  return z;
}

Vec3 SceneObject::lossyScale() const {
  Vec3 s = localScale_;
  for (const SceneObject* o = parent_; o; o = o->parent_)
    s = {s.x * o->localScale_.x, s.y * o->localScale_.y, s.z * o->localScale_.z};
  return s;
}

// ---- hierarchy

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
  for (const SceneObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // under itself or its own descendant: refused
  // Taken before the move, since all four are worked out through the old parent chain.
  const Vec3 world = position();
  const float rotation = worldRotationZ();
  const Vec3 scale = lossyScale();
  const bool wasActive = activeInHierarchy();
  engine_->PlaceUnder(engine_->TakeOut(*this), parent);
  if (keepWorldPosition) {
    SetPosition(world);
    // The parent's share is taken out: a world angle of 90 under a parent at 30 is stored as 60,
    // and a world scale of 2 under a parent scale of 4 as 0.5.
    localEuler_.z = rotation - (parent_ ? parent_->worldRotationZ() : 0.f);
    const Vec3 ps = parent_ ? parent_->lossyScale() : Vec3::One();
    localScale_ = {SafeDivide(scale.x, ps.x), SafeDivide(scale.y, ps.y), SafeDivide(scale.z, ps.z)};
  }
  if (activeInHierarchy() != wasActive) engine_->AwakeTree(*this);
}

std::size_t SceneObject::siblingIndex() const {
  if (parent_) {
    for (std::size_t i = 0; i < parent_->children_.size(); ++i)
      if (parent_->children_[i].get() == this) return i;
    return 0;
  }
  for (std::size_t i = 0; i < engine_->roots_.size(); ++i)
    if (engine_->roots_[i].get() == this) return i;
  return 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
  auto& list = parent_ ? parent_->children_ : engine_->roots_;
  const std::size_t from = siblingIndex();
  // The list must hold this object: with an empty one, size() - 1 would wrap round.
  index = std::min(index, list.size() - 1);
  if (from == index) return;
  ++engine_->hierarchyChanges_;
  // The index is the final place, counted after removal: in A B C D, moving A to 2 leaves B C D,
  // then gives B C A D.
  auto owned = std::move(list[from]);
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned), parent_ ? parent_->block_ : nullptr);
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
  for (auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

void SceneObject::Attach(ComponentPtr component) {
  // The reference is taken first because the pointer is moved into the list before the component
  // is registered.
  Component& c = *component;
  c.object_ = this;
  ++engine_->treeEdits_;
  components_.push_back(std::move(component), block_);
  engine_->RegisterComponent(c);
  if (engine_->building_ == 0) engine_->RefreshComponent(c);  // a tree being copied wakes as a whole
}

}  // namespace fern
