#pragma once

#include <filesystem>
#include <vector>

#include "platform/render/screen_capture.h"

namespace engine {

// Writes the screenshots the game asks for as PNG files of the drawn frame. While it lives it is the
// engine's capture target: a capture asked during a frame is kept until that frame is drawn, then
// `write_pending` reads the drawable back and writes it, scaled by the size factor asked for.
class ScreenshotWriter : public ScreenCaptureTarget {
 public:
  ScreenshotWriter();
  ~ScreenshotWriter() override;
  ScreenshotWriter(const ScreenshotWriter&) = delete;
  ScreenshotWriter& operator=(const ScreenshotWriter&) = delete;

  bool capture(const std::filesystem::path& file, int size_factor) override;
  bool has_pending() const { return !pending_.empty(); }
  // Writes every capture asked since the last call from the current OpenGL context's drawable (call
  // after drawing, before presenting). Returns how many files were written; a file that cannot be
  // written is logged.
  int write_pending(int width, int height);

  // RGBA rows as OpenGL reads them (bottom row first) turned top row first and each pixel repeated
  // `factor` times across and down (1 or more).
  static std::vector<unsigned char> to_image(const std::vector<unsigned char>& bottom_up, int width,
                                             int height, int factor);

 private:
  struct Request {
    std::filesystem::path file;
    int size_factor = 1;
  };
  std::vector<Request> pending_;
};

}  // namespace engine
