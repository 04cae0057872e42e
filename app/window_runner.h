#pragma once

#include <iosfwd>

#include "play_options.h"

namespace fivezones {

// Plays the game in a window: the same world as a headless play, driven by the keyboard instead
// of the bot, drawn each frame and paced at 60 frames a second of real time. Returns the exit code.
class WindowRunner {
 public:
  explicit WindowRunner(PlayOptions options) : options_(std::move(options)) {}
  // Exit codes: 0 a clean run, 1 no window could be opened or content errors, 2 a --scene the build
  // does not list.
  int run(std::ostream& out);

 private:
  PlayOptions options_;
};

}  // namespace fivezones
