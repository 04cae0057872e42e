/*
 * Checks a box's size on creation and works out its world-space shape afresh from the transform on
 * each call, with set_size() reporting changes through geometry_changed().
 */
#include "platform/physics/box_collider.h"

#include "platform/core/fields.h"
#include "platform/core/transform.h"

namespace engine {

void BoxCollider::describe(Fields& fields) {
  Collider::describe(fields);
  fields.field("size", size_);
}

void BoxCollider::set_size(const Vec3& size) {
  size_ = size;
  geometry_changed();
}

void BoxCollider::check_size() const {
  check_dimension("size.x", size_.x);
  check_dimension("size.y", size_.y);
  check_dimension("size.z", size_.z);
}

ColliderShape BoxCollider::world_shape() const {
  const Transform& t = transform();
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::box;
  shape.center = t.transform_point(center());
  shape.rotation = t.rotation();
  // Half extents stay non-negative even under a mirroring scale: size 2 at scale -3 gives 3.
  shape.half_extents = glm::abs(size_ * t.lossy_scale()) * 0.5f;
  return shape;
}

}  // namespace engine
