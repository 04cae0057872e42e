#pragma once

#include "platform/core/component.h"

namespace fivezones {

// Turns its object steadily about its own vertical axis, from a random start angle, so that whatever
// hangs under it (a flock) circles.
class SwarmCenter : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  void on_start() override;
  void on_update() override;

  // Degrees per second.
  float speed = 0.0f;
};

}  // namespace fivezones
