/*
 * Runs ClipAnimation inside a real world and checks clip time, weight, playing state, events and
 * content errors. The fixture turns component JSON into loaded objects, the test commands the
 * component, and world->tick or run_frames then moves playback on. play, stop and cross_fade
 * change the playing state at once, while time and fade weights move only in frames, so the order
 * of commands and ticks decides the expected numbers.
 */
#include "platform/anim/clip_animation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/log_capture.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using engine::ClipAnimation;
using engine::PlayMode;

// Steps of a quarter second keep every expected time exact.
constexpr float quarter = 0.25f;

class ClipAnimationTest : public ::testing::Test {
 protected:
  // Loads one object per entry of `objects` (each a JSON list of components) and returns the
  // animation of each.
  std::vector<ClipAnimation*> load(const std::vector<std::string>& objects) {
    // For two entries this builds {"objects": [{"name": "O0", "components": ...},{"name": "O1",
    // "components": ...}]}. The names O0, O1 and so on matter, because a test looks for 'O0' in
    // the log.
    std::string json = R"({"objects": [)";
    for (std::size_t i = 0; i < objects.size(); ++i) {
      // The std::string around the literal is needed: without it the two sides of the first +
      // would both be character pointers, which cannot be added.
      json += (i ? "," : "") + std::string(R"({"name": "O)") + std::to_string(i) + R"(", "components": )" +
              objects[i] + "}";
    }
    json += "]}";
    std::vector<engine::SceneObject*> roots;
    EXPECT_TRUE(world->load_objects(json, "test", &roots));
    std::vector<ClipAnimation*> found;
    // Callers pair result i with entry i, so this relies on the roots coming back in the order of
    // the list.
    for (auto* o : roots)
      found.push_back(o->get_component<ClipAnimation>());
    return found;
  }
  // The reference is to the component, not to an element of the temporary vector, so it outlives
  // this statement. at(0) throws if nothing was loaded, where [0] would be undefined.
  ClipAnimation& load_one(const std::string& components) { return *load({components}).at(0); }

  TestContent content;
  // Must stay below content: its initializer uses content, and members are destroyed in reverse
  // order, so the world goes first.
  std::unique_ptr<engine::World> world = content.make_world();
};

// Three clips of one second: A and B on layer 0, C on layer 1; nothing plays by itself.
constexpr const char* three_clips = R"([{"type": "Animation", "play_automatically": false, "clips": [
    {"name": "A", "length": 1, "wrap": "loop"},
    {"name": "B", "length": 1, "wrap": "loop"},
    {"name": "C", "length": 1, "wrap": "loop", "layer": 1}]}])";

TEST_F(ClipAnimationTest, WrapModesOverFramesFromTheDefaultClip) {
  struct Case {
    const char* wrap;
    std::vector<float> times;  // after each quarter-second frame
    std::vector<bool> playing;
  };
  // The fourth frame reaches the full length of 1, where the modes part. Once stops and goes back
  // to 0, loop wraps to 0 and plays on, ping_pong shows 1.0 and then turns back, and clamp_forever
  // holds 1.0 while still counting as playing.
  const std::vector<Case> cases = {
      {"once", {0.25f, 0.5f, 0.75f, 0.0f, 0.0f, 0.0f}, {true, true, true, false, false, false}},
      {"loop", {0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f}, {true, true, true, true, true, true}},
      {"ping_pong", {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f}, {true, true, true, true, true, true}},
      {"clamp_forever", {0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f}, {true, true, true, true, true, true}},
  };
  std::vector<std::string> objects;
  for (const Case& c : cases) {
    objects.push_back(std::string(R"([{"type": "Animation", "default_clip": "Go", "clips": [
        {"name": "Go", "length": 1, "wrap": ")") +
                      c.wrap + R"("}]}])");
  }
  // There is one object per wrap mode in the same world, so a single tick moves all the cases
  // together.
  const auto animations = load(objects);
  // The bound must match the length of the times and playing lists, which are indexed without a
  // check.
  for (std::size_t frame = 0; frame < 6; ++frame) {
    world->tick(quarter);  // the first frame starts the default clip, then moves it
    for (std::size_t i = 0; i < cases.size(); ++i) {
      SCOPED_TRACE(std::string(cases[i].wrap) + " after frame " + std::to_string(frame + 1));
      const ClipAnimation::ClipState* go = animations[i]->clip("Go");
      EXPECT_FLOAT_EQ(go->time(), cases[i].times[frame]);
      // The same numbers serve for both times only because each clip is one second long.
      EXPECT_FLOAT_EQ(go->normalized_time(), cases[i].times[frame]);
      EXPECT_EQ(animations[i]->is_playing("Go"), cases[i].playing[frame]);
      EXPECT_EQ(animations[i]->is_playing(), cases[i].playing[frame]);
    }
  }
}

