#pragma once

#include <string>

#include "platform/base/math_types.h"
#include "platform/core/component.h"

namespace engine {

// Text placed in the world at its object's transform, facing along the object's forward (content type
// "WorldText"): names over heads, floating scores.
class WorldText : public Component {
 public:
  void describe(Fields& f) override;
  // Says so when content names an anchor or alignment there is none of.
  void on_create() override;

  const std::string& text() const { return text_; }
  void set_text(std::string text) { text_ = std::move(text); }
  const Color& color() const { return color_; }
  void set_color(const Color& color) { color_ = color; }
  // Points of the glyph texture; 0 for the font's own size.
  int font_size() const { return font_size_; }
  void set_font_size(int size) { font_size_ = size < 0 ? 0 : size; }
  // Metres per point of font size, so the world size of a line is font_size * character_size.
  float character_size() const { return character_size_; }
  void set_character_size(float size) { character_size_ = size; }
  // The point of the text block at the object's position: "upper_left", "middle_center", ...
  const std::string& anchor() const { return anchor_; }
  void set_anchor(std::string anchor) { anchor_ = std::move(anchor); }
  // How lines line up with each other: "left", "center" or "right".
  const std::string& alignment() const { return alignment_; }
  void set_alignment(std::string alignment) { alignment_ = std::move(alignment); }

 private:
  std::string text_;
  Color color_;
  int font_size_ = 0;
  float character_size_ = 1.0f;
  std::string anchor_ = "upper_left";
  std::string alignment_ = "left";
};

}  // namespace engine
