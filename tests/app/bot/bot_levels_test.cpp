// The bot plays a numbered level in the shipped levels scene: it fetches the weapon that lies on the
// way, runs for the finish without setting foot in the lava and wins there; with no finish to see it
// turns on the gunmen instead.
#include <gtest/gtest.h>

#include "bot/bot.h"
#include "bot/scene_reading.h"
#include "gameplay/flow/game_controller_levels.h"
#include "model/game_model.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "support/game/play_scene_fixture.h"

namespace fivezones::testing {
namespace {

class BotLevels : public PlaySceneFixture {
 protected:
  void SetUp() override {
    PlaySceneFixture::SetUp();
    world().set_input_source(&bot);
    LoadPlay("GameLevels", 0);
  }

  // Plays until the level ends or `seconds` of game time pass; true when it was won.
  bool PlayFor(float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
      bot.before_frame(world());
      world().tick();
      if (const auto* player = world().find_object_with_tag("Player")) {
        const engine::Vec3 at = player->transform().position();
        // The lava's box on the ground: x 5..13, z -34..-22.
        if (at.x > 5.0f && at.x < 13.0f && at.z > -34.0f && at.z < -22.0f) stepped_in_lava = true;
      }
      // The won panel hides the HUD: what it showed last before.
      const auto* controller = world().find_first<GameControllerLevels>();
      if (controller && !controller->IsWon()) armed = bot::shown(world(), "FireButton") != nullptr;
      if (controller && controller->IsLost()) return false;
      if (controller && controller->IsWon()) return true;
    }
    return false;
  }

  bot::Bot bot{bot::MenuWalker::Mode::levels, bot::Bot::Hands::play};
  bool stepped_in_lava = false;
  bool armed = false;
};

TEST_F(BotLevels, TakesTheWeaponOnTheWayAndWinsAtTheFinishClearOfTheLava) {
  ASSERT_TRUE(PlayFor(20.0f)) << "not won after " << GameModel::TimeSurvived << " s";
  EXPECT_FALSE(stepped_in_lava);
  // Won at the finish, before the gunmen were all down, and armed.
  const engine::Vec3 at = world().find_object_with_tag("Player")->transform().position();
  EXPECT_LT(bot::ground_distance(at, {0.0f, 30.0f, -50.0f}), 4.5f);
  EXPECT_TRUE(armed);
}

TEST_F(BotLevels, WithNoFinishToSeeItFightsTheGunmen) {
  world().find_object("LevelFinish")->set_active(false);
  PlayFor(30.0f);
  EXPECT_GE(GameModel::KilledEnemiesCount, 1);
}

}  // namespace
}  // namespace fivezones::testing
