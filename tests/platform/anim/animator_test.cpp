#include "platform/anim/animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/base/log_capture.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using engine::Animator;

// Steps of a quarter second keep every expected time exact.
constexpr float quarter = 0.25f;

// A character: "Idle" loops; the "Jump" trigger leads to "Jump", which returns to "Idle" when it ends;
// "Mode" 1 or 2 leads from any state to "Walk" or "Run". A second layer waves its arm on "Wave".
constexpr const char* character = R"({"objects": [{"name": "Hero", "components": [{"type": "Animator",
  "parameters": [
    {"name": "Jump", "type": "trigger"}, {"name": "Wave", "type": "trigger"},
    {"name": "Mode", "type": "int", "default": 0}, {"name": "Calm", "type": "bool", "default": true},
    {"name": "Pace", "type": "float", "default": 1.5}],
  "layers": [
    {"name": "Base", "default_state": "Idle",
     "states": [{"name": "Idle", "length": 1, "loop": true}, {"name": "Jump", "length": 0.5},
                {"name": "Walk", "length": 1, "loop": true}, {"name": "Run", "length": 0.5, "loop": true, "speed": 2},
                {"name": "Float", "length": 2, "loop": true}],
     "transitions": [
       {"from": "Idle", "to": "Jump", "trigger": "Jump"},
       {"from": "Jump", "to": "Idle", "exit_time": 1, "duration": 0.5},
       {"from": "Any", "to": "Walk", "int_param": "Mode", "equals": 1},
       {"from": "Any", "to": "Run", "int_param": "Mode", "equals": 2}]},
    {"name": "Arms",
     "states": [{"name": "Rest", "length": 1, "loop": true}, {"name": "Waving", "length": 1, "loop": true}],
     "transitions": [
       {"from": "Rest", "to": "Waving", "trigger": "Wave"},
       {"from": "Waving", "to": "Rest", "exit_time": 0.5}]}]}]}]})";

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<engine::SceneObject*> roots;
    ASSERT_TRUE(world->load_objects(character, "test", &roots));
    animator = roots.at(0)->get_component<Animator>();
    ASSERT_NE(animator, nullptr);
  }

  TestContent content;
  std::unique_ptr<engine::World> world = content.make_world();
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ContentSetsLayersStatesAndParameterDefaults) {
  EXPECT_EQ(animator->layer_count(), 2);
  EXPECT_EQ(animator->layer_index("Arms"), 1);
  EXPECT_EQ(animator->layer_name(0), "Base");
  EXPECT_EQ(animator->current_state(0), "Idle");
  EXPECT_EQ(animator->current_state(1), "Rest");  // no default: the first state
  EXPECT_EQ(animator->current_normalized_time(0), 0.0f);
  EXPECT_EQ(animator->get_integer("Mode"), 0);
  EXPECT_TRUE(animator->get_bool("Calm"));
  EXPECT_EQ(animator->get_float("Pace"), 1.5f);
  EXPECT_FALSE(animator->is_trigger_set("Jump"));
  EXPECT_TRUE(animator->has_state("Waving"));
  EXPECT_FALSE(animator->has_state("Waving", 0));
  EXPECT_EQ(world->content_error_count(), 0);
}

TEST_F(AnimatorTest, TriggerMovesTheStateAndIsConsumedUnlessNothingMatches) {
  world->tick(quarter);
  animator->set_trigger("Jump");
  EXPECT_TRUE(animator->is_trigger_set("Jump"));
  world->tick(quarter);
  EXPECT_EQ(animator->current_state(0), "Jump");
  EXPECT_FALSE(animator->is_trigger_set("Jump"));
  EXPECT_EQ(animator->current_state(1), "Rest");  // the other layer is untouched

  // No transition from "Jump" uses the trigger, so it waits, set, until the state is "Idle" again.
  animator->set_trigger("Jump");
  world->tick(quarter);
  world->tick(quarter);  // "Jump" reaches its end: the blend back to "Idle" begins
  EXPECT_TRUE(animator->is_in_transition(0));
  EXPECT_TRUE(animator->is_trigger_set("Jump"));
  world->tick(quarter);
  world->tick(quarter);  // the half-second blend ends
  EXPECT_EQ(animator->current_state(0), "Idle");
  world->tick(quarter);
  EXPECT_EQ(animator->current_state(0), "Jump");
  EXPECT_FALSE(animator->is_trigger_set("Jump"));

  // A reset trigger fires nothing.
  animator->play("Idle");
  animator->set_trigger("Jump");
  animator->reset_trigger("Jump");
  world->tick(quarter);
  EXPECT_EQ(animator->current_state(0), "Idle");
}

