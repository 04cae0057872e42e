// A kill in the shipped mission scene: on the ground of the first zone, the player shoots dead a
// zombie of the smallest size that stands ahead of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "gameplay/enemies/enemy_base.h"
#include "gameplay/enemies/enemy_spawner.h"
#include "gameplay/player/stickman_controller.h"
#include "model/enemy_type.h"
#include "model/game_model.h"
#include "model/weapon_type.h"
#include "platform/base/ref.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "support/game/play_scene_fixture.h"

namespace fivezones::testing {
namespace {

class ZoneKill : public PlaySceneFixture {};

TEST_F(ZoneKill, ASmallZombieAheadDiesUnderM16FireOnTheFirstZonesGround) {
  LoadPlay("Survival", 0, std::pair{0, 0});
  world().run_frames(30);  // the player is put at its spawn point
  // Only the zombie is in play: the spawner is off, as at game over, and its enemies are gone.
  ASSERT_NE(EnemySpawner::Instance.get(), nullptr);
  EnemySpawner::Instance.get()->set_enabled(false);
  for (EnemyBase* enemy : world().find_all<EnemyBase>())
    world().destroy(&enemy->object());
  world().tick();

  const StickmanController* player = GameModel::Player.get();
  ASSERT_NE(player, nullptr);
  const engine::Vec3 ahead = player->transform().position() + player->transform().forward() * 8.0f;
  engine::SceneObject* zombie = world().instantiate("Game/EnemyZombie", ahead, engine::quat_identity);
  ASSERT_NE(zombie, nullptr);
  world().tick();  // starts, drawing its size
  zombie->transform().set_local_scale({0.4f, 0.4f, 0.4f});

  GameModel::EquipWeapon(WeaponType::M16);
  GameModel::CurrentWeapon = WeaponType::M16;
  const engine::Ref<engine::SceneObject> target = zombie;
  const engine::Vec3 hold = zombie->transform().position();
  constexpr int kFrames = 90;  // 1.5 s: its health of 0.5 lasts about 0.8 s under fire at 60 frames/s
  const std::int64_t first = world().time().frame_count() + 1;
  input.hold_button("Fire1", first, first + kFrames);
  for (int frame = 0; frame < kFrames && target; ++frame) {
    target.get()->transform().set_position(hold);
    world().tick();
  }
  EXPECT_FALSE(target);
  EXPECT_EQ(GameModel::GetKills(EnemyType::Zombie), 1);
}

}  // namespace
}  // namespace fivezones::testing
