#pragma once

#include "platform/base/math_types.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"

namespace engine {
class Random;
class Rigidbody;
}  // namespace engine

namespace fivezones {

// Gives a rigid body one random push when it starts, in the body's own axes and as a force (not an
// impulse): sideways and up or down by a whole -F to F - 1 each, and always backwards by a whole F to
// 2F - 1, with F = `_force`. F of 0 or below pushes with (0, 0, 0).
class AddRandomForce : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  void on_start() override;

  // The push for a force scale F, drawn from `random`.
  static engine::Vec3 DrawForce(int force, engine::Random& random);

  // The rigid body to push.
  engine::Ref<engine::Rigidbody> _rigidbody;
  // The force scale F.
  int _force = 0;
};

}  // namespace fivezones
