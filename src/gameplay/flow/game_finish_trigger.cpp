/*
 * Passes the player's contact on as a GameModel event; entering again after the win changes
 * nothing, since SetGameWin returns early once won.
 */
#include "gameplay/flow/game_finish_trigger.h"

#include "gameplay/pickups/player_contact.h"
#include "model/game_model.h"
#include "platform/base/log.h"
#include "platform/core/scene_object.h"

namespace fivezones {

void GameFinishTrigger::on_trigger_enter(engine::Collider& other) {
  if (!IsPlayerContact(*this, other)) return;
  engine::log::info("GameFinishTrigger on '{}': the player reached the finish", object().path());
  GameModel::RaiseFinishReached();
}

}  // namespace fivezones
