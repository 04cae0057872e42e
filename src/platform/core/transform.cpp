#include "platform/core/transform.h"

#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace engine {
namespace {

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
  change_stamp_ = world.transform_changes();
  if (dirty_) return;  // children were marked when this was, and none has looked since
  dirty_ = true;
  for (SceneObject* child : owner_.children())
    child->transform().mark_dirty();
}

void Transform::refresh() const {
  if (!dirty_) return;
  dirty_ = false;
  const Transform* p = parent();
  if (!p) {
    world_position_ = local_position_;
    world_rotation_ = local_rotation_;
    world_scale_ = local_scale_;
    return;
  }
  world_rotation_ = glm::normalize(p->rotation() * local_rotation_);
  world_scale_ = p->lossy_scale() * local_scale_;
  world_position_ = p->transform_point(local_position_);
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
  set_local_position(parent_transform ? parent_transform->inverse_transform_point(p) : p);
}

void Transform::set_rotation(const Quat& r) {
  const Transform* parent_transform = parent();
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
  set_position(point + delta * (position() - point));
  set_rotation(delta * rotation());
}

void Transform::translate(const Vec3& delta, Space space) {
  set_position(position() + (space == Space::self ? rotation() * delta : delta));
}

Vec3 Transform::transform_point(const Vec3& local) const {
  return position() + rotation() * (lossy_scale() * local);
}

Vec3 Transform::inverse_transform_point(const Vec3& world) const {
  return safe_divide(glm::inverse(rotation()) * (world - position()), lossy_scale());
}

}  // namespace engine
