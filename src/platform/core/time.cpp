#include "platform/core/time.h"

#include <algorithm>

namespace engine {

int Time::begin_frame(float unscaled) {
  unscaled = std::max(unscaled, 0.0f);
  ++frame_count_;
  unscaled_delta_ = unscaled;
  delta_ = unscaled * time_scale_;
  unscaled_time_ += unscaled;
  time_ += delta_;

  physics_accumulator_ += delta_;
  // A tiny tolerance keeps 0.02 s frames from losing a step to rounding.
  const double step = fixed_delta_;
  int steps = static_cast<int>((physics_accumulator_ + 1e-9) / step);
  if (steps > max_physics_steps_) {
    steps = max_physics_steps_;
    physics_accumulator_ = 0.0;
  } else {
    physics_accumulator_ = std::max(0.0, physics_accumulator_ - steps * step);
  }
  return steps;
}

}  // namespace engine
