/*
 * Checks how sampled input becomes held states, edges, axis values and touch phases. A scripted
 * source says what is down on which frame; the tests sample it frame by frame into an Input and
 * query the result. Edges and phases come from comparing a sample with the one before, so an Input
 * has to be kept across frames and sampled in order. Bad data from the source, such as NaN or
 * repeated ids, must give a defined value and a log line.
 */
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/base/log_capture.h"
#include "platform/input/scripted_input.h"

namespace engine {
namespace {

// Expected state of one button or key on one frame.
struct EdgeRow {
  std::int64_t frame;
  bool held;
  bool down;
  bool up;
};

// Back-to-back spans read as one hold, so a gap is needed for a second down edge.
const EdgeRow edge_rows[] = {
    {0, false, false, false}, {1, true, true, false},   {2, true, false, false}, {3, true, false, false},
    {4, true, false, false},  {5, false, false, true},  {6, true, true, false},  {7, true, false, false},
    {8, false, false, true},  {9, false, false, false},
};

TEST(Input, ButtonEdgesFollowTheScript) {
  ScriptedInput script;
  // Both ends of a span are included: 1 to 3 and 4 to 4 join into one hold, down on frame 1 and up
  // on frame 5. The presses on 6 and 7 join likewise, with the up edge on 8.
  script.hold_button("Fire1", 1, 3);
  script.hold_button("Fire1", 4, 4);
  script.press_button("Fire1", 6);
  script.press_button("Fire1", 7);
  Input input;
  for (const EdgeRow& row : edge_rows) {
    SCOPED_TRACE(testing::Message() << "frame " << row.frame);
    input.sample(&script, row.frame);
    EXPECT_EQ(input.get_button("Fire1"), row.held);
    EXPECT_EQ(input.get_button_down("Fire1"), row.down);
    EXPECT_EQ(input.get_button_up("Fire1"), row.up);
    // Buttons and keys are looked up separately, so a button's name is not found among the keys.
    EXPECT_FALSE(input.get_key("Fire1"));
  }
}

TEST(Input, KeyEdgesFollowTheScript) {
  ScriptedInput script;
  script.hold_key("Escape", 1, 3);
  script.hold_key("Escape", 4, 4);
  script.press_key("Escape", 6);
  script.press_key("Escape", 7);
  // One Input serves all rows, because an edge exists only in relation to the previous sample.
  Input input;
  for (const EdgeRow& row : edge_rows) {
    SCOPED_TRACE(testing::Message() << "frame " << row.frame);
    input.sample(&script, row.frame);
    EXPECT_EQ(input.get_key("Escape"), row.held);
    EXPECT_EQ(input.get_key_down("Escape"), row.down);
    EXPECT_EQ(input.get_key_up("Escape"), row.up);
    EXPECT_FALSE(input.get_button("Escape"));
  }
}

TEST(Input, OneFramePressIsDownThenUp) {
  ScriptedInput script;
  script.press_button("Jump", 3);
  // Held during the whole test, to show that the edges of one button do not disturb another.
  script.hold_button("Fire2", 0, 9);
  Input input;
  for (std::int64_t f = 0; f < 3; ++f)
    input.sample(&script, f);
  EXPECT_FALSE(input.get_button("Jump"));

  input.sample(&script, 3);
  EXPECT_TRUE(input.get_button("Jump"));
  EXPECT_TRUE(input.get_button_down("Jump"));
  EXPECT_FALSE(input.get_button_up("Jump"));

  input.sample(&script, 4);
  EXPECT_FALSE(input.get_button("Jump"));
  EXPECT_FALSE(input.get_button_down("Jump"));
  EXPECT_TRUE(input.get_button_up("Jump"));

  input.sample(&script, 5);
  EXPECT_FALSE(input.get_button_up("Jump"));
  // Other buttons are unaffected throughout.
  EXPECT_TRUE(input.get_button("Fire2"));
  // Its down edge was on frame 0, long before this sample.
  EXPECT_FALSE(input.get_button_down("Fire2"));
}

TEST(Input, AxesAreClampedAndAbsentOnesReadZero) {
  struct Case {
    float scripted;
    float expected;
  };
  const float inf = std::numeric_limits<float>::infinity();
  const Case cases[] = {{0.25f, 0.25f}, {-0.75f, -0.75f}, {2.5f, 1.0f},
                        {-3.0f, -1.0f}, {inf, 1.0f},      {-inf, -1.0f}};
  // Script and Input are new for each case, so no earlier value can carry over.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "scripted " << c.scripted);
    ScriptedInput script;
    // The axis is scripted for frame 0 only, so on frame 1 it must fall back to zero and not keep
    // its last value.
    script.set_axis("Horizontal", c.scripted, 0, 0);
    Input input;
    input.sample(&script, 0);
    EXPECT_EQ(input.get_axis("Horizontal"), c.expected);
    EXPECT_EQ(input.get_axis("Vertical"), 0.0f);
    input.sample(&script, 1);
    EXPECT_EQ(input.get_axis("Horizontal"), 0.0f);
  }
}

TEST(Input, NanAxisReadsZeroAndIsLogged) {
  LogCapture cap;
  ScriptedInput script;
  // NaN fails comparisons with both limits, so clamping alone does not settle it; it has to be
  // replaced by zero.
  script.set_axis("Vertical", std::nanf(""), 4, 4);
  Input input;
  input.sample(&script, 4);
  EXPECT_EQ(input.get_axis("Vertical"), 0.0f);
  EXPECT_TRUE(cap.contains("Input: axis 'Vertical' is NaN on frame 4")) << cap.text();
}

// Expected touch list of one frame.
struct TouchRow {
  std::int64_t frame;
  std::vector<Touch> touches;
};

// Compares by index, so order counts as well as content. On a count mismatch the ASSERT leaves
// this function, which keeps the loop from reading past the end of `expected`.
void expect_touches(const Input& input, const std::vector<Touch>& expected) {
  ASSERT_EQ(input.touch_count(), static_cast<int>(expected.size()));
  for (int i = 0; i < input.touch_count(); ++i) {
    SCOPED_TRACE(testing::Message() << "touch " << i);
    const Touch actual = input.touch(i);
    const Touch& want = expected[static_cast<std::size_t>(i)];
    EXPECT_EQ(actual.id, want.id);
    EXPECT_EQ(actual.position, want.position);
    EXPECT_EQ(actual.phase, want.phase);
  }
}

// Samples the rows into one Input and checks the touches after each. A row's phases depend on the
// row before, so rows must be in frame order with no gaps where a change matters.
void run_touch_rows(ScriptedInput& script, const std::vector<TouchRow>& rows) {
  Input input;
  for (const TouchRow& row : rows) {
    SCOPED_TRACE(testing::Message() << "frame " << row.frame);
    input.sample(&script, row.frame);
    expect_touches(input, row.touches);
  }
}

TEST(Input, TouchPhasesGoBeganStationaryMovedEnded) {
  const glm::vec2 a{10.0f, 20.0f};
  const glm::vec2 b{15.0f, 20.0f};
  ScriptedInput script;
  script.touch(1, a, 1, 2);
  // The same id goes on at a new position with no gap, so frame 3 reads as a move, not as an end
  // and a new begin.
  script.touch(1, b, 3, 4);
  run_touch_rows(script, {
                             {0, {}},
                             {1, {{1, a, TouchPhase::began}}},
                             {2, {{1, a, TouchPhase::stationary}}},
                             {3, {{1, b, TouchPhase::moved}}},
                             {4, {{1, b, TouchPhase::stationary}}},
                             // Ended touches are still reported, at their last position, once.
                             {5, {{1, b, TouchPhase::ended}}},
                             {6, {}},
                         });
}

TEST(Input, TwoTouchesKeepOldestFirstOrder) {
  const glm::vec2 p{100.0f, 100.0f};
  const glm::vec2 q{300.0f, 50.0f};
  const glm::vec2 q2{310.0f, 55.0f};
  ScriptedInput script;
  // The older touch has the higher id, so ordering by id would put the two the wrong way round.
  script.touch(5, p, 0, 2);
  script.touch(3, q, 1, 2);
  script.touch(3, q2, 3, 3);
  // Listed before id 3 by the source but newer: it goes last.
  script.touch(9, p, 3, 3);
  // On frame 3 the lifted touch 5 keeps its first place while it is reported as ended; on frame 4
  // it is gone and touch 3 moves up.
  run_touch_rows(script,
                 {
                     {0, {{5, p, TouchPhase::began}}},
                     {1, {{5, p, TouchPhase::stationary}, {3, q, TouchPhase::began}}},
                     {2, {{5, p, TouchPhase::stationary}, {3, q, TouchPhase::stationary}}},
                     {3, {{5, p, TouchPhase::ended}, {3, q2, TouchPhase::moved}, {9, p, TouchPhase::began}}},
                     {4, {{3, q2, TouchPhase::ended}, {9, p, TouchPhase::ended}}},
                     {5, {}},
                 });
}

TEST(Input, LiftedIdReusedLaterBeginsAgain) {
  const glm::vec2 p{1.0f, 2.0f};
  ScriptedInput script;
  script.touch(0, p, 0, 0);
  // Frame 1 has no touch with this id, so its return on frame 2 is a new touch even though the
  // position is the same.
  script.touch(0, p, 2, 2);
  run_touch_rows(script, {
                             {0, {{0, p, TouchPhase::began}}},
                             {1, {{0, p, TouchPhase::ended}}},
                             {2, {{0, p, TouchPhase::began}}},
                         });
}

TEST(Input, CanceledTouchIsReportedOnceWithoutEnding) {
  const glm::vec2 p{5.0f, 5.0f};
  ScriptedInput script;
  script.touch(2, p, 0, 1);
  // The callback runs once the scripted touches are in the frame, so it can change the entry at
  // index 0.
  script.on_frame([](InputFrame& frame, std::int64_t f) {
    // The touch is scripted up to this frame, so on frame 2 it is missing. Having been canceled,
    // it must not be reported as ended there.
    if (f == 1) frame.touches[0].canceled = true;
  });
  run_touch_rows(script, {
                             {0, {{2, p, TouchPhase::began}}},
                             {1, {{2, p, TouchPhase::canceled}}},
                             {2, {}},
                         });
}

TEST(Input, RepeatedTouchIdKeepsTheFirstAndIsLogged) {
  LogCapture cap;
  ScriptedInput script;
  // Adds two raw touches with one id but different positions, so the position shows which of them
  // was kept.
  script.on_frame([](InputFrame& frame, std::int64_t) {
    frame.touches.push_back(RawTouch{4, {1.0f, 1.0f}});
    frame.touches.push_back(RawTouch{4, {9.0f, 9.0f}});
  });
  Input input;
  input.sample(&script, 12);
  expect_touches(input, {{4, {1.0f, 1.0f}, TouchPhase::began}});
  EXPECT_TRUE(cap.contains("Input: touch id 4 reported more than once on frame 12")) << cap.text();
}

TEST(Input, MouseAndControllersComeFromTheSource) {
  ScriptedInput script;
  // The empty name is kept in the list, so "Gamepad" stays at index 1.
  script.set_controllers({"", "Gamepad"});
  script.on_frame([](InputFrame& frame, std::int64_t f) {
    if (f == 0) frame.mouse_position = {640.0f, 360.0f};
  });
  Input input;
  input.sample(&script, 0);
  EXPECT_EQ(input.mouse_position(), glm::vec2(640.0f, 360.0f));
  EXPECT_EQ(input.controllers(), (std::vector<std::string>{"", "Gamepad"}));
  // A frame that does not report the pointer leaves it where it was.
  input.sample(&script, 1);
  EXPECT_EQ(input.mouse_position(), glm::vec2(640.0f, 360.0f));
  // The index is the frame number passed to sample().
  EXPECT_EQ(input.frame_index(), 1);
}

TEST(Input, NullSourceReleasesEverything) {
  const glm::vec2 p{50.0f, 60.0f};
  ScriptedInput script;
  // The spans run well past the frames sampled here, so a release can come only from the missing
  // source.
  script.hold_button("Fire1", 0, 99);
  script.hold_key("A", 0, 99);
  script.set_axis("Horizontal", 1.0f, 0, 99);
  script.touch(1, p, 0, 99);
  script.set_controllers({"Gamepad"});
  script.on_frame([](InputFrame& frame, std::int64_t) { frame.mouse_position = {7.0f, 8.0f}; });
  Input input;
  input.sample(&script, 0);
  ASSERT_TRUE(input.get_button("Fire1"));

  // With no source, things held on frame 0 go up through the normal edge, and the touch ends at
  // its last position.
  input.sample(nullptr, 1);
  EXPECT_FALSE(input.get_button("Fire1"));
  EXPECT_TRUE(input.get_button_up("Fire1"));
  EXPECT_FALSE(input.get_key("A"));
  EXPECT_TRUE(input.get_key_up("A"));
  EXPECT_EQ(input.get_axis("Horizontal"), 0.0f);
  expect_touches(input, {{1, p, TouchPhase::ended}});
  EXPECT_TRUE(input.controllers().empty());
  // The pointer has no released state, so it stays where it was last reported.
  EXPECT_EQ(input.mouse_position(), glm::vec2(7.0f, 8.0f));

  // A second sample without a source shows that the up edges and the ended touch last one frame.
  input.sample(nullptr, 2);
  EXPECT_FALSE(input.get_button_up("Fire1"));
  EXPECT_FALSE(input.get_key_up("A"));
  EXPECT_EQ(input.touch_count(), 0);

  // Back on the source, held things go down again.
  input.sample(&script, 3);
  EXPECT_TRUE(input.get_button_down("Fire1"));
  expect_touches(input, {{1, p, TouchPhase::began}});
}

}  // namespace
}  // namespace engine
