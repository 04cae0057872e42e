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
// object that holds the scrolled items ("content": an object path). "rect" ([x, y from the top, width,
// height], virtual-screen pixels) is where the viewport sits on the screen: what lies below the scroll
// view is drawn, and takes touches, only inside it.
//
// Scrolling moves the content's transform, as code that scrolls by moving it does (the levels list's
// auto-scroll): where the content was placed when the scroll view was made is its rest, and the items
// below it are drawn and touched that far from the rects content gives them, which are their places at
// rest. The content may move by as much as its size outgrows the viewport ("content_size" less
// "viewport_size") on each axis: up (to show the bottom end) and left (to show the right end).
class UiScrollView : public Component {
 public:
  void describe(Fields& f) override;
  void on_create() override;

  // Each axis 0..1; read from where the content stands when there is one.
  Vec2 normalized_position() const;
  // Clamped to 0..1 on each axis; a change notifies.
  void scroll_to(const Vec2& normalized);
  // Moves the view by `pixels` (positive x towards the right end, positive y towards the top end),
  // stopping at the ends; an axis on which the content fits the viewport does not move. Content that
  // code moved past an end is not moved further out. A change notifies.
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
  // Virtual-screen pixels the content stands from its rest (x to the right, y down the screen).
  Vec2 content_offset() const;
  // Scrolls so that `drawn` (a rect where it is drawn now) lies inside the viewport, its top and left
  // edges first when it is larger; nothing without a rect.
  void scroll_into_view(const ScreenRect& drawn);

  // What the enabled scroll views on an object and above it do to it: the offset of each one whose
  // content is the object or holds it, added up.
  static Vec2 offset_of(const SceneObject& object);
  // `rect`, given at rest, where the scroll views above `object` have moved it.
  static ScreenRect placed(const SceneObject& object, ScreenRect rect);
  // Whether `point` lies inside the viewport of every enabled scroll view on `object` or above it.
  static bool in_view(const SceneObject& object, const Vec2& point);
  // Scrolls the scroll views above `object`, the innermost first, until `rect` (given at rest) is
  // fully inside each one's viewport, as far as they can scroll.
  static void reveal(const SceneObject& object, const ScreenRect& rect);

 private:
  // The content's displacement from its rest in world units (y up), and the range scrolling keeps it in.
  Vec2 displacement() const;
  Vec2 room() const;
  void move_content(const Vec2& displacement);

  Ref<SceneObject> content_;
  Vec2 normalized_position_{0.0f, 1.0f};
  Vec2 content_size_{0.0f, 0.0f};
  Vec2 viewport_size_{0.0f, 0.0f};
  Vec4 rect_{0.0f, 0.0f, 0.0f, 0.0f};
  Vec3 rest_{0.0f};
  UiListeners<Vec2> on_value_changed_;
};

}  // namespace engine
