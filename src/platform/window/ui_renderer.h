#pragma once

#include <glm/mat4x4.hpp>
#include <memory>
#include <string>

#include "platform/window/ui_draw_list.h"

namespace engine {

class FontFace;
class GlProgram;

// Draws a frame's UI into the current OpenGL 3.3 context, over whatever is drawn already: the
// 1920 x 1080 virtual screen stretched over the whole drawable, blended by alpha, no depth test.
// World texts first, then the list's items in order; items cut by a scroll view's viewport are drawn
// through the scissor. Text comes from a TrueType font baked into an atlas texture (the bold face for
// world texts, the regular one where there is no bold); without a font the UI is drawn without
// text, said once.
class UiRenderer {
 public:
  static constexpr const char* default_font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* default_bold_font = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  explicit UiRenderer(std::string font_path = default_font, std::string bold_font_path = default_bold_font);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Builds the shader, the quad and the glyph atlases; false with `error()` saying why. A font that
  // cannot be read is not an error: the UI is drawn without text and `has_text()` is false.
  bool init();
  const std::string& error() const { return error_; }
  bool has_text() const;

  // `world_to_clip` is the main camera's view and projection, for the texts placed in the world; null
  // without a camera (they are not drawn then).
  void draw(const UiDrawList& list, const glm::mat4* world_to_clip, int width, int height);

 private:
  struct Face;

  void draw_item(const UiDrawList::Item& item, int width, int height);
  void draw_text(const UiDrawList::Item& item);
  bool load_face(Face& face, const std::string& path);

  std::string font_path_;
  std::string bold_font_path_;
  std::unique_ptr<GlProgram> program_;
  std::unique_ptr<Face> regular_;
  std::unique_ptr<Face> bold_;
  unsigned quad_array_ = 0;
  unsigned quad_buffer_ = 0;
  unsigned text_array_ = 0;
  unsigned text_buffer_ = 0;
  std::string error_;
};

}  // namespace engine
