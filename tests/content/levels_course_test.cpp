// The levels scene's own course over each zone's environment: the finish is reached on foot along the
// straight path from the start without a hazard on the way, the lava beside it kills, a fall from the
// edge restarts, the opening gunmen can be cleared before the next ones come, and the volumes are
// kept out of rays.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "gameplay/enemies/enemy_base.h"
#include "gameplay/flow/game_controller_levels.h"
#include "gameplay/player/stickman_controller.h"
#include "gameplay/weapons/weapon_spawner.h"
#include "model/game_model.h"
#include "model/mission_database.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/physics_layers.h"
#include "support/game/play_scene_fixture.h"

namespace fivezones::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class LevelsCourse : public PlaySceneFixture, public ::testing::WithParamInterface<int> {
 protected:
  void Play() {
    GameModel::LevelIndex = 1;
    LoadPlay("GameLevels", GetParam());
  }
  GameControllerLevels& Controller() {
    GameControllerLevels* controller = world().find_first<GameControllerLevels>();
    EXPECT_NE(controller, nullptr);
    return *controller;
  }
  void StopEnemies() {
    for (auto* spawner : world().find_all<engine::Component>()) {
      if (spawner->object().name().rfind("LevelEnemySpawner", 0) == 0) spawner->set_enabled(false);
    }
    for (EnemyBase* enemy : world().find_all<EnemyBase>())
      world().destroy(&enemy->object());
    world().tick();
  }
  engine::Vec3 At(const char* name) {
    const engine::SceneObject* object = world().find_object(name);
    EXPECT_NE(object, nullptr) << name;
    return object != nullptr ? object->transform().position() : engine::Vec3{0.0f};
  }
};

TEST_P(LevelsCourse, TheFinishIsReachedOnFootWithoutCrossingAHazard) {
  Play();
  StopEnemies();
  // Without an enemy list the cleared-level test is skipped: only the finish can win.
  GameModel::Enemies.reset();
  StickmanController* player = GameModel::Player.get();
  ASSERT_NE(player, nullptr);
  const engine::Vec3 start = player->transform().position();
  const engine::Vec3 finish = At("LevelFinish");
  // Facing the finish, then walking straight on.
  const engine::Vec3 way = finish - start;
  player->transform().set_rotation(glm::angleAxis(std::atan2(way.x, way.z), engine::Vec3{0.0f, 1.0f, 0.0f}));
  constexpr int kMinute = 60 * 60;
  input.set_axis("Vertical", 1.0f, world().time().frame_count() + 1, world().time().frame_count() + kMinute);
  float lowest = start.y;
  for (int frame = 0; frame < kMinute && Controller().IsPlaying(); ++frame) {
    world().tick();
    if (const StickmanController* walking = GameModel::Player.get())
      lowest = std::min(lowest, walking->transform().position().y);
  }
  ASSERT_TRUE(Controller().IsWon());
  // Won at the finish, not by the cleared-level test.
  const engine::Vec3 end = player->transform().position();
  EXPECT_LT(std::hypot(end.x - finish.x, end.z - finish.z), 4.0f);
  EXPECT_EQ(GameModel::PlayerHealth(), 1.0f);
  EXPECT_GT(lowest, start.y - 0.1f);
  EXPECT_EQ(world().active_scene_name(), "GameLevels");
}

TEST_P(LevelsCourse, TheLavaBesideThePathKills) {
  Play();
  StopEnemies();
  const engine::Vec3 lava = At("Lava");
  GameModel::Player.get()->transform().set_position(engine::Vec3{lava.x, lava.y - 0.9f, lava.z});
  world().run_frames(static_cast<int>(1.2f / kFrame));
  EXPECT_TRUE(Controller().IsLost());
}

TEST_P(LevelsCourse, AFallFromTheEdgeRestartsTheLevel) {
  Play();
  StopEnemies();
  const engine::Ref<GameControllerLevels> before = &Controller();
  GameModel::Player.get()->transform().set_position(At("LevelGround") + engine::Vec3{75.0f, 1.0f, 0.0f});
  for (int frame = 0; frame < 5 * 60 && before.alive(); ++frame)
    world().tick();
  EXPECT_FALSE(before.alive());
  world().run_frames(2);
  EXPECT_EQ(world().active_scene_name(), "GameLevels");
  EXPECT_TRUE(Controller().IsPlaying());
}

// The three opening gunmen, shot before the next ones come 10 s or more later: the level is won.
TEST_P(LevelsCourse, TheOpeningGunmenClearedBeforeTheNextOnesWinTheLevel) {
  Play();
  world().run_frames(3);
  ASSERT_TRUE(GameModel::Enemies.has_value());
  // The three opening gunmen and the scene's two spiders.
  EXPECT_EQ(GameModel::Enemies->size(), 5u);
  // A weapon near the start.
  const engine::Vec3 start = GameModel::Player.get()->transform().position();
  float nearest_weapon = 1e9f;
  for (const WeaponSpawner* spot : world().find_all<WeaponSpawner>())
    nearest_weapon = std::min(nearest_weapon, glm::distance(spot->transform().position(), start));
  EXPECT_LT(nearest_weapon, 15.0f);
  GameModel::HealPlayer(1.0f);
  world().run_frames(static_cast<int>(5.0f / kFrame));
  ASSERT_EQ(GameModel::Enemies->size(), 5u);
  for (const auto& enemy : GameModel::EnemyList(*GameModel::Enemies)) {
    if (EnemyBase* gunman = enemy.get()) gunman->GetDamage(1000.0f, true);
  }
  for (int frame = 0; frame < static_cast<int>(4.5f / kFrame) && Controller().IsPlaying(); ++frame) {
    GameModel::HealPlayer(1.0f);
    world().tick();
  }
  EXPECT_TRUE(Controller().IsWon());
  EXPECT_LT(world().time().time_since_level_load(), 10.0f);
}

TEST_P(LevelsCourse, TheVolumesAreOutOfRaysAndTheCourseAboveTheZone) {
  Play();
  for (const char* name : {"LevelFinish", "Lava", "FallZone"}) {
    const engine::SceneObject* volume = world().find_object(name);
    ASSERT_NE(volume, nullptr) << name;
    EXPECT_EQ(volume->layer(), engine::physics_layers::ignore_raycast) << name;
  }
  EXPECT_GT(At("FallZone").y, 13.0f);
  EXPECT_LT(At("FallZone").y, At("LevelGround").y - 5.0f);
}

INSTANTIATE_TEST_SUITE_P(EveryZone, LevelsCourse, ::testing::Range(0, MissionDatabase::ZoneCount),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return "Zone" + std::to_string(param.param);
                         });

}  // namespace
}  // namespace fivezones::testing
