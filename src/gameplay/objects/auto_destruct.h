#pragma once

#include "gameplay/objects/self_destroy_timer.h"

namespace fivezones {

// Like DestroyAfterTime, with its own field and default: removes its object once more than
// `_timerMax` seconds of scaled time have passed since its first frame.
class AutoDestruct : public SelfDestroyTimer {
 public:
  void describe(engine::Fields& fields) override;
  void on_update() override;

  float _timerMax = 1.0f;

 private:
  float _timer = 0.0f;
};

}  // namespace fivezones
