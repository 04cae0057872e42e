/*
 * Builds a ball's world-space shape from its unscaled radius and its object's transform at each
 * call.
 */
#include "platform/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/fields.h"
#include "platform/core/transform.h"

namespace engine {

void SphereCollider::describe(Fields& fields) {
  Collider::describe(fields);
  fields.field("radius", radius_);
}

void SphereCollider::set_radius(float radius) {
  radius_ = radius;
  geometry_changed();
}

ColliderShape SphereCollider::world_shape() const {
  const Transform& t = transform();
  const Vec3 s = glm::abs(t.lossy_scale());
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::sphere;
  shape.center = t.transform_point(center());
  shape.rotation = t.rotation();
  // A ball cannot stretch, so the largest axis decides: radius 0.5 under scale (1, -3, 2) gives
  // 1.5.
  shape.radius = std::abs(radius_) * std::max({s.x, s.y, s.z});
  return shape;
}

}  // namespace engine
