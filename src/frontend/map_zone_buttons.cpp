/*
 * Lists a zone view's buttons for the field description under one name.
 */
#include "frontend/map_zone_buttons.h"

#include "platform/core/fields.h"

namespace fivezones {

void MapZoneButtons::describe(engine::Fields& fields) {
  fields.field("_locationButtons", _locationButtons);
}

}  // namespace fivezones
