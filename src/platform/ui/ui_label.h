#pragma once

#include <string>

#include "platform/base/math_types.h"
#include "platform/core/component.h"

namespace engine {

// A line or block of screen text (content type "Label").
class UiLabel : public Component {
 public:
  void describe(Fields& f) override;

  const std::string& text() const { return text_; }
  void set_text(std::string text) { text_ = std::move(text); }
  const Color& color() const { return color_; }
  void set_color(const Color& color) { color_ = color; }
  // Points; at least 1.
  int font_size() const { return font_size_; }
  void set_font_size(int size);
  // Where the text sits in its rectangle: "upper_left", "middle_center", "lower_right" and so on.
  const std::string& alignment() const { return alignment_; }
  void set_alignment(std::string alignment) { alignment_ = std::move(alignment); }

 private:
  std::string text_;
  Color color_;
  int font_size_ = 14;
  std::string alignment_ = "upper_left";
};

}  // namespace engine
