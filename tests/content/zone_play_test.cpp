// Play in the shipped scenes, as a player meets it: the play scene with its zone's environment loaded
// beside it, the player walking a little and then standing. The player stays on the ground, enemies
// come over the nav mesh from their spawn points and hurt the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <utility>

#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "platform/nav/nav_agent.h"
#include "platform/nav/navigation.h"
#include "support/game/play_scene_fixture.h"

namespace fivezones::testing {
namespace {

using engine::Vec3;

constexpr int kFramesPerSecond = 60;
// The player walks forward for this long, then stands.
constexpr int kWalkFrames = 2 * kFramesPerSecond;
constexpr int kPlayFrames = 25 * kFramesPerSecond;

struct PlayCase {
  const char* name;
  const char* scene;
  std::optional<int> zone;
  // The mission database's (zone, index) of the mission played, in missions mode.
  std::optional<std::pair<int, int>> mission;
  bool has_enemies;
};

const PlayCase kPlayCases[] = {
    {"Zone0MeleeFighters", "Survival", 0, std::pair{0, 0}, true},
    {"Zone0Gunmen", "Survival", 0, std::pair{4, 0}, true},
    {"Zone1ZombiesAndGunmen", "Survival", 1, std::pair{1, 0}, true},
    {"Zone2SwordFighters", "Survival", 2, std::pair{2, 0}, true},
    {"Zone3Aliens", "Survival", 3, std::pair{3, 0}, true},
    {"Zone4Gunmen", "Survival", 4, std::pair{4, 0}, true},
    {"LevelsZone0", "GameLevels", 0, std::nullopt, true},
    {"LevelsZone3", "GameLevels", 3, std::nullopt, true},
    {"Arena", "Arena", std::nullopt, std::nullopt, false},
};

void PrintTo(const PlayCase& c, std::ostream* os) {
  *os << c.name;
}

class ZonePlay : public PlaySceneFixture, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(ZonePlay, PlayerStaysOnTheGroundWhileEnemiesComeOverTheMeshAndHurtIt) {
  const PlayCase& c = GetParam();
  LoadPlay(c.scene, c.zone, c.mission);
  ASSERT_TRUE(world().system<engine::Navigation>()->has_nav_mesh());
  // The missions-mode start puts the player 1.5 m above a spawn point 0.15 s in; it lands first.
  world().run_frames(kFramesPerSecond);
  const StickmanController* player = GameModel::Player.get();
  ASSERT_NE(player, nullptr);
  const Vec3 start = player->transform().position();
  input.set_axis("Vertical", 1.0f, world().time().frame_count() + 1,
                 world().time().frame_count() + kWalkFrames);

  float lowest = std::numeric_limits<float>::max(), highest = std::numeric_limits<float>::lowest();
  float walked = 0.0f;
  float nearest_enemy = std::numeric_limits<float>::max();
  int frames_off_mesh = 0;
  for (int frame = 0; frame < kPlayFrames && GameModel::Player.get() != nullptr; ++frame) {
    world().tick();
    player = GameModel::Player.get();
    if (player == nullptr) break;
    const Vec3 at = player->transform().position();
    lowest = std::min(lowest, at.y);
    highest = std::max(highest, at.y);
    walked = std::max(walked, std::hypot(at.x - start.x, at.z - start.z));
    for (const engine::NavAgent* agent : world().find_all<engine::NavAgent>()) {
      if (!agent->is_on_nav_mesh()) ++frames_off_mesh;
      nearest_enemy = std::min(nearest_enemy, glm::distance(agent->transform().position(), at));
    }
    // Hurt and reached: enough seen.
    if (c.has_enemies && GameModel::PlayerHealth() < 0.9f && frame > kWalkFrames) break;
  }

  // Stood on the ground all along: no fall, no climb.
  EXPECT_GT(lowest, start.y - 0.1f);
  EXPECT_LT(highest, start.y + 0.1f);
  // Walked on it at the touch controls' pace.
  EXPECT_GT(walked, 8.0f);
  EXPECT_EQ(frames_off_mesh, 0);
  // The player holds no weapon and fires nothing: no enemy may count as killed (enemies that fell out
  // of the world once did).
  EXPECT_EQ(GameModel::KilledEnemiesCount, 0);
  if (c.has_enemies) {
    // No spawn point lies nearer than 20 m: enemies walked the mesh to the player and hurt it.
    EXPECT_LT(nearest_enemy, 12.0f);
    EXPECT_LT(GameModel::PlayerHealth(), 0.9f);
  } else {
    EXPECT_EQ(GameModel::PlayerHealth(), 1.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(ShippedScenes, ZonePlay, ::testing::ValuesIn(kPlayCases),
                         [](const ::testing::TestParamInfo<PlayCase>& param) { return param.param.name; });

}  // namespace
}  // namespace fivezones::testing
