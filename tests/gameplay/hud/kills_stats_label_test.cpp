/*
 * Places the mission HUD, passes kill counts to its label component and checks the text and font
 * size that result.
 */
#include "gameplay/hud/kills_stats_label.h"

#include <gtest/gtest.h>

#include "model/game_model.h"
#include "platform/core/world.h"
#include "support/game/game_fixture.h"

namespace fivezones {
namespace {

class KillsStatsLabelTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    GameModel::ResetPlayState();
    root = world().instantiate("UI/MissionHud", {0, 0, 0}, engine::quat_identity);
    ASSERT_NE(root, nullptr);
    world().tick();
  }
  engine::SceneObject* root = nullptr;
};

TEST_F(KillsStatsLabelTest, ShowsTheCountAndShrinksAtFourDigits) {
  KillsStatsLabel* label = root->find_child("Game/StickmanKills")->get_component<KillsStatsLabel>();
  const struct {
    int n;
    const char* text;
    int size;
  } cases[] = {{0, "x0", 80}, {12, "x12", 80}, {999, "x999", 80}, {1000, "x1000", 45}, {-3, "x-3", 80}};
  // One label takes all the counts in turn, so -3 coming after 1000 also shows that the size goes
  // back from 45 to 80.
  for (const auto& c : cases) {
    // No frame runs between this call and the checks, so SetNumber has to update the text and size
    // itself.
    label->SetNumber(c.n);
    const engine::UiLabel* text = label->_text.get();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), c.text);
    EXPECT_EQ(text->font_size(), c.size);
  }
}

}  // namespace
}  // namespace fivezones
