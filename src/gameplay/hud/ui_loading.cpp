/*
 * Fades an image by reading its alpha back each frame, so the image itself holds the fade's
 * progress.
 */
#include "gameplay/hud/ui_loading.h"

#include "platform/core/fields.h"
#include "platform/core/world.h"

namespace fivezones {

void UILoading::describe(engine::Fields& fields) {
  fields.field("_image", _image);
}

void UILoading::on_start() {
  engine::UiImage* image = _image.get();
  if (!image) return;
  engine::Color color = image->color();
  // Only alpha changes here; the first update replaces the other channels with white.
  color.a = 1.0f;
  image->set_color(color);
}

void UILoading::on_update() {
  engine::UiImage* image = _image.get();
  if (!image) return;
  const float alpha = image->color().a - world().time().delta();
  image->set_color(engine::Color{1.0f, 1.0f, 1.0f, alpha});
  // The test is strict, so an alpha of exactly 0 does not remove the object yet.
  if (alpha < 0.0f) world().destroy(&object());
}

}  // namespace fivezones
