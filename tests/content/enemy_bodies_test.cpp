// The shipped player and melee fighter keep out of each other: the fighter chases the player up to
// its near side and swings from there, and the player walking into it is stopped by its collider.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "gameplay/enemies/enemy_stickman_melee.h"
#include "model/game_model.h"
#include "platform/core/world.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/character_body.h"
#include "support/game/play_fixture.h"

namespace fivezones::testing {
namespace {

// Centres closer than the two radii less this (metres) overlap.
constexpr float kTolerance = 0.02f;

float DistanceXz(const engine::Vec3& a, const engine::Vec3& b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

class EnemyBodiesTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    player_ = &Place("Game/Player", {0.0f, 0.0f, 0.0f});
    body_ = player_->get_component<engine::CharacterBody>();
    ASSERT_NE(body_, nullptr);
    for (const char* path : {"Game/EnemyMelee", "Game/EnemyMeleeSword", "Game/EnemyMeleeKnight"}) {
      engine::SceneObject& enemy =
          Place(path, {0.0f, 0.0f, -12.0f - 2.0f * static_cast<float>(enemies_.size())});
      enemies_.push_back(enemy.get_component<EnemyStickmanMelee>());
      ASSERT_NE(enemies_.back(), nullptr) << path;
    }
    world().tick();
    ASSERT_TRUE(GameModel::Player.alive());
  }

  // The least distance between the player's centre and a fighter's, less their radii together.
  float Gap(const EnemyStickmanMelee& enemy) const {
    const engine::NavAgent* agent = enemy.object().get_component<engine::NavAgent>();
    return DistanceXz(enemy.transform().position(), player_->transform().position()) - agent->radius() -
           body_->radius();
  }

  engine::SceneObject* player_ = nullptr;
  engine::CharacterBody* body_ = nullptr;
  std::vector<EnemyStickmanMelee*> enemies_;
};

TEST_F(EnemyBodiesTest, MeleeFightersChasingThePlayerStayInFrontAndNeverOverlapIt) {
  float least_gap = std::numeric_limits<float>::max();
  for (int frame = 0; frame < 8 * 60; ++frame) {
    world().tick();
    for (const EnemyStickmanMelee* enemy : enemies_)
      least_gap = std::min(least_gap, Gap(*enemy));
  }
  EXPECT_GE(least_gap, -kTolerance);
  for (const EnemyStickmanMelee* enemy : enemies_) {
    // Up to the player, within the swing's hit reach, on the side they came from.
    EXPECT_LT(DistanceXz(enemy->transform().position(), player_->transform().position()),
              EnemyStickmanMelee::HitReach);
    EXPECT_LT(enemy->transform().position().z, player_->transform().position().z);
  }
}

TEST_F(EnemyBodiesTest, ThePlayerWalkingIntoAFighterIsStoppedByIt) {
  // Let them close in first, then walk the player straight at the nearest.
  for (int frame = 0; frame < 4 * 60; ++frame)
    world().tick();
  const EnemyStickmanMelee& nearest = **std::min_element(
      enemies_.begin(), enemies_.end(), [&](const auto* a, const auto* b) { return Gap(*a) < Gap(*b); });
  float least_gap = std::numeric_limits<float>::max();
  for (int frame = 0; frame < 60; ++frame) {
    engine::Vec3 toward = nearest.transform().position() - player_->transform().position();
    toward.y = 0.0f;
    body_->simple_move(glm::normalize(toward) * 6.0f);
    world().tick();
    for (const EnemyStickmanMelee* enemy : enemies_)
      least_gap = std::min(least_gap, Gap(*enemy));
  }
  EXPECT_GE(least_gap, -kTolerance);
}

}  // namespace
}  // namespace fivezones::testing
