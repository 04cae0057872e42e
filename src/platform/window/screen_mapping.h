#pragma once

#include "platform/base/math_types.h"
#include "platform/ui/screen_rect.h"

namespace engine {

// Where the 1920 x 1080 virtual screen of the UI lies in a window, and the way between a window
// point and a virtual-screen point. The frame renderer draws the UI through it and the pointer is
// read through it, so a click lands on the widget drawn under it. Window points and virtual points
// both have their origin at the top-left, y growing downwards.
class ScreenMapping {
 public:
  enum class Fit {
    // The virtual screen covers the whole window, each axis scaled on its own.
    stretch,
    // The virtual screen keeps its shape, as large as fits, centred; bars fill the rest.
    letterbox,
  };

  // A window of `width` x `height` (sizes below 1 are taken as 1).
  ScreenMapping(int width, int height, Fit fit = Fit::stretch);

  // The part of the window the virtual screen is drawn into, in window units.
  const ScreenRect& viewport() const { return viewport_; }
  // Whether a window point lies on the virtual screen (not on a letterbox bar, not outside).
  bool on_screen(const Vec2& window_point) const { return viewport_.contains(window_point); }
  // The virtual-screen point under a window point; a point off the screen maps past its edges.
  Vec2 to_virtual(const Vec2& window_point) const;
  // The window point a virtual-screen point is drawn at.
  Vec2 to_window(const Vec2& virtual_point) const;

 private:
  ScreenRect viewport_;
};

}  // namespace engine
