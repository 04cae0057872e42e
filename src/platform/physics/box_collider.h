#pragma once

#include "platform/physics/collider.h"

namespace engine {

// A box around `center`, turned and scaled with its object.
class BoxCollider : public Collider {
 public:
  // Collider fields and "size".
  void describe(Fields& fields) override;
  void on_create() override { check_size(); }

  // Full size along the object's own axes, before its scale, metres.
  const Vec3& size() const { return size_; }
  void set_size(const Vec3& size);

  ColliderShape world_shape() const override;

 private:
  void check_size() const;

  Vec3 size_{1.0f};
};

}  // namespace engine
