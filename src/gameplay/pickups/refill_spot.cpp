/*
 * Switches a spot between idling and counting down by swapping the callable that on_update runs:
 * StartEmpty installs the countdown step, and Hold puts the idle one back.
 */
#include "gameplay/pickups/refill_spot.h"

#include "platform/base/random.h"
#include "platform/core/world.h"

namespace fivezones {

void RefillSpot::on_update() {
  updateStep();
}

void RefillSpot::StartEmpty() {
  timer = static_cast<float>(world().random().range(MinRefillSeconds, MaxRefillSeconds + 1));
  countingDown = true;
  updateStep = [this] { CountdownStep(); };
}

void RefillSpot::CountdownStep() {
  timer -= world().time().delta();
  // A Refill that left out Hold would be called again each frame, since the timer stays below 0.
  if (timer < 0.0f && MayRefill()) Refill();
}

void RefillSpot::Hold() {
  updateStep = [this] { IdleStep(); };
  countingDown = false;
}

}  // namespace fivezones
