/*
 * Checks a ScriptedInput by asking it for single frames. A test adds spans, controllers or hooks,
 * then has the script fill an empty frame by index and looks at what was written. All state lives
 * in the script, so frames can be asked for in whatever order a test likes. Spans are applied
 * first and hooks afterwards, which the hook test relies on.
 */
#include "platform/input/scripted_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/log_capture.h"

namespace engine {
namespace {

InputFrame fill_frame(ScriptedInput& script, std::int64_t frame_index) {
  InputFrame frame;
  script.fill(frame, frame_index);
  return frame;
}

TEST(ScriptedInput, SpansIncludeBothEnds) {
  ScriptedInput script;
  // Both ends count: 2 to 4 holds the button on frames 2, 3 and 4, three frames and not two. The
  // loop also reads a frame before and one after, where it must be up.
  script.hold_button("Fire1", 2, 4);
  script.press_key("Space", 3);
  const std::vector<bool> fire = {false, false, true, true, true, false};
  const std::vector<bool> space = {false, false, false, true, false, false};
  for (std::int64_t f = 0; f < 6; ++f) {
    SCOPED_TRACE(testing::Message() << "frame " << f);
    const InputFrame frame = fill_frame(script, f);
    EXPECT_EQ(frame.buttons_held.contains("Fire1"), fire[static_cast<std::size_t>(f)]);
    EXPECT_EQ(frame.keys_held.contains("Space"), space[static_cast<std::size_t>(f)]);
  }
}

TEST(ScriptedInput, LaterSpanWinsWhereAxesOrTouchesOverlap) {
  ScriptedInput script;
  script.set_axis("Horizontal", 0.5f, 0, 9);
  script.set_axis("Horizontal", -0.25f, 3, 3);
  script.touch(1, {10.0f, 10.0f}, 0, 9);
  // The same touch id is used again, so on frame 3 the later position must replace the earlier
  // one; a second entry would make the size 2.
  script.touch(1, {40.0f, 10.0f}, 3, 3);

  const InputFrame before = fill_frame(script, 2);
  EXPECT_EQ(before.axes.at("Horizontal"), 0.5f);
  ASSERT_EQ(before.touches.size(), 1u);
  EXPECT_EQ(before.touches[0].position, glm::vec2(10.0f, 10.0f));

  const InputFrame overlap = fill_frame(script, 3);
  EXPECT_EQ(overlap.axes.at("Horizontal"), -0.25f);
  ASSERT_EQ(overlap.touches.size(), 1u);
  EXPECT_EQ(overlap.touches[0].position, glm::vec2(40.0f, 10.0f));
}

TEST(ScriptedInput, EmptySpanIsIgnoredWithAWarning) {
  LogCapture cap;
  ScriptedInput script;
  script.hold_button("Fire1", 5, 3);
  script.touch(7, {1.0f, 1.0f}, 2, 1);
  EXPECT_TRUE(cap.contains("ScriptedInput: button 'Fire1' spans frames 5..3")) << cap.text();
  EXPECT_TRUE(cap.contains("ScriptedInput: touch '7' spans frames 2..1")) << cap.text();
  // Frames 0 to 6 take in both spans' ends, so reading 5..3 as 3..5 would show up here.
  for (std::int64_t f = 0; f < 7; ++f) {
    const InputFrame frame = fill_frame(script, f);
    EXPECT_TRUE(frame.buttons_held.empty());
    EXPECT_TRUE(frame.touches.empty());
  }
}

TEST(ScriptedInput, HooksRunAfterTheScriptInOrderAdded) {
  ScriptedInput script;
  script.hold_button("Jump", 0, 0);
  script.set_controllers({"", "Gamepad"});
  std::vector<std::string> order;
  script.on_frame([&](InputFrame& frame, std::int64_t f) {
    order.push_back("first:" + std::to_string(f));
    // Sees what the script wrote and can change it.
    EXPECT_TRUE(frame.buttons_held.contains("Jump"));
    frame.mouse_position = {3.0f, 4.0f};
  });
  script.on_frame([&](InputFrame& frame, std::int64_t f) {
    order.push_back("second:" + std::to_string(f));
    frame.buttons_held.erase("Jump");
  });
  const InputFrame frame = fill_frame(script, 0);
  EXPECT_EQ(order, (std::vector<std::string>{"first:0", "second:0"}));
  EXPECT_FALSE(frame.buttons_held.contains("Jump"));
  EXPECT_EQ(frame.mouse_position, glm::vec2(3.0f, 4.0f));
  EXPECT_EQ(frame.controllers, (std::vector<std::string>{"", "Gamepad"}));
}

TEST(ScriptedInput, ClearDropsEverything) {
  ScriptedInput script;
  script.hold_button("Fire1", 0, 10);
  script.set_controllers({"Gamepad"});
  int hook_calls = 0;
  script.on_frame([&](InputFrame&, std::int64_t) { ++hook_calls; });
  script.clear();
  // Frame 1 lies inside the cleared span 0..10, so a span that survived would show as a held
  // button.
  const InputFrame frame = fill_frame(script, 1);
  EXPECT_TRUE(frame.buttons_held.empty());
  EXPECT_TRUE(frame.controllers.empty());
  EXPECT_EQ(hook_calls, 0);
}

}  // namespace
}  // namespace engine