TEST_F(ClipAnimationTest, NothingPlaysWithoutPlayAutomaticallyAndStoppedClipsStandAtZero) {
  ClipAnimation& anim = load_one(three_clips);
  // Frames must run before the check, since a default clip would start in the first frame and not
  // during loading.
  world->run_frames(3);
  EXPECT_FALSE(anim.is_playing());
  EXPECT_EQ(anim.clip("A")->time(), 0.0f);

  anim.play("A");
  anim.play("C");
  world->tick(quarter);
  world->tick(quarter);
  // Both clips are at 0.5 here. The stop resets A's time and weight without waiting for a frame,
  // and leaves C where it was on its own layer.
  anim.stop("A");
  EXPECT_FALSE(anim.is_playing("A"));
  EXPECT_EQ(anim.clip("A")->time(), 0.0f);
  EXPECT_EQ(anim.clip("A")->weight(), 0.0f);
  EXPECT_FLOAT_EQ(anim.clip("C")->time(), 0.5f);
  anim.stop();
  EXPECT_FALSE(anim.is_playing());
  EXPECT_EQ(anim.clip("C")->time(), 0.0f);
}

TEST_F(ClipAnimationTest, EachClipKeepsItsOwnSpeed) {
  // The clips sit on different layers so that playing Slow does not stop Fast, and a length of 10
  // keeps the one-second tick clear of any wrap.
  ClipAnimation& anim = load_one(R"([{"type": "Animation", "clips": [
      {"name": "Fast", "length": 10, "wrap": "loop", "speed": 2},
      {"name": "Slow", "length": 10, "wrap": "loop", "layer": 1}]}])");
  EXPECT_FLOAT_EQ(anim.clip("Fast")->speed(), 2.0f);
  anim.clip("Slow")->set_speed(0.5f);
  anim.play("Fast");
  anim.play("Slow");
  world->tick(1.0f);
  // One second at speed 2 gives 2.0, and at the speed of 0.5 set from code gives 0.5.
  EXPECT_FLOAT_EQ(anim.clip("Fast")->time(), 2.0f);
  EXPECT_FLOAT_EQ(anim.clip("Slow")->time(), 0.5f);
}

TEST_F(ClipAnimationTest, PlayStopsOnlyItsLayerAndAPlayingClipGoesOn) {
  ClipAnimation& anim = load_one(three_clips);
  ASSERT_TRUE(anim.play("A"));
  ASSERT_TRUE(anim.play("C"));
  world->tick(quarter);
  world->tick(quarter);

  // A is at 0.5 now, so going on gives 0.75 after the next frame, where a restart would give 0.25.
  anim.play("A");  // already playing: not restarted
  world->tick(quarter);
  EXPECT_FLOAT_EQ(anim.clip("A")->time(), 0.75f);

  anim.play("B");  // replaces A on layer 0, leaves C on layer 1
  EXPECT_FALSE(anim.is_playing("A"));
  EXPECT_EQ(anim.clip("A")->time(), 0.0f);
  EXPECT_TRUE(anim.is_playing("B"));
  EXPECT_TRUE(anim.is_playing("C"));
  EXPECT_FLOAT_EQ(anim.clip("C")->time(), 0.75f);

  // Moving a clip to another layer changes what it replaces.
  anim.clip("C")->set_layer(0);
  // C is already playing, yet the call still clears the other clips of its present layer, so B
  // stops.
  anim.play("C");
  EXPECT_FALSE(anim.is_playing("B"));

  // C is still on layer 0, so this stops it. Moving it back to layer 1 before playing it again
  // leaves A and C running side by side, which gives stop_all a clip to stop on each layer.
  anim.play("A");
  anim.clip("C")->set_layer(1);
  anim.play("C");
  anim.play("B", PlayMode::stop_all);
  EXPECT_FALSE(anim.is_playing("A"));
  EXPECT_FALSE(anim.is_playing("C"));
  EXPECT_TRUE(anim.is_playing("B"));
}

