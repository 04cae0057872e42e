/*
 * Reloads whichever scene is active when the player touches the volume, so it names no scene
 * itself.
 */
#include "gameplay/flow/game_restart_trigger.h"

#include "gameplay/pickups/player_contact.h"
#include "platform/core/world.h"

namespace fivezones {

void GameRestartTrigger::on_trigger_enter(engine::Collider& other) {
  if (!IsPlayerContact(*this, other)) return;
  world().load_scene(world().active_scene_name());
}

}  // namespace fivezones
