/*
 * Lays text out in stages: UTF-8 is decoded to code points, split at line feeds, wrapped at
 * spaces, then placed line by line as glyph quads. Wrapping and placing measure with the same
 * advances at the same scale, so a line's box matches what the wrap allowed. The line count must
 * be known before placing, since vertical alignment moves the whole block.
 */
#include "platform/window/text_layout.h"

#include <utility>

#include "platform/window/font_face.h"

namespace engine {

namespace {

using Line = std::u32string;

// Code points of UTF-8 text; a broken sequence reads as U+FFFD, which no font here bakes.
std::u32string decode(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t c = lead;
    if (lead >= 0xF0) {
      extra = 3;
      c = lead & 0x07U;
    } else if (lead >= 0xE0) {
      extra = 2;
      c = lead & 0x0FU;
    } else if (lead >= 0xC0) {
      extra = 1;
      c = lead & 0x1FU;
    } else if (lead >= 0x80) {
      // A continuation byte with no lead before it is broken on its own.
      extra = -1;
    }
    ++i;
    for (int k = 0; k < extra; ++k, ++i) {
      // Past the end of the text a zero stands in, which fails the test below, so a cut-off
      // sequence counts as broken.
      const auto next = i < text.size() ? static_cast<unsigned char>(text[i]) : 0U;
      if ((next & 0xC0U) != 0x80U) {
        // The byte that broke the sequence is not consumed: C3 41 gives U+FFFD and then 'A'.
        extra = -1;
        break;
      }
      c = (c << 6U) | (next & 0x3FU);
    }
    out.push_back(extra < 0 ? U'\uFFFD' : c);
  }
  return out;
}

float advance_of(const FontFace& face, const Line& line, float scale) {
  float width = 0.0f;
  for (const char32_t c : line)
    width += face.glyph(c).advance * scale;
  return width;
}

// The paragraph broken into lines no wider than `width` at its spaces (width 0 or less: one line).
void wrap_paragraph(const FontFace& face, const Line& paragraph, float scale, float width,
                    std::vector<Line>& lines) {
  if (width <= 0.0f) {
    lines.push_back(paragraph);
    return;
  }
  Line line;
  std::size_t start = 0;
  // Reaching size() itself lets an empty paragraph through once, so a blank line still yields a
  // line.
  while (start <= paragraph.size()) {
    std::size_t end = paragraph.find(U' ', start);
    if (end == Line::npos) end = paragraph.size();
    const Line word = paragraph.substr(start, end - start);
    Line joined = line;
    if (!joined.empty()) joined += U' ';
    joined += word;
    // A line must hold something before it can break, so a word too wide for the box does not
    // leave an empty line ahead of it.
    if (!line.empty() && advance_of(face, joined, scale) > width) {
      lines.push_back(std::move(line));
      joined = word;
    }
    line = std::move(joined);
    start = end + 1;
  }
  lines.push_back(std::move(line));
}

}  // namespace

TextLayout TextLayout::lay_out(const FontFace& face, std::string_view text, float size, const ScreenRect& box,
                               TextAlignment alignment, bool wrap) {
  TextLayout layout;
  const float scale = size / FontFace::bake_size;
  layout.line_height = (face.ascent() - face.descent() + face.line_gap()) * scale;
  if (text.empty()) return layout;

  std::vector<Line> lines;
  const std::u32string all = decode(text);
  std::size_t start = 0;
  // The same bound as in the wrap: "a" followed by a line feed gives two lines, the second empty.
  while (start <= all.size()) {
    std::size_t end = all.find(U'\n', start);
    if (end == std::u32string::npos) end = all.size();
    wrap_paragraph(face, all.substr(start, end - start), scale, wrap ? box.width : 0.0f, lines);
    start = end + 1;
  }

  const float block = layout.line_height * static_cast<float>(lines.size());
  // The alignment is the share of the spare height left above. At 0.5, a block of 60 in a box of
  // 100 starts 20 down; a block of 140 starts 20 above the box.
  float top = box.y + (box.height - block) * alignment.vertical;
  for (const Line& line : lines) {
    const float width = advance_of(face, line, scale);
    float pen = box.x + (box.width - width) * alignment.horizontal;
    layout.lines.push_back({pen, top, width, layout.line_height});
    const float baseline = top + face.ascent() * scale;
    for (const char32_t c : line) {
      const FontFace::Glyph& g = face.glyph(c);
      const ScreenRect quad{pen + g.x0 * scale, baseline + g.y0 * scale, (g.x1 - g.x0) * scale,
                            (g.y1 - g.y0) * scale};
      // A glyph with no area, such as a blank, adds no quad but still moves the pen.
      if (!quad.empty()) layout.quads.push_back({quad, g.u0, g.v0, g.u1, g.v1});
      pen += g.advance * scale;
    }
    top += layout.line_height;
  }
  return layout;
}

}  // namespace engine
