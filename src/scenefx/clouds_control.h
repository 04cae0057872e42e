#pragma once

#include "platform/core/component.h"

namespace fivezones {

// Drifts a cloud layer over the ground plane along its own x and z axes on scaled time.
class CloudsControl : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  void on_update() override;

  // Units per second, set within -10..10.
  // NOLINTNEXTLINE(readability-identifier-naming): the content field name
  float cloudsMoveSpeed_x = 0.0f;
  // NOLINTNEXTLINE(readability-identifier-naming): the content field name
  float cloudsMoveSpeed_z = 0.0f;
};

}  // namespace fivezones
