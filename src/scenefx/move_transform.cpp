/*
 * Shifts the object on each update by its per-second direction times the scaled frame time, in the
 * chosen space.
 */
#include "scenefx/move_transform.h"

#include "platform/core/fields.h"
#include "platform/core/world.h"

namespace fivezones {

void MoveTransform::describe(engine::Fields& fields) {
  fields.field("_direction", _direction);
  fields.field("_space", _space);
}

void MoveTransform::on_update() {
  transform().translate(_direction * world().time().delta(), _space);
}

}  // namespace fivezones
