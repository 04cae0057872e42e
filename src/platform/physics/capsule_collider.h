#pragma once

#include "platform/physics/collider.h"

namespace engine {

// A capsule along the object's own Y axis: a cylinder closed by two half balls. The object's Y scale
// stretches its height, the larger of its X and Z scales its radius.
class CapsuleCollider : public Collider {
 public:
  // Collider fields, "radius" and "height".
  void describe(Fields& fields) override;
  void on_create() override;

  // Metres, before the object's scale.
  float radius() const { return radius_; }
  void set_radius(float radius);
  // Total height, caps included, metres before the object's scale; never less than the diameter.
  float height() const { return height_; }
  void set_height(float height);

  ColliderShape world_shape() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
};

}  // namespace engine
