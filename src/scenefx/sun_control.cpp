/*
 * Turns the object on each update by its x and y rates times the scaled frame time; the z angle
 * passed is zero.
 */
#include "scenefx/sun_control.h"

#include "platform/core/fields.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace fivezones {

void SunControl::describe(engine::Fields& fields) {
  fields.field("sunRotationSpeed_x", sunRotationSpeed_x);
  fields.field("sunRotationSpeed_y", sunRotationSpeed_y);
}

void SunControl::on_update() {
  const float t = world().time().delta();
  transform().rotate({sunRotationSpeed_x * t, sunRotationSpeed_y * t, 0.0f});
}

}  // namespace fivezones
