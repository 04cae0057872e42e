#pragma once

#include "platform/base/math_types.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/ui/screen_rect.h"
#include "platform/ui/ui_listeners.h"

namespace engine {

// A viewport onto content larger than itself (content type "ScrollView"). The position is normalised:
// (0, 0) shows the left and bottom end of the content, (1, 1) the right and top end. Content names the
// object that holds the scrolled items ("content": an object path), for code that scrolls by moving it.
// "rect" ([x, y from the top, width, height], virtual-screen pixels) is where the viewport sits on the
// screen: what lies below the scroll view is drawn only inside it.
class UiScrollView : public Component {
 public:
  void describe(Fields& f) override;
  void on_create() override;

  // Each axis 0..1.
  const Vec2& normalized_position() const { return normalized_position_; }
  // Clamped to 0..1 on each axis; a change notifies.
  void scroll_to(const Vec2& normalized);
  // Moves the content by `pixels` (positive x to the right end, positive y to the top end).
  void scroll_by(const Vec2& pixels);

  // Pixels.
  const Vec2& content_size() const { return content_size_; }
  void set_content_size(const Vec2& size) { content_size_ = size; }
  // Pixels of the visible window.
  const Vec2& viewport_size() const { return viewport_size_; }
  void set_viewport_size(const Vec2& size) { viewport_size_ = size; }

  // Empty when content gives none (nothing is cut off then).
  ScreenRect rect() const { return ScreenRect::from_vec4(rect_); }
  void set_rect(const ScreenRect& rect) { rect_ = rect.to_vec4(); }

  UiListeners<Vec2>& on_value_changed() { return on_value_changed_; }

  // The object holding the scrolled items; empty when content names none.
  SceneObject* content() const { return content_.get(); }

 private:
  Ref<SceneObject> content_;
  Vec2 normalized_position_{0.0f, 1.0f};
  Vec2 content_size_{0.0f, 0.0f};
  Vec2 viewport_size_{0.0f, 0.0f};
  Vec4 rect_{0.0f, 0.0f, 0.0f, 0.0f};
  UiListeners<Vec2> on_value_changed_;
};

}  // namespace engine
