#pragma once

#include <filesystem>

namespace engine {

// What saves frames as images: a front end with a window installs one for as long as it draws.
// It may write the file once the frame being built is drawn.
class ScreenCaptureTarget {
 public:
  virtual ~ScreenCaptureTarget() = default;
  virtual bool capture(const std::filesystem::path& file, int size_factor) = 0;
};

// Saves the current frame as a PNG at `file`, scaled by `size_factor` (1: the screen's own
// resolution, below 1 taken as 1) through the installed target, which returns true. Headless there
// is no frame: nothing is written and false returned; the first such call of the run says so in the
// log, the later ones are quiet.
bool capture_screen(const std::filesystem::path& file, int size_factor);

// Installs the target captures go to (null: none, headless). The caller keeps it alive while set.
void set_screen_capture_target(ScreenCaptureTarget* target);
ScreenCaptureTarget* screen_capture_target();

}  // namespace engine
