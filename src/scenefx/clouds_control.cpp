/*
 * Shifts the object each update by speed times frame time; the step has no part along its own y
 * axis, whatever its rotation.
 */
#include "scenefx/clouds_control.h"

#include "platform/core/fields.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace fivezones {

void CloudsControl::describe(engine::Fields& fields) {
  fields.field("cloudsMoveSpeed_x", cloudsMoveSpeed_x);
  fields.field("cloudsMoveSpeed_z", cloudsMoveSpeed_z);
}

void CloudsControl::on_update() {
  const float t = world().time().delta();
  transform().translate({cloudsMoveSpeed_x * t, 0.0f, cloudsMoveSpeed_z * t});
}

}  // namespace fivezones
