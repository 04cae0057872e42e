/*
 * Publishes the scene's waypoint list through the static Instance on start, so a list that starts
 * later replaces an earlier one.
 */
#include "gameplay/pickups/waypoints_list.h"

#include "platform/core/fields.h"

namespace fivezones {

void WaypointsList::describe(engine::Fields& fields) {
  fields.field("Waypoints", Waypoints);
}

void WaypointsList::on_start() {
  Instance = this;
}

void WaypointsList::ResetForTests() {
  Instance.reset();
}

}  // namespace fivezones
