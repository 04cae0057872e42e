#include "platform/ui/ui_scroll_view.h"

#include <algorithm>

#include "platform/core/fields.h"

namespace engine {
namespace {

Vec2 clamp01(const Vec2& v) {
  return {std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f)};
}

}  // namespace

void UiScrollView::describe(Fields& f) {
  f.field("normalized_position", normalized_position_);
  f.field("content_size", content_size_);
  f.field("viewport_size", viewport_size_);
  f.field("content", content_);
  f.field("rect", rect_);
}

void UiScrollView::on_create() {
  normalized_position_ = clamp01(normalized_position_);
}

void UiScrollView::scroll_to(const Vec2& normalized) {
  const Vec2 position = clamp01(normalized);
  if (position == normalized_position_) return;
  normalized_position_ = position;
  on_value_changed_.invoke(position);
}

void UiScrollView::scroll_by(const Vec2& pixels) {
  // Content no larger than the viewport cannot scroll on that axis.
  const Vec2 room = content_size_ - viewport_size_;
  Vec2 target = normalized_position_;
  if (room.x > 0.0f) target.x += pixels.x / room.x;
  if (room.y > 0.0f) target.y += pixels.y / room.y;
  scroll_to(target);
}

}  // namespace engine
