#include "platform/window/display_window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/window/screen_mapping.h"
#include "platform/window/window_input.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using engine::MouseEvent;

// A real window (a virtual display under the test's xvfb-run) given events through its queue, as a
// script gives them; skipped where no display or no OpenGL 3.3 can be had.
class DisplayWindowEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    // Without a window manager the window may get the focus late, and a controller's input is
    // dropped while no window of the program has it.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (!window.open("fivezones test", 960, 540, false)) GTEST_SKIP() << "no window: " << window.error();
    // The display's own events of a new window (shown, focus, the pointer entering) come first.
    for (int i = 0; i < 20; ++i) {
      window.poll();
      SDL_Delay(10);
    }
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

// A game controller plugged in while the window runs (one of SDL's virtual ones) is read at each
// poll, reaches the game through the window's input as its axes, buttons and name, and is gone once
// unplugged.
TEST_F(DisplayWindowEvents, AControllerPluggedInIsReadUntilUnplugged) {
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                               SDL_CONTROLLER_BUTTON_MAX, 0);
  if (device < 0) GTEST_SKIP() << "no virtual game controller: " << SDL_GetError();
  SDL_Joystick* stick = SDL_JoystickOpen(device);
  ASSERT_NE(stick, nullptr) << SDL_GetError();
  window.poll();
  ASSERT_EQ(window.gamepads().size(), 1u);
  EXPECT_TRUE(window.gamepads()[0].left_stick == (engine::Vec2{0, 0}));

  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -32768);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, 1);
  window.poll();
  ASSERT_EQ(window.gamepads().size(), 1u);
  const engine::GamepadState& pad = window.gamepads()[0];
  EXPECT_NEAR(pad.left_stick.x, 1.0f, 1e-3f);
  EXPECT_NEAR(pad.left_stick.y, 1.0f, 1e-3f) << "pushed away from the player";
  EXPECT_TRUE(pad.a);
  EXPECT_TRUE(pad.start);
  EXPECT_FALSE(pad.b);

  TestContent content;
  auto world = content.make_world();
  engine::WindowInput input;
  input.take(*world, window, engine::ScreenMapping(960, 540));
  engine::InputFrame frame;
  input.fill(frame, 1);
  EXPECT_NEAR(frame.axes["Horizontal"], 0.70711f, 1e-3f);
  EXPECT_NEAR(frame.axes["Vertical"], 0.70711f, 1e-3f);
  EXPECT_TRUE(frame.buttons_held.contains("Jump"));
  EXPECT_TRUE(frame.keys_held.contains("Escape"));
  EXPECT_EQ(frame.controllers, std::vector<std::string>{pad.name});

  SDL_JoystickClose(stick);
  SDL_JoystickDetachVirtual(device);
  window.poll();
  EXPECT_TRUE(window.gamepads().empty());
}

}  // namespace
}  // namespace fivezones::testing
