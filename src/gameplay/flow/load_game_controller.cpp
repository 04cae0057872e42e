/*
 * Looks once, at its start, for a play controller and switches scenes only when it finds none.
 */
#include "gameplay/flow/load_game_controller.h"

#include "model/game_model.h"
#include "platform/base/log.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"

namespace fivezones {

void LoadGameController::describe(engine::Fields& fields) {
  fields.field("_levelIndex", _levelIndex);
}

void LoadGameController::on_start() {
  if (world().find_object("GameController") != nullptr) return;
  engine::log::info("LoadGameController on '{}': no play controller; loading \"Survival\"", object().path());
  // Set before the load, so that "Survival" starts with this level number already in place.
  GameModel::LevelIndex = _levelIndex;
  world().load_scene("Survival");
}

}  // namespace fivezones
