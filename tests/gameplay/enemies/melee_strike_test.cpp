// The strike that melee fighters and zombies share: a swing lands a fifth of a second after it
// starts, only on a target within two metres, and hurts by a random share of a fixed multiple of the
// frame time (twice it for a melee fighter, ten times for a zombie).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "platform/anim/clip_animation.h"
#include "platform/base/random.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "support/game/play_fixture.h"

namespace fivezones::testing {
namespace {

struct Striker {
  const char* path;
  // The largest hit, in frame times.
  float hitScale;
};
const Striker kStrikers[] = {{"Game/EnemyMelee", 2.0f}, {"Game/EnemyZombie", 10.0f}};

class MeleeStrikeTest : public PlayFixture {
 protected:
  void SetUp() override {
    PlayFixture::SetUp();
    // Subscribed before any player, so it sees each hit first: it notes the hit and refills the
    // health before the player's own handler looks, and no number of hits in a frame kills.
    GameModel::PlayerDamaged.Subscribe(this, "hit", [this](bool) {
      landed.push_back({world().time().time_since_level_load(), 1.0f - GameModel::PlayerHealth()});
      GameModel::HealPlayer(1.0f);
    });
  }
  void TearDown() override {
    GameModel::PlayerDamaged.Unsubscribe(this, "hit");
    landed.clear();
    PlayFixture::TearDown();
  }
  void Restart() {
    TearDown();
    SetUp();
  }

  static bool Swinging(const engine::SceneObject& enemy) {
    const auto* animation = enemy.get_component<engine::ClipAnimation>();
    if (animation == nullptr) return false;
    for (const char* clip : {"Attack", "Attack0", "Attack1"}) {
      if (animation->is_playing(clip)) return true;
    }
    return false;
  }

  // Runs frames of `frame` seconds with the player and every enemy put back where they stand
  // before each one, so nothing moves. Returns
  // the level time at which the first enemy's first swing started (-1: none).
  float RunHeld(float seconds, engine::SceneObject& player, const std::vector<engine::SceneObject*>& enemies,
                float frame = 1.0f / 60.0f) {
    std::vector<engine::Vec3> at;
    at.reserve(enemies.size());
    for (const engine::SceneObject* enemy : enemies)
      at.push_back(enemy->transform().position());
    const engine::Vec3 player_at = player.transform().position();
    float first_swing = -1.0f;
    for (int i = 0; i < static_cast<int>(std::round(seconds / frame)); ++i) {
      for (std::size_t e = 0; e < enemies.size(); ++e)
        enemies[e]->transform().set_position(at[e]);
      player.transform().set_position(player_at);
      world().tick(frame);
      if (first_swing < 0.0f && Swinging(*enemies.front()))
        first_swing = world().time().time_since_level_load();
    }
    return first_swing;
  }

  struct Landed {
    float time;
    float damage;
  };
  std::vector<Landed> landed;
};

TEST_F(MeleeStrikeTest, ASwingLandsOnlyOnATargetWithinTwoMetres) {
  struct Case {
    float distance;
    bool lands;
  };
  for (const Striker& striker : kStrikers) {
    for (const Case c : {Case{1.95f, true}, Case{2.05f, false}}) {
      SCOPED_TRACE(::testing::Message() << striker.path << ", player " << c.distance << " m away");
      StickmanController& player = PlacePlayer({c.distance, 0, 0});
      engine::SceneObject& enemy = Place(striker.path, {0, 0, 0});
      // Both stand within reach of the swing decision (3 m at the least), so swings go on.
      const float first_swing = RunHeld(3.0f, player.object(), {&enemy});
      ASSERT_GE(first_swing, 0.0f);
      if (c.lands) {
        EXPECT_GE(landed.size(), 2u);
      } else {
        EXPECT_TRUE(landed.empty());
      }
      Restart();
    }
  }
}

TEST_F(MeleeStrikeTest, TheFirstHitLandsAFifthOfASecondIntoTheSwing) {
  constexpr float kStep = 0.005f;  // fine frames, so the delay shows to within 5 ms
  for (const Striker& striker : kStrikers) {
    SCOPED_TRACE(striker.path);
    StickmanController& player = PlacePlayer({1.5f, 0, 0});
    engine::SceneObject& enemy = Place(striker.path, {0, 0, 0});
    const float first_swing = RunHeld(1.0f, player.object(), {&enemy}, kStep);
    ASSERT_GE(first_swing, 0.0f);
    ASSERT_FALSE(landed.empty());
    const float delay = landed.front().time - first_swing;
    EXPECT_GE(delay, 0.2f - 1e-4f);
    EXPECT_LT(delay, 0.2f + kStep + 1e-4f);
    Restart();
  }
}

TEST_F(MeleeStrikeTest, AStandingPlayerTakesHalfTheLargestHitOnAverage) {
  // A ring of strikers keeps the player busy; with a seeded world the hits are the same each run.
  constexpr int kRing = 16;
  constexpr float kFrame = 1.0f / 60.0f;
  for (const Striker& striker : kStrikers) {
    SCOPED_TRACE(striker.path);
    world().random().seed(7);
    StickmanController& player = PlacePlayer({0, 0, 0});
    std::vector<engine::SceneObject*> ring;
    for (int i = 0; i < kRing; ++i) {
      const float angle = 6.2831853f * static_cast<float>(i) / kRing;
      ring.push_back(&Place(striker.path, {1.5f * std::cos(angle), 0, 1.5f * std::sin(angle)}));
    }
    RunHeld(40.0f, player.object(), ring);
    ASSERT_GE(landed.size(), 500u);
    float total = 0.0f;
    for (const Landed& hit : landed) {
      EXPECT_LE(hit.damage, striker.hitScale * kFrame + 1e-5f);
      total += hit.damage;
    }
    const float mean = total / static_cast<float>(landed.size());
    EXPECT_NEAR(mean, 0.5f * striker.hitScale * kFrame, 0.05f * 0.5f * striker.hitScale * kFrame)
        << landed.size() << " hits";
    Restart();
  }
}

}  // namespace
}  // namespace fivezones::testing
