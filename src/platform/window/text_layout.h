#pragma once

#include <string_view>
#include <vector>

#include "platform/ui/screen_rect.h"
#include "platform/ui/text_alignment.h"

namespace engine {

class FontFace;

// Text laid out in a box of the virtual screen: one quad per visible glyph, with its place in the
// font's atlas, and the box of each line. Pure arithmetic over the font's metrics; nothing is drawn.
class TextLayout {
 public:
  struct Quad {
    ScreenRect rect;
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 0.0f;
    float v1 = 0.0f;
  };

  // Lays `text` (UTF-8; a line feed starts a new line) out at `size` pixels of line height in `box`.
  // With `wrap` and a box of some width, a line that would pass the box's right edge breaks at the
  // last space before it (a single word wider than the box keeps its own line). Each line is placed
  // across the box by the horizontal alignment, the block of lines down it by the vertical one; a box
  // of no size places the text around its corner point the same way.
  static TextLayout lay_out(const FontFace& face, std::string_view text, float size, const ScreenRect& box,
                            TextAlignment alignment, bool wrap);

  std::vector<Quad> quads;
  // Each line's box: as wide as its glyphs advance the pen, as high as a line.
  std::vector<ScreenRect> lines;
  float line_height = 0.0f;
};

}  // namespace engine
