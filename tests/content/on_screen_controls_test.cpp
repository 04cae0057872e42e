// The HUDs' on-screen controls, pressed by name in the shipped play scenes, reach the player that the
// scene places beside the HUD, and the sound board that plays their clicks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "gameplay/enemies/enemy_base.h"
#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "platform/audio/audio.h"
#include "platform/base/log_capture.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/input/scripted_input.h"
#include "platform/ui/ui_driver.h"
#include "platform/ui/ui_system.h"
#include "support/game/hud_play_fixture.h"

namespace fivezones::testing {
namespace {

using engine::Vec2;

// Each case runs in both play scenes, one per HUD template ("UI/MissionHud", "UI/LevelsHud").
class HudControls : public HudPlayFixture {
 protected:
  // The scene is started with the fixture's own scripted input, so what a test adds to it later
  // reaches the running game.
  void SetUp() override {
    HudPlayFixture::SetUp();
    StartPlay(input);
  }

  // The number of the frame that the next tick runs, from which scripted input is scheduled.
  std::int64_t Next() const { return world_->time().frame_count() + 1; }
  float ScreenWidth() { return static_cast<float>(world().system<engine::UiSystem>()->width()); }
  engine::Audio& Mixer() { return *world().system<engine::Audio>(); }

  engine::ScriptedInput input;
};

INSTANTIATE_TEST_SUITE_P(PlayScenes, HudControls, ::testing::Values("Survival", "GameLevels"));

TEST_P(HudControls, FireButtonHeldFiresAtTheEnemyAndItsReleaseStops) {
  // Unarmed, the HUD hides its fire button.
  EXPECT_FALSE(engine::ui::press_down(world(), "FireButton"));
  Arm(WeaponType::M16);
  engine::SceneObject* enemy_object =
      world().instantiate("Game/EnemyMelee", player->transform().position() + engine::Vec3{0.0f, 0.0f, 6.0f},
                          engine::quat_identity);
  ASSERT_NE(enemy_object, nullptr);
  auto* enemy = enemy_object->get_component<EnemyBase>();
  ASSERT_NE(enemy, nullptr);
  world().run_frames(2);
  // Read after the enemy has had its first frames and before the press, so the loss measured below
  // comes from the held button's half second.
  const float health = enemy->Health();

  ASSERT_TRUE(engine::ui::press_down(world(), "FireButton"));
  world().run_frames(30);
  EXPECT_TRUE(player->IsShooting());
  // 60 rounds a second; the table's 1.32 damage a second, though only every second frame ticks.
  EXPECT_NEAR(GameModel::WeaponAmmo, 400.0f - 60.0f * 30.0f / 60.0f, 1.5f);
  // Thirty frames are half a second: ammo falls from 400 to about 370, and the enemy loses about
  // 0.66 health.
  EXPECT_NEAR(health - enemy->Health(), 1.32f * 0.5f, 0.05f);

  ASSERT_TRUE(engine::ui::release(world(), "FireButton"));
  EXPECT_FALSE(player->IsShooting());
  // Both values are taken right after the release and compared exactly later, since a single
  // further shot in the next 30 frames would change them.
  const float ammo = GameModel::WeaponAmmo;
  const float health_after = enemy->Health();
  world().run_frames(30);
  EXPECT_EQ(GameModel::WeaponAmmo, ammo);
  EXPECT_EQ(enemy->Health(), health_after);
}

// The positions are fractions of the screen width and the turn is in degrees: from 0.10 to 0.25 is
// 0.15 of the width, times 400 gives 60. Moving left gives a negative turn.
struct DragCase {
  const char* what;
  bool touch;
  float from, to;
  float expected_turn;
};

TEST_P(HudControls, LookAreaDragTurnsFourHundredDegreesPerScreenWidthUntilReleased) {
  const DragCase cases[] = {
      {"finger on the left half", true, 0.10f, 0.25f, 60.0f},
      {"mouse", false, 0.60f, 0.45f, -60.0f},
  };
  const float width = ScreenWidth();
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops the previous case's script, so that its pointer does not mix with this one, and the
    // rotation below goes back to zero so the yaw read later is this drag's turn alone.
    input.clear();
    player->transform().set_rotation(engine::quat_identity);
    world().tick();
    const std::int64_t start = Next();
    // Two frames at the start, then the end position; after the release the pointer moves on.
    const auto at = [&c, start](std::int64_t frame) {
      // Frames start and start + 1 hold the first position, start + 2 to start + 5 the end
      // position, and later ones lie 0.2 of the width further on, which would add 80 degrees if
      // the drag were still followed.
      return frame < start + 2 ? c.from : frame < start + 6 ? c.to : c.to + 0.2f;
    };
    if (c.touch) {
      // Twelve frames of touch outlast the ten ticked below: one before the press, three while
      // held and six after the release.
      for (std::int64_t frame = start; frame < start + 12; ++frame)
        input.touch(1, Vec2{at(frame) * width, 500.0f}, frame, frame);
    } else {
      input.on_frame([at, width](engine::InputFrame& frame, std::int64_t index) {
        frame.mouse_position = {at(index) * width, 500.0f};
      });
    }
    world().tick();
    ASSERT_TRUE(engine::ui::press_down(world(), "LookArea"));
    // These are frames start + 1 to start + 3, so the pointer makes its one move while the area is
    // held.
    world().run_frames(3);
    EXPECT_NEAR(Yaw(), c.expected_turn, 0.05f);
    ASSERT_TRUE(engine::ui::release(world(), "LookArea"));
    // Runs to start + 9, past the jump at start + 6, so an unchanged yaw shows that the release
    // ended the drag.
    world().run_frames(6);
    EXPECT_NEAR(Yaw(), c.expected_turn, 0.05f);
  }
}

TEST_P(HudControls, TurnAroundButtonTurnsHalfWayAndClicks) {
  ASSERT_EQ(Mixer().play_count("ButtonClick"), 0);
  EXPECT_TRUE(engine::ui::press(world(), "TurnAround"));
  // A half turn can read as 180 or -180, so only its size is compared.
  EXPECT_NEAR(std::abs(Yaw()), 180.0f, 0.05f);
  EXPECT_EQ(Mixer().play_count("ButtonClick"), 1);
  world().tick();
  EXPECT_TRUE(engine::ui::press(world(), "TurnAround"));
  // The second half turn adds to the first and brings the player back to where it faced.
  EXPECT_NEAR(Yaw(), 0.0f, 0.05f);
}

TEST_P(HudControls, WithThePlayerGoneTheControlsSayItOnceAndTheHudPlaysOn) {
  Arm(WeaponType::M16);
  world().destroy(&player->object());
  world().tick();
  // Capturing starts once the player is gone, so only messages from the presses below are counted.
  engine::LogCapture log;
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(engine::ui::press_down(world(), "FireButton"));
    EXPECT_TRUE(engine::ui::release(world(), "FireButton"));
    EXPECT_TRUE(engine::ui::press(world(), "TurnAround"));
    world().tick();
  }
  // Two rounds press each control twice, yet each missing call is reported once, not once per
  // press.
  EXPECT_EQ(log.count("calls 'ShootShart' on 'Player', and no active object has that name"), 1) << log.text();
  EXPECT_EQ(log.count("calls 'OnRotate180' on 'Player', and no active object has that name"), 1);
  // The click does not depend on the player: both turn presses still sound.
  EXPECT_EQ(Mixer().play_count("ButtonClick"), 2);
}

}  // namespace
}  // namespace fivezones::testing
