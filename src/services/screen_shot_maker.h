#pragma once

#include <filesystem>

#include "platform/core/component.h"

namespace fivezones {

// A developer aid: numbered screenshots of the running game, taken only inside the development
// editor. The state is the process's; the component itself does nothing each frame.
class ScreenShotMaker : public engine::Component {
 public:
  // Captures are at least this far apart, in seconds of the unscaled clock.
  static constexpr double kMinInterval = 0.1;
  // Pixel scale of the captured file against the screen.
  static constexpr int kSizeFactor = 1;

  // Saves "Screens" + N + ".png" in the application's data folder, N the first number from
  // ScreenshotCount whose file does not exist yet. Outside the editor, with no bound world, or within
  // kMinInterval of the last capture: nothing. Headless the platform writes no file, but the number
  // and the time still advance.
  static void CaptureScreenshot();
  // The path the next capture would use in `folder`.
  static std::filesystem::path NextScreenshotPath(const std::filesystem::path& folder);

  // Tests only: no capture yet, as in a fresh process.
  static void ResetForTests();

  static int ScreenshotCount;
  // Unscaled world seconds at the last capture. The clock never goes back, so a scene change neither
  // blocks nor frees a capture.
  static double LastScreenshotTime;
};

}  // namespace fivezones