TEST_F(AnimatorTest, IntParameterLeadsFromAnyStateAndHoldsWithoutRestarting) {
  struct Step {
    int mode;
    const char* state;
    float normalized;  // after one quarter-second frame
  };
  // Entering a state starts it at 0; an "Any" rule does not re-enter the state it leads to.
  const Step steps[] = {
      {1, "Walk", 0.0f}, {1, "Walk", 0.25f}, {2, "Run", 0.0f}, {2, "Run", 1.0f}, {0, "Run", 2.0f},
  };
  for (const Step& s : steps) {
    animator->set_integer("Mode", s.mode);
    world->tick(quarter);
    SCOPED_TRACE(std::string("mode ") + std::to_string(s.mode));
    EXPECT_EQ(animator->current_state(0), s.state);
    EXPECT_FLOAT_EQ(animator->current_normalized_time(0), s.normalized);
  }
  EXPECT_EQ(animator->get_integer("Mode"), 0);
}

TEST_F(AnimatorTest, ExitTimeEndsStatesAndTransitionsBlendForTheirDuration) {
  animator->play("Jump");
  world->tick(quarter);
  EXPECT_FLOAT_EQ(animator->current_normalized_time(0), 0.5f);
  EXPECT_FALSE(animator->is_in_transition(0));
  world->tick(quarter);  // normalised 1: the exit time of "Jump"
  EXPECT_TRUE(animator->is_in_transition(0));
  EXPECT_EQ(animator->current_state(0), "Jump");
  EXPECT_EQ(animator->next_state(0), "Idle");
  world->tick(quarter);
  EXPECT_FLOAT_EQ(animator->current_normalized_time(0), 1.0f);  // a state that does not loop holds at 1
  world->tick(quarter);
  EXPECT_FALSE(animator->is_in_transition(0));
  EXPECT_EQ(animator->current_state(0), "Idle");
  EXPECT_EQ(animator->next_state(0), "");
  EXPECT_FLOAT_EQ(animator->current_normalized_time(0), 0.5f);  // "Idle" ran during the blend

  // A looping state meets an exit time below 1 as it passes that fraction.
  animator->set_trigger("Wave");
  world->tick(quarter);
  ASSERT_EQ(animator->current_state(1), "Waving");
  world->tick(quarter);
  EXPECT_EQ(animator->current_state(1), "Waving");
  world->tick(quarter);
  EXPECT_EQ(animator->current_state(1), "Rest");
  animator->play("Waving", 1, 0.75f);
  world->tick(quarter);  // 0.75 -> 1.0 passes no 0.5
  EXPECT_EQ(animator->current_state(1), "Waving");
  world->tick(quarter);
  world->tick(quarter);  // 1.25 -> 1.5 passes the fraction in the second loop
  EXPECT_EQ(animator->current_state(1), "Rest");
}

TEST_F(AnimatorTest, PlayPlacesAStateOnALayerAtANormalisedTime) {
  engine::LogCapture cap;
  animator->play("Float", 0, 0.25f);
  EXPECT_EQ(animator->current_state(0), "Float");
  EXPECT_FLOAT_EQ(animator->current_normalized_time(0), 0.25f);
  world->tick(1.0f);
  EXPECT_FLOAT_EQ(animator->current_normalized_time(0), 0.75f);

  animator->play("Float");  // already current, no time given: it goes on
  EXPECT_FLOAT_EQ(animator->current_normalized_time(0), 0.75f);
  animator->play("Float", 0, 0.0f);  // a time given: from there
  EXPECT_FLOAT_EQ(animator->current_normalized_time(0), 0.0f);

  animator->play("Waving");  // found on the second layer
  EXPECT_EQ(animator->current_state(1), "Waving");
  EXPECT_EQ(animator->current_state(0), "Float");

  animator->play("Waving", 0);  // not on that layer
  animator->play("Nowhere");
  animator->play("Nowhere", 1);
  EXPECT_EQ(animator->current_state(0), "Float");
  EXPECT_EQ(cap.count("no state \"Waving\""), 1) << cap.text();
  EXPECT_EQ(cap.count("no state \"Nowhere\""), 1) << cap.text();
}

TEST_F(AnimatorTest, UnknownAndMistypedParametersAreIgnoredAndLoggedOnce) {
  engine::LogCapture cap;
  animator->set_integer("Speed", 3);
  animator->set_integer("Speed", 4);
  EXPECT_EQ(animator->get_integer("Speed"), 0);
  animator->set_trigger("Mode");
  animator->set_bool("Mode", true);
  EXPECT_EQ(animator->get_integer("Mode"), 0);
  EXPECT_EQ(animator->layer_index("Legs"), -1);
  EXPECT_EQ(animator->current_state(7), "");
  EXPECT_EQ(cap.count("no parameter \"Speed\""), 1) << cap.text();
  EXPECT_EQ(cap.count("parameter \"Mode\" has type int, not"), 1) << cap.text();
  EXPECT_EQ(cap.count("no layer \"Legs\""), 1) << cap.text();
  EXPECT_EQ(cap.count("no layer 7"), 1) << cap.text();
}

