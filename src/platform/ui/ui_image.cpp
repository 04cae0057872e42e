/*
 * Loads an image's settings and keeps its fill amount within 0..1.
 */
#include "platform/ui/ui_image.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/core/fields.h"

namespace engine {

void UiImage::describe(Fields& f) {
  f.field("sprite", sprite_);
  f.field("color", color_);
  f.field("fill_amount", fill_amount_);
  f.field("preserve_aspect", preserve_aspect_);
  f.field("rect", rect_);
}

void UiImage::on_create() {
  // Loading writes the field directly, past the setter, so the range is checked here; 1.5 is
  // logged as given, then becomes 1.
  if (fill_amount_ < 0.0f || fill_amount_ > 1.0f) {
    log::warn("ui: image '{}' has fill_amount {} outside 0..1; clamped", object().path(), fill_amount_);
    set_fill_amount(fill_amount_);
  }
}

void UiImage::set_fill_amount(float amount) {
  fill_amount_ = std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace engine
