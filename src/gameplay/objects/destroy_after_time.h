#pragma once

#include "gameplay/objects/self_destroy_timer.h"

namespace fivezones {

// Removes its object (with everything under it) once more than `TimerMax` seconds of scaled time
// have passed since its first frame.
class DestroyAfterTime : public SelfDestroyTimer {
 public:
  void describe(engine::Fields& fields) override;
  void on_update() override;

  float TimerMax = 5.0f;

 private:
  float timer = 0.0f;
};

}  // namespace fivezones
