#include "platform/render/screen_capture.h"

#include <atomic>

#include "platform/base/log.h"

namespace engine {

namespace {

std::atomic<ScreenCaptureTarget*> current_target{nullptr};
std::atomic<bool> told_headless{false};

}  // namespace

bool capture_screen(const std::filesystem::path& file, int size_factor) {
  if (ScreenCaptureTarget* target = current_target.load()) return target->capture(file, size_factor);
  // A headless run may ask many times; once is enough to know why no image appears.
  if (!told_headless.exchange(true))
    log::info("screen capture: no window, so no screenshots are written this run (first: '{}')",
              file.string());
  return false;
}

void set_screen_capture_target(ScreenCaptureTarget* target) {
  current_target.store(target);
}

ScreenCaptureTarget* screen_capture_target() {
  return current_target.load();
}

}  // namespace engine
