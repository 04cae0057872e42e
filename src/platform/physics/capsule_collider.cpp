/*
 * Checks a capsule's dimensions on creation and derives its world-space shape from them and the
 * transform at each call; the setters report changes through geometry_changed().
 */
#include "platform/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/fields.h"
#include "platform/core/transform.h"

namespace engine {

void CapsuleCollider::describe(Fields& fields) {
  Collider::describe(fields);
  fields.field("radius", radius_);
  fields.field("height", height_);
}

void CapsuleCollider::on_create() {
  check_dimension("radius", radius_);
  check_dimension("height", height_);
}

void CapsuleCollider::set_radius(float radius) {
  radius_ = radius;
  geometry_changed();
}

void CapsuleCollider::set_height(float height) {
  height_ = height;
  geometry_changed();
}

ColliderShape CapsuleCollider::world_shape() const {
  const Transform& t = transform();
  const Vec3 s = glm::abs(t.lossy_scale());
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::capsule;
  shape.center = t.transform_point(center());
  shape.rotation = t.rotation();
  shape.radius = std::abs(radius_) * std::max(s.x, s.z);
  // Covers the straight part alone, without the caps: at scale 1, height 2 and radius 0.5 give
  // 0.5. A height below the diameter clamps to 0, leaving a ball.
  shape.half_height = std::max(std::abs(height_) * s.y * 0.5f - shape.radius, 0.0f);
  return shape;
}

}  // namespace engine
