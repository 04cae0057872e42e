/*
 * Hands its own counter and `TimerMax` to the base class's Advance, which does the counting and
 * removal.
 */
#include "gameplay/objects/destroy_after_time.h"

#include "platform/core/fields.h"

namespace fivezones {

void DestroyAfterTime::describe(engine::Fields& fields) {
  fields.field("TimerMax", TimerMax);
}

void DestroyAfterTime::on_update() {
  Advance(timer, TimerMax);
}

}  // namespace fivezones
