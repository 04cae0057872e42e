#pragma once

#include "platform/base/math_types.h"

namespace engine {

// A mouse button going down or up, where the pointer was, in window units from the top-left.
struct MouseEvent {
  enum class Button { left, right };

  Button button = Button::left;
  bool down = true;
  Vec2 position{0.0f, 0.0f};
};

}  // namespace engine
