/*
 * Bakes a font file's glyphs into one coverage atlas and answers glyph lookups from it. load()
 * reads the file, packs the glyphs, then stores metrics, quads and atlas places, all in pixels at
 * the bake size or as fractions of the atlas. glyph() relies on has_glyph() to pick a character's
 * own entry or that of '?'.
 */
#include "platform/window/font_face.h"

#include <fstream>
#include <iterator>

// The rasteriser is a single header; its implementation is compiled here, once.
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {

bool FontFace::load(const std::string& path) {
  // Set again only at the very end, so a failed reload leaves the face unloaded.
  loaded_ = false;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error_ = "cannot open font file '" + path + "'";
    return false;
  }
  const std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  stbtt_fontinfo info;
  const int offset = stbtt_GetFontOffsetForIndex(data.data(), 0);
  if (data.empty() || offset < 0 || stbtt_InitFont(&info, data.data(), offset) == 0) {
    error_ = "font file '" + path + "' is not a TrueType font";
    return false;
  }

  atlas_.assign(static_cast<std::size_t>(atlas_size) * atlas_size, 0);
  std::array<stbtt_packedchar, baked_count> packed{};
  stbtt_pack_context pack;
  // One pixel between glyphs keeps scaled-down quads from sampling their neighbours.
  if (stbtt_PackBegin(&pack, atlas_.data(), atlas_size, atlas_size, 0, 1, nullptr) == 0) {
    error_ = "cannot pack the glyphs of '" + path + "'";
    return false;
  }
  const int baked = stbtt_PackFontRange(&pack, data.data(), offset, bake_size, static_cast<int>(first_baked),
                                        static_cast<int>(baked_count), packed.data());
  stbtt_PackEnd(&pack);
  if (baked == 0) {
    error_ = "the glyphs of '" + path + "' do not fit the atlas";
    return false;
  }

  // Turns font units into pixels so that ascent to descent spans `bake_size`: with 1500 and -500
  // the scale is 64 / 2000 = 0.032, giving 48 and -16.
  const float scale = stbtt_ScaleForPixelHeight(&info, bake_size);
  int ascent = 0;
  int descent = 0;
  int gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  ascent_ = static_cast<float>(ascent) * scale;
  descent_ = static_cast<float>(descent) * scale;
  line_gap_ = static_cast<float>(gap) * scale;

  for (std::size_t i = 0; i < baked_count; ++i) {
    const stbtt_packedchar& p = packed[i];
    const auto at = [](unsigned short pixel) {
      return static_cast<float>(pixel) / static_cast<float>(atlas_size);
    };
    glyphs_[i] = {p.xoff, p.yoff, p.xoff2, p.yoff2, at(p.x0), at(p.y0), at(p.x1), at(p.y1), p.xadvance};
    // Index 0 is the font's missing-glyph shape, so such a character is marked absent.
    present_[i] = stbtt_FindGlyphIndex(&info, static_cast<int>(first_baked + i)) != 0;
  }
  loaded_ = true;
  error_.clear();
  return true;
}

bool FontFace::has_glyph(char32_t c) const {
  // The range tests come first and guard the array index.
  return c >= first_baked && c <= last_baked && present_[c - first_baked];
}

const FontFace::Glyph& FontFace::glyph(char32_t c) const {
  // U+00E9 (233) is entry 201 if the font has it; U+20AC lies outside the range and takes '?'
  // (63), entry 31.
  return glyphs_[(has_glyph(c) ? c : U'?') - first_baked];
}

}  // namespace engine
