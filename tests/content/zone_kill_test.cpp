// Kills in the shipped mission scene: on the ground of the first zone, the player shoots dead an
// enemy of every kind, at the smallest and the largest size its kind draws, standing ahead of it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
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

struct KillCase {
  const char* name;
  const char* path;
  EnemyType type;
  float scale;
  // Seconds of M16 fire at 60 frames per second that the template's health lasts, with room.
  float killWithin;
};

std::string CaseName(const ::testing::TestParamInfo<KillCase>& info) {
  return info.param.name;
}

class ZoneKill : public PlaySceneFixture, public ::testing::WithParamInterface<KillCase> {};

TEST_P(ZoneKill, TheEnemyAheadDiesUnderM16FireOnTheFirstZonesGround) {
  const KillCase& c = GetParam();
  LoadPlay("Survival", 0, std::pair{0, 0});
  world().run_frames(30);  // the player is put at its spawn point
  // Only this enemy is in play: the spawner is off, as at game over, and its enemies are gone.
  ASSERT_NE(EnemySpawner::Instance.get(), nullptr);
  EnemySpawner::Instance.get()->set_enabled(false);
  for (EnemyBase* enemy : world().find_all<EnemyBase>())
    world().destroy(&enemy->object());
  world().tick();

  const StickmanController* player = GameModel::Player.get();
  ASSERT_NE(player, nullptr);
  const engine::Vec3 ahead = player->transform().position() + player->transform().forward() * 8.0f;
  engine::SceneObject* enemy = world().instantiate(c.path, ahead, engine::quat_identity);
  ASSERT_NE(enemy, nullptr);
  world().tick();  // starts, drawing its size; the size under test is set after that draw
  enemy->transform().set_local_scale({c.scale, c.scale, c.scale});

  GameModel::EquipWeapon(WeaponType::M16);
  GameModel::CurrentWeapon = WeaponType::M16;
  const engine::Ref<engine::SceneObject> target = enemy;
  const engine::Vec3 hold = enemy->transform().position();
  const int frames = static_cast<int>(c.killWithin * 60.0f);
  const std::int64_t first = world().time().frame_count() + 1;
  input.hold_button("Fire1", first, first + frames);
  for (int frame = 0; frame < frames && target; ++frame) {
    target.get()->transform().set_position(hold);  // held in the aim, as a target walking at the player
    world().tick();
  }
  EXPECT_FALSE(target) << c.path << " at scale " << c.scale << " survived " << c.killWithin << " s of fire";
  EXPECT_EQ(GameModel::GetKills(c.type), 1);
  // The mission HUD answers the kill with its first kill text.
  EXPECT_NE(world().find_object("GoodKill"), nullptr);
}

// The sizes each kind draws when it starts: gunmen 1 to 1.4, the melee kinds and aliens 0.45 to 0.85,
// zombies 0.4 to 0.5.
INSTANTIATE_TEST_SUITE_P(
    EveryKindAtBothEndsOfItsSize, ZoneKill,
    ::testing::Values(
        KillCase{"GunSmallest", "Game/EnemyGun", EnemyType::Gun, 1.0f, 2.5f},
        KillCase{"GunLargest", "Game/EnemyGun", EnemyType::Gun, 1.4f, 2.5f},
        KillCase{"MeleeSmallest", "Game/EnemyMelee", EnemyType::Melee, 0.45f, 2.5f},
        KillCase{"MeleeLargest", "Game/EnemyMelee", EnemyType::Melee, 0.85f, 2.5f},
        KillCase{"MeleeSwordSmallest", "Game/EnemyMeleeSword", EnemyType::MeleeSword, 0.45f, 3.5f},
        KillCase{"MeleeSwordLargest", "Game/EnemyMeleeSword", EnemyType::MeleeSword, 0.85f, 3.5f},
        KillCase{"MeleeKnightSmallest", "Game/EnemyMeleeKnight", EnemyType::MeleeKnight, 0.45f, 5.5f},
        KillCase{"MeleeKnightLargest", "Game/EnemyMeleeKnight", EnemyType::MeleeKnight, 0.85f, 5.5f},
        KillCase{"AlienSmallest", "Game/EnemyAlien", EnemyType::Alien, 0.45f, 4.0f},
        KillCase{"AlienLargest", "Game/EnemyAlien", EnemyType::Alien, 0.85f, 4.0f},
        KillCase{"ZombieSmallest", "Game/EnemyZombie", EnemyType::Zombie, 0.4f, 1.5f},
        KillCase{"ZombieLargest", "Game/EnemyZombie", EnemyType::Zombie, 0.5f, 1.5f}),
    CaseName);

}  // namespace
}  // namespace fivezones::testing
