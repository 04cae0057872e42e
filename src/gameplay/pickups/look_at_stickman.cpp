/*
 * Stores the player's object at start, then each frame turns towards it and reduces the rotation
 * to yaw.
 */
#include "gameplay/pickups/look_at_stickman.h"

#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "platform/core/world.h"

namespace fivezones {

void LookAtStickman::on_start() {
  StickmanController* player = GameModel::Player.get();
  if (!player) {
    world().destroy(this);
    return;
  }
  _target = &player->object();
}

void LookAtStickman::on_update() {
  const engine::SceneObject* target = _target.get();
  if (!target) return;
  transform().look_at(target->transform().position());
  // look_at also tilts towards a target at another height, so only y is kept and the other two
  // angles are zeroed.
  const engine::Vec3 euler = transform().euler_angles();
  transform().set_euler_angles({0.0f, euler.y, 0.0f});
}

}  // namespace fivezones
