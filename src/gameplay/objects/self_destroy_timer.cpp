/*
 * Counts time in a variable the subclass owns, passed by reference so the sum lasts between
 * frames.
 */
#include "gameplay/objects/self_destroy_timer.h"

#include "platform/core/world.h"

namespace fivezones {

void SelfDestroyTimer::Advance(float& elapsed, float maximum) {
  elapsed += world().time().delta();
  if (elapsed > maximum) world().destroy(&object());
}

}  // namespace fivezones