TEST_F(ClipAnimationTest, CrossFadeMovesWeightsOverTheFadeLengthOnItsLayerOnly) {
  ClipAnimation& anim = load_one(three_clips);
  anim.play("A");
  anim.play("C");
  world->tick(quarter);
  // The incoming clip counts as playing from the call on, although its weight stays 0 until a
  // frame has run.
  ASSERT_TRUE(anim.cross_fade("B", 0.5f));
  EXPECT_EQ(anim.clip("B")->weight(), 0.0f);
  EXPECT_TRUE(anim.is_playing("B"));

  // A quarter second of a half-second fade is half way: A falls from 1 to 0.5 as B rises from 0 to
  // 0.5.
  world->tick(quarter);
  EXPECT_FLOAT_EQ(anim.clip("A")->weight(), 0.5f);
  EXPECT_FLOAT_EQ(anim.clip("B")->weight(), 0.5f);
  EXPECT_TRUE(anim.is_playing("A"));  // still playing while it fades out
  EXPECT_FLOAT_EQ(anim.clip("A")->time(), 0.5f);
  EXPECT_FLOAT_EQ(anim.clip("B")->time(), 0.25f);
  EXPECT_EQ(anim.clip("C")->weight(), 1.0f);

  // This frame completes the fade. The outgoing clip is then stopped like any other, with time and
  // weight back at 0, and B's weight lands on exactly 1.
  world->tick(quarter);
  EXPECT_FALSE(anim.is_playing("A"));
  EXPECT_EQ(anim.clip("A")->weight(), 0.0f);
  EXPECT_EQ(anim.clip("A")->time(), 0.0f);
  EXPECT_EQ(anim.clip("B")->weight(), 1.0f);
  EXPECT_TRUE(anim.is_playing("C"));

  // Without a fade length it is a plain play.
  anim.cross_fade("A", 0.0f);
  // No frame runs between the call and these checks, so the switch has to be immediate.
  EXPECT_EQ(anim.clip("A")->weight(), 1.0f);
  EXPECT_FALSE(anim.is_playing("B"));
}

// Counts the animation events its object receives by function name.
class StepListener : public engine::Component, public engine::AnimationEventReceiver {
 public:
  // Returning false for other names tells the sender that this receiver did not handle the event.
  bool on_animation_event(std::string_view function) override {
    if (function != "Step") return false;
    ++steps;
    return true;
  }
  int steps = 0;
};

