/*
 * Fits the virtual screen into a window once, at construction, and keeps only the resulting
 * viewport; the two conversions are inverses through that rectangle.
 */
#include "platform/window/screen_mapping.h"

#include <algorithm>

#include "platform/ui/ui_system.h"

namespace engine {

namespace {

constexpr auto virtual_width = static_cast<float>(UiSystem::default_width);
constexpr auto virtual_height = static_cast<float>(UiSystem::default_height);

}  // namespace

ScreenMapping::ScreenMapping(int width, int height, Fit fit) {
  // At least 1 each way, which keeps the viewport's sizes above zero for the division in
  // to_virtual.
  const auto w = static_cast<float>(std::max(width, 1));
  const auto h = static_cast<float>(std::max(height, 1));
  if (fit == Fit::stretch) {
    viewport_ = {0.0f, 0.0f, w, h};
    return;
  }
  // The side that fills the window is taken whole, so a window of the screen's shape has no bars.
  const bool wider = w * virtual_height > h * virtual_width;
  // A 1000 x 1000 window is not wider than 1920 x 1080, so the screen shows 1000 x 562.5 with bars
  // of 218.75 above and below.
  const float shown_width = wider ? h * virtual_width / virtual_height : w;
  const float shown_height = wider ? h : w * virtual_height / virtual_width;
  viewport_ = {(w - shown_width) / 2.0f, (h - shown_height) / 2.0f, shown_width, shown_height};
}

Vec2 ScreenMapping::to_virtual(const Vec2& window_point) const {
  return {(window_point.x - viewport_.x) * virtual_width / viewport_.width,
          (window_point.y - viewport_.y) * virtual_height / viewport_.height};
}

Vec2 ScreenMapping::to_window(const Vec2& virtual_point) const {
  return {viewport_.x + virtual_point.x * viewport_.width / virtual_width,
          viewport_.y + virtual_point.y * viewport_.height / virtual_height};
}

}  // namespace engine
