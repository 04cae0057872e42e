// The bot plays the first zone's missions, and the second's with gunmen, in the shipped mission scene,
// on both difficulties, from
// what the HUD shows (the objective icon the map's mission button leaves for it) and wins each.
#include <gtest/gtest.h>

#include <string>

#include "bot/bot.h"
#include "gameplay/flow/game_controller.h"
#include "model/game_model.h"
#include "model/mission.h"
#include "model/mission_database.h"
#include "model/objective_type.h"
#include "platform/core/world.h"
#include "support/game/mission_icon.h"
#include "support/game/play_scene_fixture.h"

namespace fivezones::testing {
namespace {

struct PlayCase {
  int zone;
  int mission;
  bool easy;
  // Losses allowed before the win (each starts the mission again); none in the first zone.
  int losses_allowed = 0;
};

std::string CaseName(const ::testing::TestParamInfo<PlayCase>& info) {
  return "Mission" + std::to_string(info.param.zone) + "_" + std::to_string(info.param.mission) +
         (info.param.easy ? "Easy" : "Hard");
}

class BotPlay : public PlaySceneFixture, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(BotPlay, WinsTheMission) {
  const PlayCase& c = GetParam();
  GameModel::SetEasyMode(c.easy);
  GameModel::SetDifficultyModeSet(true);
  MissionDatabase::Init();
  const Mission* mission = MissionDatabase::GetMission(c.zone, c.mission);
  ASSERT_NE(mission, nullptr);
  // What the map's mission button leaves for the HUD when it is pressed.
  GameModel::SelectedMissionIcon = MissionIconPath(*mission);
  bot::Bot bot(bot::MenuWalker::Mode::missions, bot::Bot::Hands::play);
  world().set_input_source(&bot);
  LoadPlay("Survival", c.zone, std::pair{c.zone, c.mission});

  // Two minutes of play a try at most; a loss starts the scene again.
  bool won = false;
  int losses = 0;
  int lost_scene = -1;
  for (int frame = 0; frame < 120 * 60 * (c.losses_allowed + 1) && !won; ++frame) {
    bot.before_frame(world());
    world().tick();
    const auto* controller = world().find_first<GameController>();
    if (controller != nullptr && controller->IsLost() && world().active_scene_id() != lost_scene) {
      lost_scene = world().active_scene_id();
      ++losses;
      ASSERT_LE(losses, c.losses_allowed) << mission->Id << " lost after " << GameModel::TimeSurvived
                                          << " s, " << GameModel::KilledEnemiesCount << " kills";
    }
    won = controller != nullptr && controller->IsWon();
  }
  EXPECT_TRUE(won) << mission->Id << " not won after " << GameModel::TimeSurvived << " s: kills "
                   << GameModel::KilledEnemiesCount << ", gold " << GameModel::GoldCollected << ", animals "
                   << GameModel::AnimalsSaved << ", food " << GameModel::FoodEaten;
}

INSTANTIATE_TEST_SUITE_P(FirstZone, BotPlay,
                         ::testing::Values(PlayCase{0, 0, true}, PlayCase{0, 1, true}, PlayCase{0, 2, true},
                                           PlayCase{0, 3, true}, PlayCase{0, 4, true}, PlayCase{0, 5, true},
                                           PlayCase{0, 0, false}, PlayCase{0, 1, false},
                                           PlayCase{0, 2, false}, PlayCase{0, 3, false},
                                           PlayCase{0, 4, false}, PlayCase{0, 5, false}),
                         CaseName);

// Gunmen shoot from afar: the bot fights them first, aiming with a finger on the look area and
// running away from where most of them stand. Zone 4's opening wave (14 gunmen and more, 18 in "4_3")
// it now comes through about nine tries in ten: one loss is allowed before the win.
INSTANTIATE_TEST_SUITE_P(Gunmen, BotPlay,
                         ::testing::Values(PlayCase{1, 1, true, 1}, PlayCase{1, 6, true, 1},
                                           PlayCase{1, 1, false, 1}, PlayCase{3, 2, true, 1},
                                           PlayCase{4, 0, true, 1}, PlayCase{4, 1, true, 1},
                                           PlayCase{4, 2, true, 1}, PlayCase{4, 2, false, 1},
                                           PlayCase{4, 3, true, 1}, PlayCase{4, 3, false, 1},
                                           PlayCase{4, 5, false, 1}),
                         CaseName);

// "4_4" (8 kittens of zone 4's gathering among the spawn points, in one life, with gunmen closing from
// every side): the run goes to the kittens while every other frame aims at a gunman.
INSTANTIATE_TEST_SUITE_P(RescueAmongGunmen, BotPlay,
                         ::testing::Values(PlayCase{4, 4, true, 1}, PlayCase{4, 4, false, 1}), CaseName);

}  // namespace
}  // namespace fivezones::testing