TEST_F(ClipAnimationTest, EventsFireEachTimePlaybackPassesThemIncludingEveryLoop) {
  engine::LogCapture cap;
  // Both clips list the later event first, so firing must not depend on the events being written
  // in time order. Die names no wrap mode and so plays once.
  ClipAnimation& anim = load_one(R"([{"type": "Animation", "default_clip": "Walk", "clips": [
      {"name": "Walk", "length": 1, "wrap": "loop",
       "events": [{"time": 0.5, "function": "Step"}, {"time": 0, "function": "Begin"}]},
      {"name": "Die", "length": 1, "layer": 1,
       "events": [{"time": 1, "function": "Finished"}, {"time": 0.5, "function": "Nobody"}]}]}])");
  // The listener and the handlers must be in place before the first tick, because that frame
  // starts Walk and fires Begin.
  auto* listener = anim.object().add_component<StepListener>();
  int begins = 0;
  int steps = 0;
  int finished = 0;
  anim.add_event_handler("Begin", [&] { ++begins; });
  anim.add_event_handler("Step", [&] { ++steps; });
  anim.add_event_handler("Finished", [&] { ++finished; });

  struct Expect {
    int begins, steps;
  };
  // Begin fires as the clip starts and again at each wrap; Step at each pass of the middle.
  const Expect after_frame[] = {{1, 0}, {1, 1}, {1, 1}, {1, 1}, {2, 1}, {2, 2}, {2, 2}, {2, 2}, {3, 2}};
  // Frame 4 lands exactly on the clip's end and begins stays at 1; the new Begin is counted in
  // frame 5, once playback moves past the wrap. Step at 0.5 is counted in frame 2, the frame that
  // arrives on it.
  for (std::size_t i = 0; i < std::size(after_frame); ++i) {
    world->tick(quarter);
    EXPECT_EQ(begins, after_frame[i].begins) << "frame " << i + 1;
    EXPECT_EQ(steps, after_frame[i].steps) << "frame " << i + 1;
  }
  EXPECT_EQ(listener->steps, steps);  // the receiver component hears the same events

  // One long frame passes the events once per loop it covers: 0.25 -> 2.75 crosses 0.5, 1.5 and 2.5.
  world->tick(2.5f);
  EXPECT_EQ(steps, 2 + 3);
  // The same frame passes the loop start at 1 and at 2, which adds two to the three counted so
  // far.
  EXPECT_EQ(begins, 3 + 2);

  // A once clip fires its end event as it stops, once; the unhandled event is logged once.
  anim.play("Die");
  // 120 frames are two seconds at 60 a second, well past the end of the one-second clip.
  world->run_frames(120);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(anim.is_playing("Die"));
  // The second run fires Finished again and passes Nobody again, but the missing handler is still
  // logged only once.
  anim.play("Die");
  world->run_frames(120);
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(cap.count("no handler for event \"Nobody\" of clip \"Die\""), 1) << cap.text();
}

TEST_F(ClipAnimationTest, OwnedHandlerIsDroppedWithItsOwner) {
  ClipAnimation& anim = load_one(R"([{"type": "Animation", "default_clip": "Walk", "clips": [
      {"name": "Walk", "length": 0.5, "wrap": "loop", "events": [{"time": 0.25, "function": "Step"}]}]}])");
  auto* owner = anim.object().add_component<StepListener>();
  int calls = 0;
  anim.add_event_handler(
      "Step", [&] { ++calls; }, owner);
  world->tick(quarter);
  EXPECT_EQ(calls, 1);
  world->destroy(owner);
  // From 0.25 this covers one whole loop of 0.5 and passes the event once more, so a handler that
  // was still registered would bring calls to 2.
  world->tick(0.5f);
  EXPECT_EQ(calls, 1);
}

TEST_F(ClipAnimationTest, UnknownClipIsRefusedAndLoggedOncePerName) {
  engine::LogCapture cap;
  ClipAnimation& anim = load_one(three_clips);
  EXPECT_FALSE(anim.play("Nope"));
  EXPECT_FALSE(anim.cross_fade("Nope"));
  EXPECT_FALSE(anim.is_playing("Nope"));
  EXPECT_FALSE(anim.play("Other"));
  // An unknown name yields a null pointer, so code that is not sure of the name must check before
  // using the result.
  EXPECT_EQ(anim.clip("Nope"), nullptr);
  // Four calls asked for this name, yet one line is logged.
  EXPECT_EQ(cap.count("no clip \"Nope\""), 1) << cap.text();
  EXPECT_EQ(cap.count("no clip \"Other\""), 1) << cap.text();
  EXPECT_TRUE(cap.contains("'O0'"));
}

