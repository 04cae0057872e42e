#pragma once

#include "platform/core/component.h"

namespace fivezones {

// Swings the sun's light slowly across the sky: turns about its own x and y axes on scaled time.
class SunControl : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  void on_update() override;

  // Degrees per second, set within -10..10.
  // NOLINTNEXTLINE(readability-identifier-naming): the content field name
  float sunRotationSpeed_x = 0.0f;
  // NOLINTNEXTLINE(readability-identifier-naming): the content field name
  float sunRotationSpeed_y = 0.0f;
};

}  // namespace fivezones
