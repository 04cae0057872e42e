// The play scenes wire the player to their HUD and bring their enemy spawners.
#include <gtest/gtest.h>

#include "gameplay/enemies/enemy_spawner.h"
#include "gameplay/enemies/level_enemy_spawner.h"
#include "gameplay/hud/game_ui_view.h"
#include "gameplay/hud/game_ui_view_levels.h"
#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "platform/core/world.h"
#include "support/game/game_fixture.h"

namespace fivezones::testing {
namespace {

// Each test calls Load first, then compares the player's HUD references and the static spawner
// reference with what a search of the world finds, so a reference to some other object fails as
// well as a missing one.
class PlayScenes : public GameFixture {
 protected:
  StickmanController& Load(const char* scene) {
    // The play state is static and outlives a scene, so it is cleared before the next one starts.
    GameModel::ResetPlayState();
    world().load_scene(scene);
    world().run_frames(2);
    EXPECT_EQ(world().active_scene_name(), scene);
    auto* player = world().find_first<StickmanController>();
    EXPECT_NE(player, nullptr);
    EXPECT_EQ(GameModel::Player.get(), player);
    return *player;
  }
};

TEST_F(PlayScenes, MissionPlayHasTheMissionHudAndTheSpawner) {
  StickmanController& player = Load("Survival");
  // This equality would also hold if both sides were null, so the check after it is what proves
  // the HUD exists.
  EXPECT_EQ(player._gameView.get(), world().find_first<GameUIView>());
  EXPECT_NE(player._gameView.get(), nullptr);
  EXPECT_EQ(player._gameViewLevels.get(), nullptr);
  EXPECT_EQ(EnemySpawner::Instance.get(), world().find_first<EnemySpawner>());
  EXPECT_NE(EnemySpawner::Instance.get(), nullptr);
}

TEST_F(PlayScenes, LevelsPlayHasTheLevelsHudAndGunmanSpawners) {
  StickmanController& player = Load("GameLevels");
  EXPECT_EQ(player._gameViewLevels.get(), world().find_first<GameUIViewLevels>());
  EXPECT_NE(player._gameViewLevels.get(), nullptr);
  EXPECT_EQ(player._gameView.get(), nullptr);
  // The count is exact: a surplus spawner fails just as a missing one does.
  EXPECT_EQ(world().find_all<LevelEnemySpawner>().size(), 3u);
}

}  // namespace
}  // namespace fivezones::testing
