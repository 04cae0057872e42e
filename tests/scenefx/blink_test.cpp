#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_components.h"
#include "platform/core/world.h"
#include "platform/render/renderer.h"
#include "scenefx/blink_image_sequence_eye.h"
#include "scenefx/blinks_image_sequence_controller.h"
#include "support/engine/test_world.h"

namespace fivezones {
namespace {

struct BlinkCase {
  std::string frames;  // the eye's sequence as JSON
  // What the eye shows after each frame of 0.25 s (a texture name, or "-" while hidden), the first
  // blink starting in frame 1.
  std::vector<std::string> shown;
  float time_per_frame = 0.3f;
};

class EyeBlink : public ::testing::TestWithParam<BlinkCase> {};

std::string Shown(const engine::Renderer& renderer) {
  return renderer.enabled() ? renderer.material()->main_texture() : "-";
}

// A frame changes in the first step in which the timer passes `_timePerFrame`; the second blink
// leaves frame 0 at once, because the timer was left past it.
TEST_P(EyeBlink, FlipsThroughItsFramesThenHides) {
  const BlinkCase c = GetParam();
  testing::TestContent content;
  auto world = content.make_world();
  RegisterGameComponents(world->registry());
  ASSERT_TRUE(world->load_objects(R"({"objects": [{"name": "Eye", "components": [
      {"type": "Renderer", "materials": ["Eye"]},
      {"type": "BlinkImageSequenceEye", "_timePerFrame": )" +
                                      std::to_string(c.time_per_frame) + R"(, "_eyeAnimationSequence": )" +
                                      c.frames + "}]}]}",
                                  "fx"));
  world->tick(0.25f);
  auto* renderer = world->find_object("Eye")->get_component<engine::Renderer>();
  auto* eye = world->find_object("Eye")->get_component<BlinkImageSequenceEye>();
  EXPECT_FALSE(renderer->enabled());
  EXPECT_FALSE(eye->enabled());
  std::vector<std::string> shown;
  eye->Play();
  for (std::size_t i = 0; i < c.shown.size(); ++i) {
    // The second blink starts right after the first has hidden.
    if (i == c.shown.size() / 2) eye->Play();
    shown.push_back(Shown(*renderer));
    world->tick(0.25f);
  }
  EXPECT_EQ(shown, c.shown);
  EXPECT_FALSE(eye->enabled());
}

INSTANTIATE_TEST_SUITE_P(Sequences, EyeBlink,
                         ::testing::Values(
                             // No frames: Play does nothing.
                             BlinkCase{"[]", {"-", "-", "-", "-"}},
                             BlinkCase{R"(["shut"])", {"shut", "shut", "-", "-", "shut", "-", "-", "-"}},
                             BlinkCase{R"(["half", "shut", "open"])",
                                       {"half", "half", "shut", "shut", "open", "open", "-", "-", "half",
                                        "shut", "shut", "open", "open", "-", "-", "-"}},
                             // A timer exactly at `_timePerFrame` has not passed it yet.
                             BlinkCase{R"(["a", "b"])",
                                       {"a", "a", "a", "b", "b", "b", "-", "-", "a", "b", "b", "b", "-", "-",
                                        "-", "-"},
                                       0.5f}));

// A controller with the given `_maxInterval`, over its first 200 pauses: the shortest and longest.
std::pair<float, float> PauseRange(float max_interval) {
  testing::TestContent content;
  auto world = content.make_world();
  RegisterGameComponents(world->registry());
  EXPECT_TRUE(world->load_objects(R"({"objects": [
      {"name": "Eye", "components": [{"type": "Renderer"}, {"type": "BlinkImageSequenceEye", "_eyeAnimationSequence": ["a"]}]},
      {"name": "Face", "components": [{"type": "BlinksImageSequenceController", "_blinks": ["Eye"], "_maxInterval": )" +
                                      std::to_string(max_interval) + "}]}]}",
                                  "fx"));
  world->tick(0.0f);
  auto* controller = world->find_object("Face")->get_component<BlinksImageSequenceController>();
  float lowest = 1e9f;
  float highest = -1.0f;
  int blinks = 0;
  auto* eye = world->find_object("Eye")->get_component<BlinkImageSequenceEye>();
  for (int i = 0; i < 200; ++i) {
    const float pause = controller->BlinkInterval();
    lowest = std::min(lowest, pause);
    highest = std::max(highest, pause);
    // Step just past the pause: the eyes blink and a new pause is drawn.
    world->tick(pause + 0.01f);
    blinks += eye->enabled() ? 1 : 0;
    eye->Stop();
  }
  EXPECT_EQ(blinks, 200);
  return {lowest, highest};
}

TEST(BlinksImageSequenceController, PausesRunFromHalfTheLongestTruncatedToIt) {
  const auto [low5, high5] = PauseRange(5.0f);
  EXPECT_GE(low5, 2.0f);
  EXPECT_LT(low5, 2.1f);
  EXPECT_LE(high5, 5.0f);
  EXPECT_GT(high5, 4.9f);
  const auto [low4, high4] = PauseRange(4.0f);
  EXPECT_GE(low4, 2.0f);
  EXPECT_LT(low4, 2.1f);
  EXPECT_LE(high4, 4.0f);
  // Half of 1 truncates to 0: a blink may follow at once.
  const auto [low1, high1] = PauseRange(1.0f);
  EXPECT_GE(low1, 0.0f);
  EXPECT_LT(low1, 0.05f);
  EXPECT_LE(high1, 1.0f);
  EXPECT_GT(high1, 0.95f);
}

TEST(BlinksImageSequenceController, AllEyesBlinkInTheSameFrameAndAGoneEyeIsSkipped) {
  testing::TestContent content;
  auto world = content.make_world();
  RegisterGameComponents(world->registry());
  ASSERT_TRUE(world->load_objects(R"({"objects": [
      {"name": "Left", "components": [{"type": "Renderer"}, {"type": "BlinkImageSequenceEye", "_eyeAnimationSequence": ["a", "b"]}]},
      {"name": "Gone", "components": [{"type": "Renderer"}, {"type": "BlinkImageSequenceEye", "_eyeAnimationSequence": ["a"]}]},
      {"name": "Right", "components": [{"type": "Renderer"}, {"type": "BlinkImageSequenceEye", "_eyeAnimationSequence": ["a", "b"]}]},
      {"name": "Face", "components": [{"type": "BlinksImageSequenceController", "_blinks": ["Left", "Gone", "Right"], "_maxInterval": 1}]}]})",
                                  "fx"));
  world->tick(0.0f);
  world->destroy(world->find_object("Gone"));
  auto* left = world->find_object("Left")->get_component<BlinkImageSequenceEye>();
  auto* right = world->find_object("Right")->get_component<BlinkImageSequenceEye>();
  int frames = 0;
  while (!left->enabled() && frames < 100) {
    world->tick(0.02f);
    ++frames;
    EXPECT_EQ(left->enabled(), right->enabled());
  }
  EXPECT_TRUE(right->enabled());
  EXPECT_LE(frames, 51);
}

}  // namespace
}  // namespace fivezones
