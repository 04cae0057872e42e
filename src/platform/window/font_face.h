#pragma once

#include <array>
#include <string>
#include <vector>

namespace engine {

// A TrueType font rasterised once into a glyph atlas (one 8-bit coverage channel), with the metrics
// text is laid out by at any size. The glyphs of printable ASCII and Latin-1 are baked at
// `bake_size` pixels and scaled from there; any other character, and one the font itself lacks,
// takes the glyph of '?'.
class FontFace {
 public:
  // A glyph at the bake size: its quad from the pen on the baseline (y grows downwards), its place
  // in the atlas (0..1) and how far it moves the pen.
  struct Glyph {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;
    float u0 = 0.0f;
    float v0 = 0.0f;
    float u1 = 0.0f;
    float v1 = 0.0f;
    float advance = 0.0f;
  };

  static constexpr float bake_size = 64.0f;
  static constexpr int atlas_size = 1024;
  static constexpr char32_t first_baked = 32;
  static constexpr char32_t last_baked = 255;

  // Reads and bakes the font file; false with `error()` naming the file and what went wrong.
  bool load(const std::string& path);
  bool loaded() const { return loaded_; }
  const std::string& error() const { return error_; }

  // True when the font draws `c` itself (no stand-in).
  bool has_glyph(char32_t c) const;
  const Glyph& glyph(char32_t c) const;
  // Above and below the baseline (descent negative) and the extra space between lines, at the bake
  // size.
  float ascent() const { return ascent_; }
  float descent() const { return descent_; }
  float line_gap() const { return line_gap_; }

  // atlas_size x atlas_size coverage values, row by row from the top.
  const std::vector<unsigned char>& atlas() const { return atlas_; }

 private:
  static constexpr std::size_t baked_count = last_baked - first_baked + 1;

  bool loaded_ = false;
  std::string error_;
  std::array<Glyph, baked_count> glyphs_{};
  std::array<bool, baked_count> present_{};
  float ascent_ = 0.0f;
  float descent_ = 0.0f;
  float line_gap_ = 0.0f;
  std::vector<unsigned char> atlas_;
};

}  // namespace engine
