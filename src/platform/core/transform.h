#pragma once

#include <cstdint>

#include "platform/base/math_types.h"

namespace engine {

class SceneObject;

enum class Space { world, self };

// Position, rotation and scale of a scene object, local to its parent and in the world. Left-handed,
// Y up, Z forward. World values are cached and recomputed after a change to this or any parent.
class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& object() const { return owner_; }
  Transform* parent() const;

  const Vec3& local_position() const { return local_position_; }
  const Quat& local_rotation() const { return local_rotation_; }
  const Vec3& local_scale() const { return local_scale_; }
  void set_local_position(const Vec3& p);
  void set_local_rotation(const Quat& r);
  void set_local_scale(const Vec3& s);
  Vec3 local_euler_angles() const { return euler_from_quat(local_rotation_); }
  void set_local_euler_angles(const Vec3& degrees) { set_local_rotation(quat_from_euler(degrees)); }

  const Vec3& position() const;
  const Quat& rotation() const;
  // The world scale as far as a scale vector can say it (exact without rotated, non-uniform parents).
  const Vec3& lossy_scale() const;
  void set_position(const Vec3& p);
  void set_rotation(const Quat& r);
  void set_position_and_rotation(const Vec3& p, const Quat& r);
  Vec3 euler_angles() const { return euler_from_quat(rotation()); }
  void set_euler_angles(const Vec3& degrees) { set_rotation(quat_from_euler(degrees)); }

  Vec3 forward() const { return rotation() * vec3_forward; }
  Vec3 right() const { return rotation() * vec3_right; }
  Vec3 up() const { return rotation() * vec3_up; }
  // Turns so that forward points along `direction` (world), up kept towards world up.
  void set_forward(const Vec3& direction) { set_rotation(quat_look_rotation(direction, vec3_up)); }

  // Turns so that forward points at `target` (world), with up as close to `up` as it can be.
  void look_at(const Vec3& target, const Vec3& up = vec3_up);
  // Rotates by Euler angles in degrees, about the object's own axes or the world's.
  void rotate(const Vec3& euler_degrees, Space space = Space::self);
  void rotate(const Vec3& axis, float degrees, Space space = Space::self);
  // Turns about a world axis through a world point, moving the position with it.
  void rotate_around(const Vec3& point, const Vec3& axis, float degrees);
  void translate(const Vec3& delta, Space space = Space::self);

  Vec3 transform_point(const Vec3& local) const;
  Vec3 inverse_transform_point(const Vec3& world) const;
  Vec3 transform_direction(const Vec3& local) const { return rotation() * local; }
  Vec3 inverse_transform_direction(const Vec3& world) const { return glm::inverse(rotation()) * world; }

  // Called when the parent changes or a parent moved: the world values are stale.
  void mark_dirty() const;
  // The world's transform-change count at the last change of this transform or, while it was not
  // already stale, of an ancestor. Equal stamps mean the world values have not changed since.
  std::uint64_t change_stamp() const { return change_stamp_; }

 private:
  void refresh() const;
  // The slow paths of the two above, for objects with children and stale parents.
  void mark_descendants_dirty() const;
  void refresh_stale_ancestors() const;

  SceneObject& owner_;
  Vec3 local_position_{0.0f};
  Quat local_rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  Vec3 local_scale_{1.0f};
  mutable Vec3 world_position_{0.0f};
  mutable Quat world_rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable Vec3 world_scale_{1.0f};
  mutable bool dirty_ = false;
  mutable std::uint64_t change_stamp_ = 0;
};

}  // namespace engine
