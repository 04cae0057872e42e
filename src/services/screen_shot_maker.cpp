/*
 * Takes numbered screenshots on request while the game runs in the editor. CaptureScreenshot
 * checks the world, the editor and the time since the last capture, then asks NextScreenshotPath
 * for a free file name. The count and the time are static, so they carry over between scenes.
 */
#include "services/screen_shot_maker.h"

#include <string>
#include <system_error>

#include "model/game_world.h"
#include "platform/base/log.h"
#include "platform/core/world.h"
#include "platform/render/screen_capture.h"
#include "platform/services/services.h"

namespace fivezones {

int ScreenShotMaker::ScreenshotCount = 0;
double ScreenShotMaker::LastScreenshotTime = 0.0;

namespace {

std::filesystem::path ScreenshotPath(const std::filesystem::path& folder, int number) {
  return folder / ("Screens" + std::to_string(number) + ".png");
}

}  // namespace

std::filesystem::path ScreenShotMaker::NextScreenshotPath(const std::filesystem::path& folder) {
  // Files of earlier runs are not overwritten: the count moves past every number already taken.
  std::error_code error;
  // With Screens0.png and Screens1.png present, a count of 0 moves to 2. The error_code overload
  // returns false instead of throwing when the query fails, which ends the loop.
  while (std::filesystem::exists(ScreenshotPath(folder, ScreenshotCount), error))
    ++ScreenshotCount;
  return ScreenshotPath(folder, ScreenshotCount);
}

void ScreenShotMaker::CaptureScreenshot() {
  engine::World* world = GameWorld::Get();
  if (world == nullptr) return;
  engine::Application& application = world->services().application();
  if (!application.is_editor()) return;
  const double now = world->time().unscaled_time();
  // After a capture at 5.0 seconds, the next needs a clock past 5.1.
  if (now <= LastScreenshotTime + kMinInterval) return;

  const std::filesystem::path path = NextScreenshotPath(application.data_folder());
  engine::log::info("{}", path.string());
  engine::capture_screen(path, kSizeFactor);
  // Raised at once, so the next capture takes a new number even if this file is not on disk yet.
  ++ScreenshotCount;
  LastScreenshotTime = now;
}

void ScreenShotMaker::ResetForTests() {
  ScreenshotCount = 0;
  LastScreenshotTime = 0.0;
}

}  // namespace fivezones
