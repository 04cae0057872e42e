#include "gameplay/flow/game_health_decrease_trigger.h"

#include "gameplay/pickups/player_contact.h"
#include "model/game_model.h"
#include "platform/core/world.h"

namespace fivezones {

void GameHealthDecreaseTrigger::on_trigger_enter(engine::Collider& other) {
  Hurt(other);
}

void GameHealthDecreaseTrigger::on_trigger_stay(engine::Collider& other) {
  Hurt(other);
}

void GameHealthDecreaseTrigger::Hurt(const engine::Collider& other) {
  if (!IsPlayerContact(*this, other)) return;
  // Inside a physics callback the frame time is the fixed step.
  GameModel::DamagePlayer(world().time().delta());
}

}  // namespace fivezones
