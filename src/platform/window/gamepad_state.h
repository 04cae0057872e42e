#pragma once

#include <string>

#include "platform/base/math_types.h"

namespace engine {

// One game controller as the window read it at the last poll: its sticks as the device reports
// them (no dead zone yet), its trigger and its buttons by their place on a standard pad.
struct GamepadState {
  std::string name;
  // -1..1 each; y grows upwards (stick pushed away from the player).
  Vec2 left_stick{0.0f, 0.0f};
  // 0 (released) .. 1 (fully pulled).
  float right_trigger = 0.0f;
  bool a = false;
  bool b = false;
  bool x = false;
  bool left_shoulder = false;
  bool start = false;
  bool back = false;
  bool dpad_up = false;
  bool dpad_down = false;
  bool dpad_left = false;
  bool dpad_right = false;
};

}  // namespace engine
