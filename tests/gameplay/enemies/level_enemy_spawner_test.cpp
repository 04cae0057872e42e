/*
 * Checks where and when a LevelEnemySpawner makes enemies, and how the wait between them depends
 * on the player's kills. The template it spawns is replaced by one holding a TestEnemy, which
 * stamps itself with its creation time and a running number. Spawned puts these in order and
 * WholeSecondIntervals turns them into gaps to compare. The kill count and the enemy list are
 * global state in GameModel, so SetUp resets them before each case.
 */
#include "gameplay/enemies/level_enemy_spawner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/game_components.h"
#include "game/process_state.h"
#include "gameplay/enemies/enemy_base.h"
#include "model/game_model.h"
#include "model/game_world.h"
#include "platform/core/world.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

// Stands in for the gunman; notes when it was made.
class TestEnemy : public EnemyBase {
 public:
  // Shared by all instances and set back to 0 in SetUp, so `order` gives a clear sequence even for
  // enemies made in the same frame.
  static inline int made = 0;

  void on_create() override {
    spawn_time = world().time().time_since_level_load();
    order = made++;
  }

  float spawn_time = 0.0f;
  int order = 0;
};

// A levels-mode scene over test content whose "Game/EnemyGun" is a TestEnemy named "EnemyGun".
class LevelEnemySpawnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessStateForTests();
    TestEnemy::made = 0;
    content_ = std::make_unique<TestContent>();
    content_->template_file("Game/EnemyGun",
                            R"({"name": "EnemyGun", "components": [{"type": "TestEnemy"}]})");
    world_ = content_->make_world(7);
    // The name has to match the "type" in the template above, or the template could not be built
    // into a TestEnemy.
    world_->registry().add<TestEnemy>("TestEnemy");
    RegisterGameComponents(world_->registry());
    GameWorld::Bind(world_.get());
    GameModel::ResetPlayState();
  }
  // The global binding is cleared first so that it never points at a destroyed world, and the
  // world goes before the content it was made from.
  void TearDown() override {
    GameWorld::Bind(nullptr);
    world_.reset();
    content_.reset();
  }

  engine::World& world() { return *world_; }

  // Every test enemy made so far, oldest first.
  std::vector<TestEnemy*> Spawned() {
    std::vector<TestEnemy*> all = world().find_all<TestEnemy>();
    std::sort(all.begin(), all.end(),
              [](const TestEnemy* a, const TestEnemy* b) { return a->order < b->order; });
    return all;
  }

  // Whole seconds between consecutive spawns.
  std::vector<int> WholeSecondIntervals() {
    const std::vector<TestEnemy*> all = Spawned();
    std::vector<int> intervals;
    for (std::size_t i = 1; i < all.size(); ++i) {
      // Spawns fall on frames and the times carry rounding, so a gap of 11.02 s should read as 11.
      // Fewer than two spawns give an empty list.
      intervals.push_back(static_cast<int>(std::lround(all[i]->spawn_time - all[i - 1]->spawn_time)));
    }
    return intervals;
  }

  // Makes the enemy list hold `count` live entries of bare, never-running enemies.
  void Register(int count) {
    for (int i = 0; i < count; ++i) {
      // Plain EnemyBase components are used so that Spawned, which looks for TestEnemy, does not
      // count them.
      auto* filler = world().create_object("Filler").add_component<EnemyBase>();
      filler->set_enabled(false);
      GameModel::AddEnemy(filler);
    }
  }

  std::unique_ptr<TestContent> content_;
  std::unique_ptr<engine::World> world_;
};

TEST_F(LevelEnemySpawnerTest, SpawnsGunmenAtItsPlaceInItsFirstFrameWithoutCap) {
  // Sixty enemies already on the list would hold back a spawner that obeyed a limit on their
  // number.
  Register(60);
  auto& object = world().create_object("LevelSpawner");
  object.transform().set_position({3, 0, 4});
  object.add_component<LevelEnemySpawner>();
  world().tick();
  ASSERT_EQ(Spawned().size(), 1u);
  world().tick();
  const std::vector<TestEnemy*> spawned = Spawned();
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(spawned.front()->object().name(), "EnemyGun");
  EXPECT_EQ(spawned.front()->transform().position(), (engine::Vec3{3, 0, 4}));
  EXPECT_EQ(GameModel::EnemySpawnCounter, 0);
}

TEST_F(LevelEnemySpawnerTest, DelayShortensWithKillsButNeverBelowTen) {
  struct Case {
    int kills;
    std::set<int> delays;
  };
  const Case cases[] = {
      {0, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
      {5, {10, 11, 12, 13, 14}},
      {9, {10, 11}},
      {30, {11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kills);
    SetUp();
    GameModel::KilledEnemiesCount = c.kills;
    world().create_object("LevelSpawner").add_component<LevelEnemySpawner>();
    // This is 200 s of play. Even if every wait were the longest, 19 s, ten of them would fit into
    // 190 s, which just meets the minimum of ten below.
    world().run_frames(200 * 60);
    const std::vector<int> intervals = WholeSecondIntervals();
    ASSERT_GE(intervals.size(), 10u);
    std::set<int> seen;
    for (int interval : intervals) {
      EXPECT_TRUE(c.delays.count(interval)) << interval;
      seen.insert(interval);
    }
    // A wide range has to show at least three different waits, so a constant delay cannot pass.
    // The sets of one or two values are exempt.
    if (c.delays.size() > 2) {
      EXPECT_GE(seen.size(), 3u);
    }
    // The framework calls TearDown once more after the loop, which is harmless because resetting
    // an empty unique_ptr does nothing.
    TearDown();
  }
}

}  // namespace
}  // namespace fivezones::testing
