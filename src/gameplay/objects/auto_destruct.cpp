/*
 * Passes its private count and the described limit `_timerMax` to the shared Advance every frame.
 */
#include "gameplay/objects/auto_destruct.h"

#include "platform/core/fields.h"

namespace fivezones {

void AutoDestruct::describe(engine::Fields& fields) {
  fields.field("_timerMax", _timerMax);
}

void AutoDestruct::on_update() {
  Advance(_timer, _timerMax);
}

}  // namespace fivezones
