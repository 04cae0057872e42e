#include "platform/render/screen_capture.h"

#include "platform/base/log.h"

namespace engine {

bool capture_screen(const std::filesystem::path& file, int size_factor) {
  log::info("screen capture: no renderer, '{}' (size factor {}) not written", file.string(), size_factor);
  return false;
}

}  // namespace engine
