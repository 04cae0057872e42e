#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/math_types.h"
#include "platform/core/component.h"
#include "platform/physics/collider_shape.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
struct ColliderRecord;

// The base of every collision shape. A collider is static unless its object or a parent carries an
// enabled Rigidbody or CharacterBody; static and kinematic colliders follow their transform at each
// physics step and before each query (those a character body carries, at its moves). A disabled
// collider, or one on an inactive object, is not in the physics world at all. A trigger blocks nothing: it
// reports what overlaps it (on_trigger_enter once, then on_trigger_stay at every later physics step of the
// overlap).
class Collider : public Component {
 public:
  ~Collider() override;

  void on_enable() override;
  void on_disable() override;
  // "center", "is_trigger".
  void describe(Fields& fields) override;

  // Offset of the shape from the object's origin, in the object's own axes and scale.
  const Vec3& center() const { return center_; }
  void set_center(const Vec3& center);
  bool is_trigger() const { return is_trigger_; }
  void set_trigger(bool trigger);

  // The enabled Rigidbody or CharacterBody on this object or the nearest parent, or null.
  Component* body_owner() const;
  bool is_static() const { return body_owner() == nullptr; }
  // The Rigidbody that carries this collider, or null.
  Rigidbody* attached_rigidbody() const;
  // Names this collider's current stay in the physics world (0 while it is not in it); a new one is
  // given each time it is added.
  std::uint32_t physics_id() const { return physics_id_; }

  // The shape where the transform puts it now, in world space.
  virtual ColliderShape world_shape() const = 0;
  Bounds world_bounds() const { return world_shape().bounds(); }
  // World-space triangles of the shape, for building navigation data (see ColliderShape).
  void append_triangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
    world_shape().append_triangles(vertices, indices);
  }

 protected:
  // Lists "center" alone, for subclasses that have no trigger flag.
  void describe_center(Fields& fields);
  // Subclasses call this after a change to their dimensions.
  void geometry_changed();
  // The physics world while the collider is in it, else null.
  PhysicsWorld* active_physics() const { return record_ ? physics_ : nullptr; }
  // Reports a negative dimension from content (it is used as its size).
  void check_dimension(const char* field, float value) const;

 private:
  friend class PhysicsWorld;

  PhysicsWorld* physics_ = nullptr;
  // Set while the collider is in the physics world.
  ColliderRecord* record_ = nullptr;
  std::uint32_t physics_id_ = 0;
  Vec3 center_{0.0f};
  bool is_trigger_ = false;
};

}  // namespace engine
