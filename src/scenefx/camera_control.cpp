/*
 * Moves the transform each update by speed times frame time, so the pace does not depend on the
 * frame rate: 2 units per second over 0.5 seconds gives 1 unit.
 */
#include "scenefx/camera_control.h"

#include "platform/core/fields.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace fivezones {

void CameraControl::describe(engine::Fields& fields) {
  fields.field("cameraMoveSpeed_x", cameraMoveSpeed_x);
  fields.field("cameraMoveSpeed_y", cameraMoveSpeed_y);
  fields.field("cameraMoveSpeed_z", cameraMoveSpeed_z);
}

void CameraControl::on_update() {
  const float t = world().time().delta();
  transform().translate(engine::Vec3{cameraMoveSpeed_x, cameraMoveSpeed_y, cameraMoveSpeed_z} * t);
}

}  // namespace fivezones
