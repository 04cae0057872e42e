#include "platform/window/display_window.h"

#include <gtest/gtest.h>

namespace {

using engine::MouseEvent;

// A real window (a virtual display under the test's xvfb-run) given events through its queue, as a
// script gives them; skipped where no display or no OpenGL 3.3 can be had.
class DisplayWindowEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!window.open("fivezones test", 960, 540, false)) GTEST_SKIP() << "no window: " << window.error();
    window.poll();
  }
  bool Held(const char* key) const { return window.held_keys().contains(key); }

  engine::DisplayWindow window;
};

// A key is held from the poll after its press to the poll before its release; one pressed and let
// go between two polls is still held for the one frame, so a quick tap is never lost.
TEST_F(DisplayWindowEvents, KeysAreHeldFromPressToReleaseAndATapCountsOnce) {
  ASSERT_TRUE(window.push_key("Left Shift", true));
  ASSERT_TRUE(window.poll());
  EXPECT_TRUE(Held("Left Shift"));
  window.poll();
  EXPECT_TRUE(Held("Left Shift")) << "still down";
  window.push_key("Left Shift", false);
  window.poll();
  EXPECT_FALSE(Held("Left Shift"));

  window.push_key("Space", true);
  window.push_key("Space", false);
  window.poll();
  EXPECT_TRUE(Held("Space")) << "tapped between two polls";
  window.poll();
  EXPECT_FALSE(Held("Space"));

  EXPECT_FALSE(window.push_key("No Such Key", true));
}

// The mouse buttons' presses and releases come in order with where they were, once each; the
// pointer stays where the last of them was.
TEST_F(DisplayWindowEvents, MouseButtonsComeInOrderWithTheirPlaces) {
  window.push_mouse_button(MouseEvent::Button::left, {100, 50}, true);
  window.push_mouse_button(MouseEvent::Button::right, {300, 200}, true);
  window.push_mouse_button(MouseEvent::Button::left, {320, 210}, false);
  window.poll();
  const auto& events = window.mouse_events();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].button, MouseEvent::Button::left);
  EXPECT_TRUE(events[0].down);
  EXPECT_EQ(events[0].position, (engine::Vec2{100, 50}));
  EXPECT_EQ(events[1].button, MouseEvent::Button::right);
  EXPECT_FALSE(events[2].down);
  EXPECT_EQ(window.mouse_position(), (engine::Vec2{320, 210}));
  window.poll();
  EXPECT_TRUE(window.mouse_events().empty());
  EXPECT_EQ(window.mouse_position(), (engine::Vec2{320, 210}));
}

}  // namespace
