#pragma once

#include <string>

#include "platform/base/math_types.h"
#include "platform/core/component.h"
#include "platform/ui/screen_rect.h"

namespace engine {

// A line or block of screen text (content type "Label"), drawn in its rectangle: its own "rect"
// ([x, y from the top, width, height] in virtual-screen pixels) when content gives one, else the
// rectangle of the nearest widget on its object or above it, else the whole screen. Lines longer than
// the rectangle is wide break at spaces unless "wrap" is false.
class UiLabel : public Component {
 public:
  void describe(Fields& f) override;
  // Says so when content names an alignment there is none of.
  void on_create() override;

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
  // Empty when content gives none.
  ScreenRect rect() const { return ScreenRect::from_vec4(rect_); }
  void set_rect(const ScreenRect& rect) { rect_ = rect.to_vec4(); }
  bool wrap() const { return wrap_; }
  void set_wrap(bool wrap) { wrap_ = wrap; }

 private:
  std::string text_;
  Color color_;
  int font_size_ = 14;
  std::string alignment_ = "upper_left";
  Vec4 rect_{0.0f, 0.0f, 0.0f, 0.0f};
  bool wrap_ = true;
};

}  // namespace engine
