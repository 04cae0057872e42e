/*
 * Queues capture requests and serves them all from one read of the drawn frame. The constructor
 * registers the writer as the capture target, and requests then gather until write_pending reads
 * the pixels, makes them opaque, and flips and enlarges them for each request.
 */
#include "platform/window/screenshot_writer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>
#include <system_error>

#include "platform/base/log.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {

namespace {

constexpr int channels = 4;

}  // namespace

ScreenshotWriter::ScreenshotWriter() {
  set_screen_capture_target(this);
}

ScreenshotWriter::~ScreenshotWriter() {
  // Clears the target only while it is still this writer, so one registered later keeps its place.
  if (screen_capture_target() == this) set_screen_capture_target(nullptr);
}

bool ScreenshotWriter::capture(const std::filesystem::path& file, int size_factor) {
  // True means queued, not written; a failure shows only later, in the log and the count.
  pending_.push_back({file, std::max(size_factor, 1)});
  return true;
}

std::vector<unsigned char> ScreenshotWriter::to_image(const std::vector<unsigned char>& bottom_up, int width,
                                                      int height, int factor) {
  factor = std::max(factor, 1);
  const auto w = static_cast<std::size_t>(width);
  const auto h = static_cast<std::size_t>(height);
  const auto f = static_cast<std::size_t>(factor);
  std::vector<unsigned char> out(w * f * h * f * channels);
  for (std::size_t y = 0; y < h * f; ++y) {
    // With 2 rows and a factor of 2, output rows 0 and 1 come from source row 1, rows 2 and 3 from
    // row 0.
    const std::size_t source_row = h - 1 - y / f;
    for (std::size_t x = 0; x < w * f; ++x) {
      const std::size_t from = (source_row * w + x / f) * channels;
      const std::size_t to = (y * w * f + x) * channels;
      std::copy_n(bottom_up.begin() + static_cast<std::ptrdiff_t>(from), channels,
                  out.begin() + static_cast<std::ptrdiff_t>(to));
    }
  }
  return out;
}

int ScreenshotWriter::write_pending(int width, int height) {
  // A frame without area leaves the requests queued for a later call.
  if (pending_.empty() || width <= 0 || height <= 0) return 0;
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                                    channels);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // A screenshot is opaque, whatever alpha the drawing left behind.
  for (std::size_t i = channels - 1; i < pixels.size(); i += channels)
    pixels[i] = 255;
  int written = 0;
  for (const Request& request : pending_) {
    const std::vector<unsigned char> image = to_image(pixels, width, height, request.size_factor);
    const int w = width * request.size_factor;
    const int h = height * request.size_factor;
    std::error_code error;
    // The error is not looked at here: if the folder cannot be made, the PNG write below fails and
    // is logged.
    if (request.file.has_parent_path())
      std::filesystem::create_directories(request.file.parent_path(), error);
    if (stbi_write_png(request.file.string().c_str(), w, h, channels, image.data(), w * channels) == 0) {
      log::warn("screen capture: cannot write '{}'", request.file.string());
      continue;
    }
    log::info("screen capture: '{}' written, {} x {}", request.file.string(), w, h);
    ++written;
  }
  // Failed requests are dropped too, so none is tried again on the next frame.
  pending_.clear();
  return written;
}

}  // namespace engine
