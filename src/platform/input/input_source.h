#pragma once

#include <cstdint>

#include "platform/input/input_frame.h"

namespace engine {

// Where raw input comes from: the device on a real run, a script in tests and for the bot.
class InputSource {
 public:
  virtual ~InputSource() = default;

  // Writes the raw state of frame `frame_index` into `frame`. It arrives empty except for
  // `mouse_position`, which holds the previous frame's value so a source with no pointer to
  // report leaves it where it was.
  virtual void fill(InputFrame& frame, std::int64_t frame_index) = 0;
};

}  // namespace engine
