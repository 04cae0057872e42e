#pragma once

#include <iosfwd>

#include "play_options.h"

namespace fivezones {

// Plays the game without a window: a world over the content and the data folder, started at the
// build's first scene and run for a fixed number of frames of 1/60 s. Returns the exit code.
class HeadlessRunner {
 public:
  explicit HeadlessRunner(PlayOptions options) : options_(std::move(options)) {}
  int run(std::ostream& out);

 private:
  PlayOptions options_;
};

}  // namespace fivezones
