/*
 * Joins the keyboard, mouse and gamepads into one InputFrame. take() passes on the window's last
 * poll before the frame, fill() gathers the devices' state, and after_frame() acts on the mouse's
 * events afterwards.
 */
#include "platform/window/window_input.h"

#include <algorithm>

#include "platform/window/display_window.h"

namespace engine {

void WindowInput::take(World& world, const DisplayWindow& window, const ScreenMapping& mapping) {
  keyboard_.set_held(window.held_keys());
  mouse_.point(mapping, window.mouse_position());
  gamepad_.apply(world, window.gamepads());
}

void WindowInput::after_frame(World& world, const DisplayWindow& window, const ScreenMapping& mapping) {
  mouse_.apply(world, mapping, window.mouse_events());
  mouse_.turn_wheel(world, window.mouse_wheel());
}

void WindowInput::fill(InputFrame& frame, std::int64_t frame_index) {
  mouse_.fill(frame, frame_index);
  // The casts give the list one element type. Each device fills an empty frame of its own, so
  // merge() can add its axes to those already there.
  for (InputSource* source : {static_cast<InputSource*>(&keyboard_), static_cast<InputSource*>(&gamepad_)}) {
    InputFrame part;
    source->fill(part, frame_index);
    merge(frame, part);
  }
}

void WindowInput::merge(InputFrame& into, const InputFrame& from) {
  into.buttons_held.insert(from.buttons_held.begin(), from.buttons_held.end());
  into.keys_held.insert(from.keys_held.begin(), from.keys_held.end());
  for (const auto& [name, value] : from.axes) {
    // A missing axis starts at 0. 0.8 + 0.6 is cut to 1, while 1 and -1 cancel and the entry is
    // erased, so a resting axis has none.
    const float sum = std::clamp(into.axes[name] + value, -1.0f, 1.0f);
    if (sum != 0.0f) {
      into.axes[name] = sum;
    } else {
      into.axes.erase(name);
    }
  }
  into.touches.insert(into.touches.end(), from.touches.begin(), from.touches.end());
  into.controllers.insert(into.controllers.end(), from.controllers.begin(), from.controllers.end());
}

}  // namespace engine
