#include "support/game/hud_play_fixture.h"

#include <cmath>
#include <glm/glm.hpp>

#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace fivezones::testing {

void HudPlayFixture::StartPlay(engine::InputSource& source) {
  world().set_input_source(&source);
  GameModel::SetDifficultyModeSet(true);
  GameModel::SetEasyMode(false);
  world().load_scene(GetParam());
  world().tick();
  // The environment scene brings the ground in a play; a flat one stands in for it here.
  BuildGround();
  // Long enough for the missions-mode start to have placed the player at a spawn point and let it
  // land; turned at that point, it is set facing +Z again for the cases.
  world().run_frames(60);
  player = world().find_first<StickmanController>();
  ASSERT_NE(player, nullptr);
  player->transform().set_rotation(engine::quat_identity);
}

void HudPlayFixture::TearDown() {
  world().set_input_source(nullptr);
  PlayFixture::TearDown();
}

void HudPlayFixture::Arm(WeaponType weapon) {
  GameModel::EquipWeapon(weapon);
  GameModel::CurrentWeapon = weapon;
  world().tick();
}

float HudPlayFixture::Yaw() const {
  const engine::Vec3 forward = player->transform().forward();
  return glm::degrees(std::atan2(forward.x, forward.z));
}

}  // namespace fivezones::testing
