/*
 * Turns the object on each update by its per-axis rates times the scaled frame time.
 */
#include "scenefx/rotate.h"

#include "platform/core/fields.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace fivezones {

void Rotate::describe(engine::Fields& fields) {
  fields.field("_vector", _vector);
}

void Rotate::on_update() {
  transform().rotate(_vector * world().time().delta());
}

}  // namespace fivezones
