#pragma once

#include "platform/physics/collider.h"

namespace engine {

// A ball around `center`; its radius grows with the largest axis of the object's scale.
class SphereCollider : public Collider {
 public:
  // Collider fields and "radius".
  void describe(Fields& fields) override;
  void on_create() override { check_dimension("radius", radius_); }

  // Metres, before the object's scale.
  float radius() const { return radius_; }
  void set_radius(float radius);

  ColliderShape world_shape() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
