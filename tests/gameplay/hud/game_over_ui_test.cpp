/*
 * Checks that the game-over panel fills its labels and record badge from GameModel each time it
 * becomes active. The tests set the survival time, best score or record flag first, then show the
 * panel through the HUD or by activating it, and read the result back by child path. The last test
 * loads a panel with a single label reference instead of the full HUD.
 */
#include "gameplay/hud/game_over_ui.h"

#include <gtest/gtest.h>

#include <string>

#include "gameplay/hud/game_ui_view_levels.h"
#include "hud_fixture.h"
#include "model/game_model.h"
#include "platform/base/log_capture.h"
#include "platform/core/world.h"
#include "platform/ui/ui_label.h"

namespace fivezones {
namespace {

class GameOverUITest : public testing::HudFixture<GameUIViewLevels> {
 protected:
  GameOverUITest() : HudFixture("UI/LevelsHud") {}
  std::string Text(const char* path) const { return Child(path)->get_component<engine::UiLabel>()->text(); }
};

TEST_F(GameOverUITest, TheLevelsGameOverPanelFillsItsTextsEachTimeItShows) {
  Place();
  ASSERT_NE(Child("GameOver")->get_component<GameOverUI>(), nullptr);
  // The badge follows the flag and not the two times: in the last row 0.05 beats a best of 0.0,
  // yet the badge stays hidden.
  const struct {
    float survived;
    float best;
    bool new_record;
    const char* seconds;
    const char* top_score;
  } cases[] = {
      {12.34f, 40.0f, false, "12.3 Seconds", "Your Top Score: 40.0 seconds"},
      {40.0f, 12.34f, true, "40.0 Seconds", "Your Top Score: 12.3 seconds"},
      {0.05f, 0.0f, false, "0.1 Seconds", "Your Top Score: 0.0 seconds"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seconds);
    GameModel::TimeSurvived = c.survived;
    GameModel::SetHighScore(c.best);
    GameModel::IsNewRecord = c.new_record;
    // Going back to the game panel hides the game-over panel, so every row makes it appear anew;
    // otherwise it would already be showing from the second row on.
    hud->SetGameUI();
    hud->SetGameOverUI();
    EXPECT_EQ(Text("GameOver/Seconds"), c.seconds);
    EXPECT_EQ(Text("GameOver/TopScore"), c.top_score);
    EXPECT_EQ(Text("GameOver/Levels"), "15 Levels");
    EXPECT_EQ(Shown("GameOver/NewRecord"), c.new_record);
  }
}

TEST_F(GameOverUITest, ALevelStartClearsTheBadgeTheMissionsModeSet) {
  Place();
  GameModel::IsNewRecord = true;
  GameModel::ResetPlayState();
  hud->SetGameOverUI();
  EXPECT_FALSE(Shown("GameOver/NewRecord"));
}

TEST_F(GameOverUITest, UnsetTextsAreReportedAndSkipped) {
  // Capturing begins before the load, because the unset references are reported while the objects
  // load.
  engine::LogCapture log;
  // The panel is active as soon as it loads and fills its label without a tick, so the time must
  // be set beforehand.
  GameModel::TimeSurvived = 3.0f;
  ASSERT_TRUE(world().load_objects(R"({"objects": [{"name": "Panel", "components": [
      {"type": "GameOverUI", "_secondsAmountText": "./Seconds"}],
      "children": [{"name": "Seconds", "components": [{"type": "Label"}]}]}]})",
                                   "game over panel"));
  for (const char* field : {"_highScoreText", "_newRecordText", "_playLevelsText"}) {
    EXPECT_TRUE(
        log.contains(std::string("object 'Panel': GameOverUI.") + field + ": required reference is not set"))
        << field << "\n"
        << log.text();
  }
  engine::SceneObject* panel = world().find_object("Panel");
  ASSERT_NE(panel, nullptr);
  const auto* seconds = panel->find_child("Seconds")->get_component<engine::UiLabel>();
  EXPECT_EQ(seconds->text(), "3.0 Seconds");
  // Switching the panel off and on fills the label again, now with 7.25 rounded up to 7.3.
  panel->set_active(false);
  GameModel::TimeSurvived = 7.25f;
  panel->set_active(true);
  EXPECT_EQ(seconds->text(), "7.3 Seconds");
}

}  // namespace
}  // namespace fivezones
