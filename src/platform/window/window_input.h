#pragma once

#include "platform/input/input_source.h"
#include "platform/window/gamepad_input.h"
#include "platform/window/keyboard_input.h"
#include "platform/window/mouse_input.h"
#include "platform/window/screen_mapping.h"

namespace engine {

class DisplayWindow;
class SceneObject;
class World;

// Everything the person at a window plays with, as one input source: the keyboard, the mouse and
// the game controllers. Buttons and keys of any device count; axes of several devices add up,
// kept within -1..1.
class WindowInput : public InputSource {
 public:
  // Takes what the window read at its last poll for the coming frame: the keys, the pointer, the
  // controllers (whose d-pad and A act on the UI's selection now). The pointer is read through
  // `mapping`, the way the UI is drawn.
  void take(World& world, const DisplayWindow& window, const ScreenMapping& mapping);
  // Acts on the mouse buttons' presses and releases and the wheel's turns of that poll, once the
  // frame has run (see MouseInput::apply).
  void after_frame(World& world, const DisplayWindow& window, const ScreenMapping& mapping);
  void fill(InputFrame& frame, std::int64_t frame_index) override;
  // The widget under the mouse pointer (see MouseInput::hovered).
  const SceneObject* hovered(World& world) const { return mouse_.hovered(world); }

  // Adds `from`'s state to `into`.
  static void merge(InputFrame& into, const InputFrame& from);

 private:
  KeyboardInput keyboard_;
  MouseInput mouse_;
  GamepadInput gamepad_;
};

}  // namespace engine
