#pragma once

#include <memory>
#include <string>

#include "platform/base/math_types.h"

namespace engine {

struct FrameContents;
class GlProgram;
class UiRenderer;

// Draws a frame's contents into the current OpenGL 3.3 context: the clear colour, the boxes lit by
// ambient and sun and faded into the fog, then the UI over them (UiRenderer).
class FrameRenderer {
 public:
  FrameRenderer();
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // Builds the shaders and shapes; false with `error()` saying why.
  bool init();
  const std::string& error() const { return error_; }

  void draw(const FrameContents& frame, int width, int height);
  // The colour of a drawn pixel, from the top-left of the drawable (call before presenting).
  Color read_pixel(int x, int y, int height) const;

 private:
  std::unique_ptr<GlProgram> program_;
  unsigned cube_array_ = 0;
  unsigned cube_buffer_ = 0;
  std::unique_ptr<UiRenderer> ui_;
  std::string error_;
};

}  // namespace engine
