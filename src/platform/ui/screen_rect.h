#pragma once

#include "platform/base/math_types.h"

namespace engine {

// A rectangle of the virtual screen in pixels, origin at the top-left corner, y growing downwards
// (the convention of immediate-mode buttons and widget rects alike).
struct ScreenRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  // Content writes a rect as [x, y, width, height].
  static ScreenRect from_vec4(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }
  Vec4 to_vec4() const { return {x, y, width, height}; }

  bool empty() const { return width <= 0.0f || height <= 0.0f; }
  // Left and top edges inside, right and bottom edges outside; an empty rect contains nothing.
  bool contains(const Vec2& point) const {
    return !empty() && point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }

  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

}  // namespace engine
