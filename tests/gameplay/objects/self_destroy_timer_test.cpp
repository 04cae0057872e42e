/*
 * Runs the same timing check over two components that remove their object after a set time. Each
 * case builds a one-object scene, with the limit either written into the JSON or left to the
 * component. It then steps frames with time stopped, up to the limit, and one past it.
 */
#include "gameplay/objects/self_destroy_timer.h"

#include <gtest/gtest.h>

#include "game/game_components.h"
#include "gameplay/objects/auto_destruct.h"
#include "gameplay/objects/destroy_after_time.h"
#include "support/engine/test_world.h"

namespace fivezones {
namespace {

// When no field is named, maximum must equal the component's own default, here 5 s for
// DestroyAfterTime and 1 s for AutoDestruct.
struct TimerCase {
  const char* component;
  const char* field;  // empty: keep the default
  float maximum;
};

class SelfDestroyTimers : public ::testing::TestWithParam<TimerCase> {};

// Frames of exactly 0.25 s: the object lives through the frame that reaches the maximum and goes in
// the first frame past it; at time scale 0 nothing counts.
TEST_P(SelfDestroyTimers, DestroyOnlyOnceTheMaximumIsExceeded) {
  const TimerCase c = GetParam();
  testing::TestContent content;
  auto world = content.make_world();
  RegisterGameComponents(world->registry());
  std::string entry =
      std::string(R"({"objects": [{"name": "Fx", "components": [{"type": ")") + c.component + "\"";
  if (*c.field) entry += std::string(", \"") + c.field + "\": " + std::to_string(c.maximum);
  entry += "}], \"children\": [{\"name\": \"Spark\"}]}]}";
  ASSERT_TRUE(world->load_objects(entry, "fx"));
  engine::Ref<engine::SceneObject> fx = world->find_object("Fx");
  engine::Ref<engine::SceneObject> spark = world->find_object("Spark");

  world->time().set_time_scale(0.0f);
  // 100 frames of 0.25 s make 25 s, five times the longest limit, so a timer that ignored the time
  // scale would have run out.
  for (int i = 0; i < 100; ++i)
    world->tick(0.25f);
  ASSERT_TRUE(fx);
  world->time().set_time_scale(1.0f);
  // 0.25 and all the limits are exact in binary, so nothing is lost in the cast: 1.5 / 0.25 = 6
  // frames reach the limit and the seventh, at 1.75 s, removes the object.
  const int frames_to_reach = static_cast<int>(c.maximum / 0.25f);
  for (int i = 0; i < frames_to_reach; ++i)
    world->tick(0.25f);
  EXPECT_TRUE(fx) << "gone at exactly the maximum";
  world->tick(0.25f);
  EXPECT_FALSE(fx);
  EXPECT_FALSE(spark);
}

INSTANTIATE_TEST_SUITE_P(Timers, SelfDestroyTimers,
                         ::testing::Values(TimerCase{"DestroyAfterTime", "", 5.0f},
                                           TimerCase{"DestroyAfterTime", "TimerMax", 1.5f},
                                           TimerCase{"AutoDestruct", "", 1.0f},
                                           TimerCase{"AutoDestruct", "_timerMax", 2.0f}));

}  // namespace
}  // namespace fivezones
