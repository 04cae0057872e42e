/*
 * Places the mission HUD and steps frames to check that its FadeIn image starts fading at once and
 * that the object is removed when the fade is over.
 */
#include "gameplay/hud/ui_loading.h"

#include <gtest/gtest.h>

#include "model/game_model.h"
#include "platform/core/world.h"
#include "support/game/game_fixture.h"

namespace fivezones {
namespace {

class UILoadingTest : public testing::GameFixture {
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

TEST_F(UILoadingTest, FadesOutInAboutOneSecondAndRemovesItsObject) {
  // The first frame already ran: opaque at start, then one frame of fade.
  engine::SceneObject* fade = root->find_child("FadeIn");
  ASSERT_NE(fade, nullptr);
  EXPECT_NEAR(fade->get_component<engine::UiImage>()->color().a, 1.0f - 1.0f / 60.0f, 1e-4f);
  // This makes 59 frames, about 0.98 s, so a little opacity is left and the object must still
  // exist; the next three make 62, about 1.03 s.
  world().run_frames(58);
  ASSERT_NE(root->find_child("FadeIn"), nullptr);
  world().run_frames(3);
  EXPECT_EQ(root->find_child("FadeIn"), nullptr);
}

}  // namespace
}  // namespace fivezones
