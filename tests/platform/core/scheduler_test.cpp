/*
 * Drives the delayed calls of a component through whole world frames and records which ones ran
 * and in what order. The fixture owns a world with one Caller; the callbacks append to calls or to
 * locals of the test, and run_for moves time on. Due times follow scaled time, and a waiting call
 * lasts no longer than the object that made it.
 */
#include "platform/core/scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using ::testing::ElementsAre;

struct Caller : engine::Component {};

class SchedulerThroughFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    // Written before the world is built, for the tests that load a scene while calls are waiting.
    content.scene("Empty", R"({"objects": []})");
    world = content.make_world();
    caller = world->create_object("Caller").add_component<Caller>();
  }
  // Runs frames until `seconds` of scaled time have passed (at 1/60 s a frame).
  void run_for(float seconds) { world->run_frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

  TestContent content;
  std::unique_ptr<engine::World> world;
  Caller* caller = nullptr;
  std::vector<std::string> calls;
};

TEST_F(SchedulerThroughFrames, RunsInDueOrderThenScheduleOrderWithManyPerName) {
  caller->invoke("B", 0.5f, [&] { calls.push_back("B1"); });
  caller->invoke("A", 0.2f, [&] { calls.push_back("A"); });
  caller->invoke("B", 0.5f, [&] { calls.push_back("B2"); });
  EXPECT_TRUE(caller->is_invoking("B"));
  // After 18 frames only A, due at 0.2 s, has run. The next 18 pass 0.5 s, where both B calls are
  // due and keep the order they were scheduled in; the second did not replace the first.
  run_for(0.3f);
  EXPECT_THAT(calls, ElementsAre("A"));
  run_for(0.3f);
  EXPECT_THAT(calls, ElementsAre("A", "B1", "B2"));
  EXPECT_FALSE(caller->is_invoking());
}

TEST_F(SchedulerThroughFrames, CancelByNameAndAll) {
  caller->invoke("Keep", 0.1f, [&] { calls.push_back("Keep"); });
  caller->invoke("Drop", 0.1f, [&] { calls.push_back("Drop"); });
  caller->invoke("Drop", 0.2f, [&] { calls.push_back("Drop"); });
  // One cancel removes both waiting calls of that name and leaves Keep alone. Without a name, as
  // further down, it removes everything the component has waiting.
  caller->cancel_invoke("Drop");
  EXPECT_FALSE(caller->is_invoking("Drop"));
  run_for(0.5f);
  EXPECT_THAT(calls, ElementsAre("Keep"));
  caller->invoke("X", 0.1f, [&] { calls.push_back("X"); });
  caller->invoke("Y", 0.1f, [&] { calls.push_back("Y"); });
  caller->cancel_invoke();
  run_for(0.5f);
  EXPECT_THAT(calls, ElementsAre("Keep"));
}

TEST_F(SchedulerThroughFrames, ZeroDelayFromInsideACallRunsNextFrameNotInALoop) {
  std::vector<std::int64_t> frames;
  // The function captures itself by reference to reschedule, so it must outlive the frames run
  // below. It stops after three runs; one run per frame gives frames 1, 2 and 3.
  std::function<void()> again = [&] {
    frames.push_back(world->time().frame_count());
    if (frames.size() < 3) caller->invoke("Again", 0.0f, again);
  };
  caller->invoke("Again", 0.0f, again);
  world->run_frames(5);
  EXPECT_THAT(frames, ElementsAre(1, 2, 3));
}

TEST_F(SchedulerThroughFrames, TimeScaleZeroPausesCallsAndDisabledComponentsStillGetThem) {
  caller->invoke("Later", 0.1f, [&] { calls.push_back("Later"); });
  caller->set_enabled(false);
  world->time().set_time_scale(0.0f);
  // 60 frames pass but no scaled time, so a call due after 0.1 s keeps waiting.
  run_for(1.0f);
  EXPECT_TRUE(calls.empty());
  world->time().set_time_scale(1.0f);
  run_for(0.2f);
  EXPECT_THAT(calls, ElementsAre("Later"));
}

TEST_F(SchedulerThroughFrames, CallsEndWithTheirObjectAndWithASceneLoad) {
  auto* other = world->create_object("Other").add_component<Caller>();
  other->invoke("Gone", 0.1f, [&] { calls.push_back("Gone"); });
  world->destroy(&other->object());
  caller->invoke("Scene", 0.1f, [&] { calls.push_back("Scene"); });
  world->load_scene("Empty");
  run_for(0.5f);
  EXPECT_EQ(world->active_scene_name(), "Empty");
  EXPECT_TRUE(calls.empty());
  // Nothing may remain queued: both calls were removed, not merely skipped when due.
  EXPECT_EQ(world->scheduler().pending(), 0u);
}

TEST_F(SchedulerThroughFrames, CallsOfAKeptAliveObjectSurviveASceneLoad) {
  // Marked before the load; without this the object and its call would end with the scene, as in
  // the test above.
  world->keep_alive(caller->object());
  caller->invoke("Kept", 0.1f, [&] { calls.push_back("Kept"); });
  world->load_scene("Empty");
  run_for(0.5f);
  EXPECT_EQ(world->active_scene_name(), "Empty");
  EXPECT_THAT(calls, ElementsAre("Kept"));
}

TEST_F(SchedulerThroughFrames, RepeatingCallRunsEachPeriodUntilCancelledFromInside) {
  int count = 0;
  caller->invoke_repeating("Tick", 0.1f, 0.1f, [&] {
    // Cancelling from inside the running call must also stop its next repeat; otherwise 2 s would
    // allow about 20 runs.
    if (++count == 3) caller->cancel_invoke("Tick");
  });
  run_for(2.0f);
  EXPECT_EQ(count, 3);
}

}  // namespace
}  // namespace fivezones::testing
