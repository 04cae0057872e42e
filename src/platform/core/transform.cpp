/*
 * Stores local position, rotation and scale as the truth and derives the world values from them on
 * demand. A local setter marks the transform and its descendants stale; a world getter refreshes
 * the stale ancestors from the top down, then itself. World setters convert through the parent and
 * end in the local setters, so every change passes through mark_dirty. A stale transform has only
 * stale descendants, and both walks rely on that to stop early.
 */
#include "platform/core/transform.h"

#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace engine {
namespace {

// A zero scale gives 0 on that axis instead of infinity or NaN: (4, 6, 5) by (2, 0, 1) is (2, 0,
// 5).
Vec3 safe_divide(const Vec3& v, const Vec3& s) {
  auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
  return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}

}  // namespace

Transform* Transform::parent() const {
  SceneObject* p = owner_.parent();
  return p ? &p->transform() : nullptr;
}

void Transform::set_local_position(const Vec3& p) {
  local_position_ = p;
  mark_dirty();
}

void Transform::set_local_rotation(const Quat& r) {
  local_rotation_ = glm::normalize(r);
  mark_dirty();
}

void Transform::set_local_scale(const Vec3& s) {
  local_scale_ = s;
  mark_dirty();
}

void Transform::mark_dirty() const {
  World& world = owner_.world();
  world.note_transform_change();
  // Stamped before the early return, so a further change to an already stale transform still
  // shows.
  change_stamp_ = world.transform_changes();
  if (dirty_) return;  // descendants were marked when this was, and none has looked since
  dirty_ = true;
  if (!owner_.children().empty()) mark_descendants_dirty();
}

void Transform::mark_descendants_dirty() const {
  // Preorder on the world's walk stack (hierarchies may be far deeper than the call stack), so the
  // stamps come out as a recursive walk would give them.
  World& world = owner_.world();
  std::vector<SceneObject*>& stack = world.walk_stack_;
  // Entries below base may belong to a walk already under way and must stay untouched.
  const std::size_t base = stack.size();
  stack.insert(stack.end(), owner_.children().rbegin(), owner_.children().rend());
  while (stack.size() > base) {
    const Transform& t = stack.back()->transform();
    stack.pop_back();
    world.note_transform_change();
    t.change_stamp_ = world.transform_changes();
    // Its descendants are stale already, so they are neither visited nor stamped again.
    if (t.dirty_) continue;
    t.dirty_ = true;
    stack.insert(stack.end(), t.owner_.children().rbegin(), t.owner_.children().rend());
  }
}

void Transform::refresh() const {
  if (!dirty_) return;
  const Transform* p = parent();
  // Without this, reading the parent below would recurse once per stale level.
  if (p && p->dirty_) refresh_stale_ancestors();
  dirty_ = false;
  if (!p) {
    world_position_ = local_position_;
    world_rotation_ = local_rotation_;
    world_scale_ = local_scale_;
    return;
  }
  world_rotation_ = glm::normalize(p->rotation() * local_rotation_);
  world_scale_ = p->lossy_scale() * local_scale_;
  // With an unrotated parent at x = 10 and scale 2, local x = 3 lands at 10 + 2 * 3 = 16.
  world_position_ = p->transform_point(local_position_);
}

void Transform::refresh_stale_ancestors() const {
  // From the top down, without recursion: each refresh then finds its parent up to date. A
  // transform marked dirty marks every descendant, so above the first clean ancestor all are clean.
  std::vector<SceneObject*>& stack = owner_.world().walk_stack_;
  const std::size_t base = stack.size();
  // Pushed from the nearest parent upwards, so the topmost stale ancestor is popped first.
  for (const Transform* t = parent(); t && t->dirty_; t = t->parent())
    stack.push_back(&t->owner_);
  while (stack.size() > base) {
    const Transform& t = stack.back()->transform();
    stack.pop_back();
    t.refresh();
  }
}

const Vec3& Transform::position() const {
  refresh();
  return world_position_;
}

const Quat& Transform::rotation() const {
  refresh();
  return world_rotation_;
}

const Vec3& Transform::lossy_scale() const {
  refresh();
  return world_scale_;
}

void Transform::set_position(const Vec3& p) {
  const Transform* parent_transform = parent();
  // On an axis where the parent's world scale is 0, the local value becomes 0 and p is not
  // reached.
  set_local_position(parent_transform ? parent_transform->inverse_transform_point(p) : p);
}

void Transform::set_rotation(const Quat& r) {
  const Transform* parent_transform = parent();
  // World rotation is parent times local, so the parent's part is undone on the left: a parent yaw
  // of 90 and a wanted yaw of 120 leave a local yaw of 30.
  set_local_rotation(parent_transform ? glm::inverse(parent_transform->rotation()) * r : r);
}

void Transform::set_position_and_rotation(const Vec3& p, const Quat& r) {
  set_position(p);
  set_rotation(r);
}

void Transform::look_at(const Vec3& target, const Vec3& up) {
  const Vec3 direction = target - position();
  if (glm::length(direction) < 1e-6f) return;
  set_rotation(quat_look_rotation(direction, up));
}

void Transform::rotate(const Vec3& euler_degrees, Space space) {
  const Quat delta = quat_from_euler(euler_degrees);
  // Multiplying on the right turns about the object's own axes, on the left about the world's.
  if (space == Space::self) {
    set_local_rotation(local_rotation_ * delta);
  } else {
    set_rotation(delta * rotation());
  }
}

void Transform::rotate(const Vec3& axis, float degrees, Space space) {
  if (glm::length(axis) < 1e-6f) return;
  const Quat delta = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  if (space == Space::self) {
    set_local_rotation(local_rotation_ * delta);
  } else {
    set_rotation(delta * rotation());
  }
}

void Transform::rotate_around(const Vec3& point, const Vec3& axis, float degrees) {
  if (glm::length(axis) < 1e-6f) return;
  const Quat delta = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
  // The offset from the point is what turns: half a turn about Y through x = 1 takes x = 3 to x =
  // -1.
  set_position(point + delta * (position() - point));
  set_rotation(delta * rotation());
}

void Transform::translate(const Vec3& delta, Space space) {
  // A self delta is rotated but not scaled, so its length is in world units.
  set_position(position() + (space == Space::self ? rotation() * delta : delta));
}

Vec3 Transform::transform_point(const Vec3& local) const {
  return position() + rotation() * (lossy_scale() * local);
}

Vec3 Transform::inverse_transform_point(const Vec3& world) const {
  // Undoes transform_point in reverse order: move, rotation, then scale.
  return safe_divide(glm::inverse(rotation()) * (world - position()), lossy_scale());
}

}  // namespace engine
