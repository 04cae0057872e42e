/*
 * Counts down a randomly drawn time; Run lowers it without looking at counting_, so the caller
 * decides when to tick.
 */
#include "gameplay/pickups/refill_countdown.h"

#include "platform/base/random.h"

namespace fivezones {

void RefillCountdown::Start(engine::Random& random) {
  // The + 1 makes 49 reachable, as the integer range leaves out its upper end.
  timer_ = static_cast<float>(random.range(MinSeconds, MaxSeconds + 1));
  counting_ = true;
}

bool RefillCountdown::Run(float seconds) {
  timer_ -= seconds;
  return timer_ < 0.0f;
}

}  // namespace fivezones
