#pragma once

#include <string>

#include "platform/base/math_types.h"
#include "platform/core/component.h"
#include "platform/ui/screen_rect.h"

namespace engine {

// A picture on the screen (content type "Image"): a sprite by resource name, tinted by a colour. Hidden
// by disabling the component. A filled image shows only `fill_amount` of itself (bars, timers). It is
// drawn in its own "rect" ([x, y from the top, width, height], virtual-screen pixels) when content
// gives one, else in the rectangle of the nearest widget on its object or above it; with neither it
// is not drawn.
class UiImage : public Component {
 public:
  void describe(Fields& f) override;
  void on_create() override;

  // A sprite resource name, "" for a plain coloured rectangle.
  const std::string& sprite() const { return sprite_; }
  void set_sprite(std::string sprite) { sprite_ = std::move(sprite); }
  const Color& color() const { return color_; }
  void set_color(const Color& color) { color_ = color; }
  // 0..1.
  float fill_amount() const { return fill_amount_; }
  // Clamped to 0..1.
  void set_fill_amount(float amount);
  // Keep the sprite's proportions inside the widget's rectangle.
  bool preserve_aspect() const { return preserve_aspect_; }
  void set_preserve_aspect(bool preserve) { preserve_aspect_ = preserve; }
  // Empty when content gives none.
  ScreenRect rect() const { return ScreenRect::from_vec4(rect_); }
  void set_rect(const ScreenRect& rect) { rect_ = rect.to_vec4(); }

 private:
  std::string sprite_;
  Color color_;
  float fill_amount_ = 1.0f;
  bool preserve_aspect_ = false;
  Vec4 rect_{0.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