// A component that follows the animator's motion.
class Follower : public engine::Component {};

TEST_F(AnimatorTest, MoveHandlersRunEachFrameWhileTheirOwnerIsEnabled) {
  auto* follower = animator->object().add_component<Follower>();
  int moves = 0;
  std::string seen;
  animator->add_animator_move_handler(*follower, [&] {
    ++moves;
    seen = animator->current_state(0);
  });
  animator->set_integer("Mode", 1);
  world->run_frames(3);
  EXPECT_EQ(moves, 3);
  EXPECT_EQ(seen, "Walk");  // called after the states moved

  follower->set_enabled(false);
  world->tick();
  EXPECT_EQ(moves, 3);
  follower->set_enabled(true);
  animator->set_enabled(false);  // a disabled animator holds still and moves nothing
  const float held = animator->current_normalized_time(0);
  world->run_frames(2);
  EXPECT_EQ(moves, 3);
  EXPECT_EQ(animator->current_normalized_time(0), held);
  animator->set_enabled(true);
  world->tick();
  EXPECT_EQ(moves, 4);

  world->destroy(follower);
  world->run_frames(2);
  EXPECT_EQ(moves, 4);
}

TEST_F(AnimatorTest, TimeScaleZeroAndSpeedZeroFreezeStatesAndKeepTriggers) {
  animator->play("Float");
  world->tick(quarter);
  int moves = 0;
  auto* follower = animator->object().add_component<Follower>();
  animator->add_animator_move_handler(*follower, [&] { ++moves; });

  world->time().set_time_scale(0.0f);
  animator->set_integer("Mode", 1);
  world->run_frames(10);
  EXPECT_EQ(animator->current_state(0), "Float");
  EXPECT_FLOAT_EQ(animator->current_normalized_time(0), 0.125f);
  EXPECT_EQ(moves, 10);  // the move hook still runs each frame

  world->time().set_time_scale(1.0f);
  animator->set_integer("Mode", 0);
  animator->set_speed(0.0f);
  world->run_frames(10);
  EXPECT_FLOAT_EQ(animator->current_normalized_time(0), 0.125f);

  animator->set_speed(2.0f);
  world->tick(quarter);
  EXPECT_FLOAT_EQ(animator->current_normalized_time(0), 0.375f);
}

TEST(AnimatorContent, BadTransitionsAreDroppedWithAMessage) {
  engine::LogCapture cap;
  TestContent content;
  auto world = content.make_world();
  std::vector<engine::SceneObject*> roots;
  ASSERT_TRUE(world->load_objects(R"({"objects": [{"name": "Gate", "components": [{"type": "Animator",
    "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Count", "type": "int", "default": "two"}],
    "layers": [{"name": "Base", "default_state": "Shut",
      "states": [{"name": "Closed"}, {"name": "Opened", "length": -1}],
      "transitions": [
        {"from": "Closed", "to": "Ajar", "trigger": "Open"},
        {"from": "Closed", "to": "Opened", "trigger": "Count"},
        {"from": "Closed", "to": "Opened"},
        {"from": "Closed", "to": "Opened", "trigger": "Open", "when": 1}]}]}]}]})",
                                  "gate", &roots));
  auto* gate = roots.at(0)->get_component<Animator>();
  EXPECT_EQ(gate->current_state(0), "Closed");
  EXPECT_TRUE(cap.contains("default state \"Shut\" of layer \"Base\" does not exist")) << cap.text();
  EXPECT_TRUE(cap.contains("\"Closed\" -> \"Ajar\" of layer \"Base\" is dropped: no state \"Ajar\""))
      << cap.text();
  EXPECT_TRUE(cap.contains("is dropped: no trigger parameter \"Count\"")) << cap.text();
  EXPECT_TRUE(cap.contains("is dropped: it needs a trigger, an int_param or an exit_time")) << cap.text();
  EXPECT_TRUE(cap.contains("Animator.parameters[1].default: expected a number")) << cap.text();
  EXPECT_TRUE(cap.contains("Animator.layers[0].states[1]: length and speed must not be negative"))
      << cap.text();
  EXPECT_TRUE(cap.contains("Animator.layers[0].transitions[3].when: unknown field")) << cap.text();
  // The one good transition still works.
  gate->set_trigger("Open");
  world->tick();
  EXPECT_EQ(gate->current_state(0), "Opened");
}

}  // namespace
}  // namespace fivezones::testing
