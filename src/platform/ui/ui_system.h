#pragma once

#include <vector>

#include "platform/base/math_types.h"
#include "platform/base/ref.h"
#include "platform/core/world_system.h"

namespace engine {

class UiPanel;

// The world's screen and the clock of panel fades. Headless, the screen is a fixed virtual 1920 x 1080;
// a window front end sets its own size. Fades advance in step 5b of the frame.
class UiSystem : public WorldSystem {
 public:
  static constexpr int default_width = 1920;
  static constexpr int default_height = 1080;

  // Pixels; never 0.
  int width() const { return width_; }
  int height() const { return height_; }
  // Sizes below 1 are taken as 1.
  void set_screen_size(int width, int height);
  // A touch or mouse position (origin bottom-left) in the widget convention (origin top-left).
  Vec2 from_touch(const Vec2& touch) const { return {touch.x, static_cast<float>(height_) - touch.y}; }

  // Keeps `panel` fading until its fade ends (UiPanel::fade_to calls this).
  void start_fade(UiPanel& panel);

  void on_animate(float dt, float unscaled_dt) override;

 private:
  int width_ = default_width;
  int height_ = default_height;
  std::vector<Ref<UiPanel>> fading_;
};

}  // namespace engine
