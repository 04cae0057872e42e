#include "platform/ui/ui_scroll_view.h"

#include <algorithm>
#include <vector>

#include "platform/core/fields.h"
#include "platform/core/transform.h"

namespace engine {
namespace {

Vec2 clamp01(const Vec2& v) {
  return {std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f)};
}

// Within lo..hi, except that a value already outside stays where it is rather than moving further out.
float clamp_towards(float from, float to, float lo, float hi) {
  return std::clamp(to, std::min(lo, from), std::max(hi, from));
}

// The enabled scroll views on `object` and above it, the innermost first, each with whether its
// content is `object` or holds it (so its scrolling moves the object).
struct Enclosing {
  UiScrollView* view;
  bool moves;
};

std::vector<Enclosing> enclosing(const SceneObject& object) {
  std::vector<Enclosing> found;
  std::vector<const SceneObject*> below;
  for (const SceneObject* at = &object; at; at = at->parent()) {
    for (UiScrollView* view : at->get_components<UiScrollView>()) {
      if (!view->enabled()) continue;
      const SceneObject* content = view->content();
      found.push_back({view, content && std::find(below.begin(), below.end(), content) != below.end()});
    }
    below.push_back(at);
  }
  return found;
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
  if (const SceneObject* c = content()) {
    rest_ = c->transform().local_position();
    // Content may open the view anywhere along the content.
    const Vec2 space = room();
    move_content({space.x > 0.0f ? -normalized_position_.x * space.x : 0.0f,
                  space.y > 0.0f ? (1.0f - normalized_position_.y) * space.y : 0.0f});
  }
}

Vec2 UiScrollView::room() const {
  return {std::max(content_size_.x - viewport_size_.x, 0.0f),
          std::max(content_size_.y - viewport_size_.y, 0.0f)};
}

Vec2 UiScrollView::displacement() const {
  const SceneObject* c = content();
  if (!c) return {0.0f, 0.0f};
  const Vec3 moved = c->transform().local_position() - rest_;
  return {moved.x, moved.y};
}

void UiScrollView::move_content(const Vec2& displacement) {
  SceneObject* c = content();
  if (!c) return;
  const Vec3 at = c->transform().local_position();
  c->transform().set_local_position({rest_.x + displacement.x, rest_.y + displacement.y, at.z});
}

Vec2 UiScrollView::content_offset() const {
  const Vec2 moved = displacement();
  return {moved.x, -moved.y};
}

Vec2 UiScrollView::normalized_position() const {
  if (!content()) return normalized_position_;
  const Vec2 space = room();
  const Vec2 moved = displacement();
  Vec2 position = normalized_position_;
  if (space.x > 0.0f) position.x = std::clamp(-moved.x / space.x, 0.0f, 1.0f);
  if (space.y > 0.0f) position.y = std::clamp(1.0f - moved.y / space.y, 0.0f, 1.0f);
  return position;
}

void UiScrollView::scroll_to(const Vec2& normalized) {
  const Vec2 position = clamp01(normalized);
  if (position == normalized_position()) return;
  normalized_position_ = position;
  const Vec2 space = room();
  Vec2 moved = displacement();
  if (space.x > 0.0f) moved.x = -position.x * space.x;
  if (space.y > 0.0f) moved.y = (1.0f - position.y) * space.y;
  move_content(moved);
  on_value_changed_.invoke(normalized_position());
}

void UiScrollView::scroll_by(const Vec2& pixels) {
  if (!content()) {
    // Nothing to move: the position alone keeps the scroll.
    const Vec2 space = room();
    Vec2 target = normalized_position_;
    if (space.x > 0.0f) target.x += pixels.x / space.x;
    if (space.y > 0.0f) target.y += pixels.y / space.y;
    scroll_to(target);
    return;
  }
  const Vec2 space = room();
  const Vec2 from = displacement();
  Vec2 to = from;
  // Towards the right end the content moves left; towards the top end it moves down.
  if (space.x > 0.0f) to.x = clamp_towards(from.x, from.x - pixels.x, -space.x, 0.0f);
  if (space.y > 0.0f) to.y = clamp_towards(from.y, from.y - pixels.y, 0.0f, space.y);
  if (to == from) return;
  move_content(to);
  normalized_position_ = normalized_position();
  on_value_changed_.invoke(normalized_position_);
}

void UiScrollView::scroll_into_view(const ScreenRect& drawn) {
  const ScreenRect view = rect();
  if (view.empty()) return;
  // Pixels the content must move right and down to bring the rect in.
  const auto shift = [](float start, float size, float view_start, float view_size) {
    if (start < view_start || size > view_size) return view_start - start;
    if (start + size > view_start + view_size) return view_start + view_size - (start + size);
    return 0.0f;
  };
  const float right = shift(drawn.x, drawn.width, view.x, view.width);
  const float down = shift(drawn.y, drawn.height, view.y, view.height);
  if (right != 0.0f || down != 0.0f) scroll_by({-right, down});
}

Vec2 UiScrollView::offset_of(const SceneObject& object) {
  Vec2 offset{0.0f, 0.0f};
  for (const Enclosing& e : enclosing(object))
    if (e.moves) offset += e.view->content_offset();
  return offset;
}

ScreenRect UiScrollView::placed(const SceneObject& object, ScreenRect rect) {
  const Vec2 offset = offset_of(object);
  rect.x += offset.x;
  rect.y += offset.y;
  return rect;
}

bool UiScrollView::in_view(const SceneObject& object, const Vec2& point) {
  for (const Enclosing& e : enclosing(object)) {
    const ScreenRect view = placed(e.view->object(), e.view->rect());
    if (!e.view->rect().empty() && !view.contains(point)) return false;
  }
  return true;
}

void UiScrollView::reveal(const SceneObject& object, const ScreenRect& rect) {
  for (const Enclosing& e : enclosing(object)) {
    if (!e.moves) continue;
    // Each scroll brings the rect in as the views outside it still hold it.
    e.view->scroll_into_view(placed(object, rect));
  }
}

}  // namespace engine
