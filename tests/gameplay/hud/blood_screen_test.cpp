/*
 * Measures the alpha of the HUD's blood image: damage or a drain sets it to 1, and it then fades
 * evenly to nothing over one second of scaled time. The fixture resets the play state, places the
 * mission HUD and ticks once before each test; the tests then change health through GameModel and
 * step frames by hand.
 */
#include "gameplay/hud/blood_screen.h"

#include <gtest/gtest.h>

#include "model/game_model.h"
#include "platform/core/world.h"
#include "support/game/game_fixture.h"

namespace fivezones {
namespace {

class BloodScreenTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    GameModel::ResetPlayState();
    root = world().instantiate("UI/MissionHud", {0, 0, 0}, engine::quat_identity);
    ASSERT_NE(root, nullptr);
    blood = root->find_child("BloodScreen")->get_component<engine::UiImage>();
    world().tick();
  }
  float BloodAlpha() const { return blood->color().a; }

  engine::SceneObject* root = nullptr;
  engine::UiImage* blood = nullptr;
};

TEST_F(BloodScreenTest, FlashesOnEveryDamageAndFadesInOneSecond) {
  EXPECT_FLOAT_EQ(BloodAlpha(), 0.0f);
  GameModel::DamagePlayer(0.1f);
  EXPECT_FLOAT_EQ(BloodAlpha(), 1.0f);
  world().run_frames(30);  // 0.5 s
  EXPECT_NEAR(BloodAlpha(), 0.5f, 1e-4f);
  GameModel::DrainPlayerHealth(0.01f);  // drains flash too
  EXPECT_FLOAT_EQ(BloodAlpha(), 1.0f);
  // A full fade takes 60 frames: 59 leave a trace and two more pass the end, so rounding in the
  // summed frame times cannot decide the result.
  world().run_frames(59);
  EXPECT_GT(BloodAlpha(), 0.0f);
  world().run_frames(2);
  // The last step may land slightly below zero, so the end value itself is kept and must not
  // drift.
  const float ended = BloodAlpha();
  EXPECT_LE(ended, 0.0f);
  world().run_frames(5);
  EXPECT_FLOAT_EQ(BloodAlpha(), ended);
}

TEST_F(BloodScreenTest, FlashHoldsWhilePaused) {
  GameModel::DamagePlayer(0.1f);
  world().time().set_time_scale(0.0f);
  world().run_frames(30);
  EXPECT_FLOAT_EQ(BloodAlpha(), 1.0f);
  world().time().set_time_scale(1.0f);
  world().run_frames(30);
  EXPECT_NEAR(BloodAlpha(), 0.5f, 1e-4f);
}

TEST_F(BloodScreenTest, IgnoresDamageWhileDisabled) {
  BloodScreen* screen = root->find_child("BloodScreen")->get_component<BloodScreen>();
  screen->set_enabled(false);
  EXPECT_EQ(GameModel::PlayerDamaged.Count(screen, "SetBlood"), 0u);
  GameModel::DamagePlayer(0.1f);
  EXPECT_FLOAT_EQ(BloodAlpha(), 0.0f);
}

}  // namespace
}  // namespace fivezones
