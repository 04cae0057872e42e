#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/base/math_types.h"
#include "platform/window/primitive_mesh.h"

namespace engine {

struct FrameContents;
class GlProgram;
class UiRenderer;

// Draws a frame's contents into the current OpenGL 3.3 context: the clear colour, the shapes in
// their order (opaque ones writing depth, transparent ones blended over them), lit by the ambient
// light, the directional lights and the point and spot lights and faded into the fog; then the UI
// over them (UiRenderer).
class FrameRenderer {
 public:
  FrameRenderer();
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // Builds the shaders and meshes; false with `error()` saying why.
  bool init();
  const std::string& error() const { return error_; }

  void draw(const FrameContents& frame, int width, int height);
  // The colour of a drawn pixel, from the top-left of the drawable (call before presenting).
  Color read_pixel(int x, int y, int height) const;

 private:
  // A primitive's triangles on the graphics card.
  struct Mesh {
    unsigned array = 0;
    unsigned buffer = 0;
    int vertex_count = 0;
  };
  static constexpr std::size_t primitive_count = 4;

  void set_lights(const FrameContents& frame) const;
  void draw_world(const FrameContents& frame, float aspect) const;

  std::unique_ptr<GlProgram> program_;
  std::array<Mesh, primitive_count> meshes_{};
  std::unique_ptr<UiRenderer> ui_;
  std::string error_;
};

}  // namespace engine
