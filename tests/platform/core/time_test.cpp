/*
 * Checks how frame time turns into fixed physics steps and how the level-load clock behaves across
 * scene loads. A StepCounter records what the world does in each tick, and the tests set the time
 * scale to slow or pause it.
 */
#include "platform/core/time.h"

#include <gtest/gtest.h>

#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

struct StepCounter : engine::Component {
  int steps = 0;
  float delta_in_step = 0.0f;
  float delta_in_update = 0.0f;
  void on_physics_step() override {
    ++steps;
    // The same delta() call gives the fixed step here and the scaled frame time in on_update.
    delta_in_step = world().time().delta();
  }
  void on_update() override { delta_in_update = world().time().delta(); }
};

struct TimeCase {
  float frame_delta;
  float time_scale;
  int frames;
  int expected_steps;
};

class TimeSteps : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeSteps, PhysicsStepsFollowScaledTimeInFixedSteps) {
  const TimeCase c = GetParam();
  TestContent content;
  auto world = content.make_world();
  auto* counter = world->create_object("Counter").add_component<StepCounter>();
  // Zero length, so it adds no time to the steps counted below.
  world->tick(0.0f);  // starts the counter
  world->time().set_time_scale(c.time_scale);
  for (int i = 0; i < c.frames; ++i)
    world->tick(c.frame_delta);
  EXPECT_EQ(counter->steps, c.expected_steps);
  if (c.expected_steps > 0) {
    EXPECT_FLOAT_EQ(counter->delta_in_step, 0.02f);
  }
  EXPECT_FLOAT_EQ(counter->delta_in_update, c.frame_delta * c.time_scale);
}

// 60 frames of 1/60 s make 1 s, or 50 steps of 0.02 s; half speed gives 25. A single 1 s frame
// would also need 50 but stops at 8, while on_update still sees the full second.
INSTANTIATE_TEST_SUITE_P(Frames, TimeSteps,
                         ::testing::Values(TimeCase{1.0f / 60.0f, 1.0f, 60, 50},  // 1 s at 60 fps
                                           TimeCase{0.02f, 1.0f, 10, 10},         // one step a frame exactly
                                           TimeCase{1.0f / 60.0f, 0.0f, 60, 0},   // paused
                                           TimeCase{1.0f / 60.0f, 0.5f, 60, 25},  // slow motion
                                           TimeCase{1.0f, 1.0f, 1, 8}));          // a long frame is capped

TEST(Time, LevelLoadClockResetsOnSingleLoadAndReloadNotAdditive) {
  TestContent content;
  content.scene("Main", R"({"objects": []})");
  content.scene("Extra", R"({"objects": []})");
  auto world = content.make_world();
  world->load_scene("Main");
  // The clock reads zero in the frame that performs the load, so 61 frames give 60/60 s.
  world->run_frames(61);
  EXPECT_NEAR(world->time().time_since_level_load(), 1.0f, 1e-4f);
  world->load_scene_additive("Extra");
  world->tick();
  EXPECT_NEAR(world->time().time_since_level_load(), 61.0f / 60.0f, 1e-4f);
  world->reload_scene();
  world->tick();
  EXPECT_NEAR(world->time().time_since_level_load(), 0.0f, 1e-6f);
  world->time().set_time_scale(0.0f);
  world->run_frames(30);
  EXPECT_NEAR(world->time().time_since_level_load(), 0.0f, 1e-6f);
  // Unscaled time ignores both loads and the pause: 61 + 1 + 1 + 30 = 93 frames.
  EXPECT_NEAR(world->time().unscaled_time(), 93.0 / 60.0, 1e-4);
}

}  // namespace
}  // namespace fivezones::testing
