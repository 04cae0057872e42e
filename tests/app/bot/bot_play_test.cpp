// The bot plays the first zone's missions in the shipped mission scene, on both difficulties, from
// what the HUD shows (the objective icon the map's mission button leaves for it) and wins each.
#include <gtest/gtest.h>

#include <string>

#include "bot/bot.h"
#include "gameplay/flow/game_controller.h"
#include "model/game_model.h"
#include "model/mission.h"
#include "model/mission_database.h"
#include "model/objective_type.h"
#include "platform/base/enum_names.h"
#include "platform/core/world.h"
#include "support/game/play_scene_fixture.h"

namespace fivezones::testing {
namespace {

struct PlayCase {
  int mission;
  bool easy;
};

std::string CaseName(const ::testing::TestParamInfo<PlayCase>& info) {
  return "Mission0_" + std::to_string(info.param.mission) + (info.param.easy ? "Easy" : "Hard");
}

class BotPlay : public PlaySceneFixture, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(BotPlay, WinsTheMissionOfTheFirstZone) {
  const PlayCase& c = GetParam();
  GameModel::SetEasyMode(c.easy);
  GameModel::SetDifficultyModeSet(true);
  MissionDatabase::Init();
  const Mission* mission = MissionDatabase::GetMission(0, c.mission);
  ASSERT_NE(mission, nullptr);
  // What the map's mission button leaves for the HUD when it is pressed.
  GameModel::SelectedMissionIcon =
      "ObjectiveIcons/" + (mission->IconName.empty()
                               ? std::string(engine::enum_name(mission->Objective.Type()))
                               : mission->IconName);
  bot::Bot bot(bot::MenuWalker::Mode::missions, bot::Bot::Hands::play);
  world().set_input_source(&bot);
  LoadPlay("Survival", 0, std::pair{0, c.mission});

  // Two minutes of play at most; a loss restarts the scene, which the bot must not need.
  bool won = false;
  for (int frame = 0; frame < 120 * 60 && !won; ++frame) {
    bot.before_frame(world());
    world().tick();
    const auto* controller = world().find_first<GameController>();
    ASSERT_TRUE(controller == nullptr || !controller->IsLost())
        << mission->Id << " lost after " << GameModel::TimeSurvived << " s, " << GameModel::KilledEnemiesCount
        << " kills";
    won = controller != nullptr && controller->IsWon();
  }
  EXPECT_TRUE(won) << mission->Id << " not won after " << GameModel::TimeSurvived << " s: kills "
                   << GameModel::KilledEnemiesCount << ", gold " << GameModel::GoldCollected << ", animals "
                   << GameModel::AnimalsSaved << ", food " << GameModel::FoodEaten;
}

INSTANTIATE_TEST_SUITE_P(FirstZone, BotPlay,
                         ::testing::Values(PlayCase{0, true}, PlayCase{1, true}, PlayCase{2, true},
                                           PlayCase{3, true}, PlayCase{4, true}, PlayCase{5, true},
                                           PlayCase{0, false}, PlayCase{1, false}, PlayCase{2, false},
                                           PlayCase{3, false}, PlayCase{4, false}, PlayCase{5, false}),
                         CaseName);

}  // namespace
}  // namespace fivezones::testing