TEST_F(ClipAnimationTest, TimeScaleZeroFreezesPlaybackAndFades) {
  ClipAnimation& anim = load_one(three_clips);
  anim.play("A");
  world->tick(quarter);
  // The fade starts before the clock is frozen, so the weights stay at their starting values of 1
  // and 0 through all 30 frames.
  anim.cross_fade("B", 0.5f);
  world->time().set_time_scale(0.0f);
  world->run_frames(30);
  EXPECT_FLOAT_EQ(anim.clip("A")->time(), 0.25f);
  EXPECT_EQ(anim.clip("A")->weight(), 1.0f);
  EXPECT_EQ(anim.clip("B")->weight(), 0.0f);
  world->time().set_time_scale(1.0f);
  // One quarter second picks up where both stood: A goes from 0.25 to 0.5, and the fade reaches
  // half of its 0.5 seconds.
  world->tick(quarter);
  EXPECT_FLOAT_EQ(anim.clip("A")->time(), 0.5f);
  EXPECT_FLOAT_EQ(anim.clip("B")->weight(), 0.5f);
}

TEST_F(ClipAnimationTest, DisabledAnimationHoldsStill) {
  ClipAnimation& anim = load_one(three_clips);
  anim.play("A");
  world->tick(quarter);
  anim.set_enabled(false);
  world->tick(quarter);
  EXPECT_FLOAT_EQ(anim.clip("A")->time(), 0.25f);
  // Enabling resumes the clip from 0.25. The frame spent disabled is not caught up, which would
  // give 0.75.
  anim.set_enabled(true);
  world->tick(quarter);
  EXPECT_FLOAT_EQ(anim.clip("A")->time(), 0.5f);
}

TEST_F(ClipAnimationTest, ContentReadsEveryClipFieldAndReportsBadEntries) {
  engine::LogCapture cap;
  ClipAnimation& anim =
      load_one(R"([{"type": "Animation", "default_clip": "Idle", "play_automatically": false,
      "clips": [
        {"name": "Idle", "length": 2.5, "wrap": "ping_pong", "speed": 0.5, "layer": 3,
         "events": [{"time": 1, "function": "Blink"}]},
        {"name": "Bad", "length": "long", "wrap": "sometimes", "colour": 1},
        {"name": "Idle", "length": 9}]}])");
  // Three entries give two clips: the faulty one is kept, while the repeated Idle is dropped and
  // the first keeps its length of 2.5.
  ASSERT_EQ(anim.clip_count(), 2u);
  const auto& idle = anim.clip_at(0);
  EXPECT_EQ(idle.name(), "Idle");
  EXPECT_EQ(idle.length(), 2.5f);
  EXPECT_EQ(idle.wrap(), engine::WrapMode::ping_pong);
  EXPECT_EQ(idle.speed(), 0.5f);
  EXPECT_EQ(idle.layer(), 3);
  ASSERT_EQ(idle.events().size(), 1u);
  EXPECT_EQ(idle.events()[0].function, "Blink");
  EXPECT_EQ(anim.default_clip(), "Idle");
  EXPECT_FALSE(anim.play_automatically());
  // The bad entry keeps its defaults where its values are wrong.
  EXPECT_EQ(anim.clip_at(1).length(), 1.0f);
  EXPECT_EQ(anim.clip_at(1).wrap(), engine::WrapMode::once);
  EXPECT_TRUE(cap.contains("Animation.clips[1].length: expected a number")) << cap.text();
  EXPECT_TRUE(cap.contains("Animation.clips[1].wrap: unknown enum name \"sometimes\"")) << cap.text();
  EXPECT_TRUE(cap.contains("Animation.clips[1].colour: unknown field")) << cap.text();
  EXPECT_TRUE(cap.contains("clip \"Idle\" is listed twice")) << cap.text();
  // Four messages are expected above but the count is 3, so not each logged complaint is a content
  // error.
  EXPECT_EQ(world->content_error_count(), 3);
}

}  // namespace
}  // namespace fivezones::testing
