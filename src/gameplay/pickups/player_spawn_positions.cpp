/*
 * Publishes the scene's spawn list through the static Instance, on enabling and again on start, so
 * readers get the component that last ran either hook.
 */
#include "gameplay/pickups/player_spawn_positions.h"

#include "platform/core/fields.h"

namespace fivezones {

void PlayerSpawnPositions::describe(engine::Fields& fields) {
  fields.field("Positions", Positions);
}

void PlayerSpawnPositions::on_enable() {
  Instance = this;
}

void PlayerSpawnPositions::on_start() {
  Instance = this;
}

void PlayerSpawnPositions::ResetForTests() {
  Instance.reset();
}

}  // namespace fivezones
