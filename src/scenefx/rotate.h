#pragma once

#include "platform/base/math_types.h"
#include "platform/core/component.h"

namespace fivezones {

// Spins its object about its own axes at constant Euler rates on scaled time (a fan, a pickup).
class Rotate : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  void on_update() override;

  // Degrees per second about the object's x, y and z axes.
  engine::Vec3 _vector{0.0f};
};

}  // namespace fivezones
