/*
 * Fades panels over simulated frames and checks how nested panels affect a button below them. The
 * fade tests change the time scale between runs of frames to tell scaled from unscaled fades; the
 * last test changes one panel setting at a time and asks the button what is left of its input and
 * alpha.
 */
#include "platform/ui/ui_panel.h"

#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

class UiPanelTest : public ::testing::Test {
 protected:
  engine::UiPanel& panel(const char* name, engine::SceneObject* parent = nullptr) {
    return *world->create_object(name, parent).add_component<engine::UiPanel>();
  }

  TestContent content;
  // Initialised from `content`, which must therefore stay declared above it.
  std::unique_ptr<engine::World> world = content.make_world();
};

TEST_F(UiPanelTest, FadeRunsOverFramesOfScaledTimeAndHoldsWhilePaused) {
  engine::UiPanel& loading = panel("Loading");
  loading.fade_out(0.5f);
  world->run_frames(15);  // 0.25 s
  EXPECT_NEAR(loading.alpha(), 0.5f, 1e-4f);
  EXPECT_TRUE(loading.is_fading());

  world->time().set_time_scale(0.0f);
  world->run_frames(30);
  // At a time scale of 0 the frames still run but the fade gets no time, so it holds half way.
  EXPECT_NEAR(loading.alpha(), 0.5f, 1e-4f);

  world->time().set_time_scale(1.0f);
  // 15 frames remain of the half second; one more makes sure the end is reached.
  world->run_frames(16);
  EXPECT_FLOAT_EQ(loading.alpha(), 0.0f);
  EXPECT_FALSE(loading.is_fading());

  loading.fade_in(0.0f);  // no duration: at once
  EXPECT_FLOAT_EQ(loading.alpha(), 1.0f);
  EXPECT_FALSE(loading.is_fading());
}

TEST_F(UiPanelTest, UnscaledFadeRunsWhilePausedAndAHiddenPanelsFadeWaits) {
  engine::UiPanel& pause = panel("Pause");
  pause.set_alpha(0.0f);
  pause.set_unscaled_time(true);
  engine::UiPanel& hidden = panel("Hidden");
  hidden.fade_out(0.1f);
  // Made inactive before any frame runs, so its fade has not begun to show.
  hidden.object().set_active(false);

  world->time().set_time_scale(0.0f);
  pause.fade_in(0.25f);
  world->run_frames(15);
  // 15 frames are the full 0.25 s, counted although scaled time stands still.
  EXPECT_FLOAT_EQ(pause.alpha(), 1.0f);
  EXPECT_FLOAT_EQ(hidden.alpha(), 1.0f);

  world->time().set_time_scale(1.0f);
  world->run_frames(10);
  // Ten frames would have finished a fade of 0.1 s, but an inactive panel's fade does not advance.
  EXPECT_FLOAT_EQ(hidden.alpha(), 1.0f);
  hidden.object().set_active(true);
  // 0.1 s is six frames, and the seventh makes sure of the end.
  world->run_frames(7);
  EXPECT_FLOAT_EQ(hidden.alpha(), 0.0f);

  pause.fade_out(1.0f);
  pause.set_alpha(0.4f);  // setting the alpha ends the fade
  world->run_frames(5);
  EXPECT_FLOAT_EQ(pause.alpha(), 0.4f);
}

TEST_F(UiPanelTest, EnabledPanelsAboveAWidgetDecideItsInteractionTouchesAndAlpha) {
  engine::UiPanel& outer = panel("Hud");
  engine::UiPanel& inner = panel("Buttons", &outer.object());
  auto* fire = world->create_object("Fire", &inner.object()).add_component<engine::UiButton>();
  outer.set_alpha(0.5f);
  inner.set_alpha(0.5f);
  // The alphas of the panels above multiply: 0.5 * 0.5 = 0.25.
  EXPECT_FLOAT_EQ(engine::UiPanel::effective_alpha(fire->object()), 0.25f);
  EXPECT_TRUE(fire->can_interact());

  outer.set_interactable(false);
  EXPECT_FALSE(fire->can_interact());
  outer.set_enabled(false);  // a disabled panel has no say
  EXPECT_TRUE(fire->can_interact());
  // The disabled outer panel drops out of the product, leaving the inner 0.5.
  EXPECT_FLOAT_EQ(engine::UiPanel::effective_alpha(fire->object()), 0.5f);

  inner.set_blocks_raycasts(false);
  // Blocking touches and allowing interaction are separate: touches no longer land on the button,
  // yet it can still be pressed by name or code.
  EXPECT_FALSE(engine::UiPanel::raycasts_allowed(fire->object()));
  EXPECT_TRUE(fire->can_interact());
}

}  // namespace
}  // namespace fivezones::testing
