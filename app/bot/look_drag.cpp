#include "bot/look_drag.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/ui_driver.h"

namespace fivezones::bot {
namespace {

// The finger keeps this far (pixels) inside the area's edges: a touch on the edge may fall outside.
constexpr float edge_margin = 24.0f;
// Turning less than this (degrees) in a frame, the finger goes back to the middle once it lies more
// than this share of the way out to an edge, so a sudden big turn later finds room.
constexpr float calm_turn = 2.0f;
constexpr float calm_reach = 0.6f;

}  // namespace

void LookDrag::set_area(const engine::ScreenRect& area, const engine::Vec2& screen) {
  left_ = area.x + edge_margin;
  right_ = std::max(left_, area.x + area.width - edge_margin);
  y_ = screen.y - (area.y + area.height * 0.5f);
  screen_width_ = screen.x;
}

void LookDrag::reset() {
  phase_ = Phase::lifted;
  hand_ = {};
}

const LookDrag::Hand& LookDrag::put_finger() {
  hand_.finger = engine::RawTouch{finger_id_, {x_, y_}};
  return hand_;
}

const LookDrag::Hand& LookDrag::turn(float degrees) {
  hand_ = {};
  const float wanted = x_ + degrees * pixels_per_degree();
  switch (phase_) {
    case Phase::lifted:
      // A new finger in the middle; the press waits a frame so it starts from where the finger is.
      ++finger_id_;
      x_ = middle();
      phase_ = Phase::touching;
      return put_finger();
    case Phase::touching:
      hand_.press = true;
      phase_ = Phase::dragging;
      x_ = std::clamp(wanted, left_, right_);
      return put_finger();
    case Phase::dragging:
      break;
  }
  const float half = right_ - middle();
  const bool calm = std::fabs(degrees) < calm_turn && std::fabs(x_ - middle()) > calm_reach * half;
  const bool at_edge = (wanted > right_ && x_ >= right_) || (wanted < left_ && x_ <= left_);
  if (calm || at_edge) return lift();
  x_ = std::clamp(wanted, left_, right_);
  return put_finger();
}

const LookDrag::Hand& LookDrag::lift() {
  hand_ = {};
  hand_.release = phase_ == Phase::dragging;
  phase_ = Phase::lifted;
  return hand_;
}

bool LookDrag::apply(engine::World& world) const {
  if (hand_.press) return engine::ui::press_down(world, area_name);
  if (hand_.release) return engine::ui::release(world, area_name);
  return true;
}

void LookDrag::fill(engine::InputFrame& frame) const {
  if (hand_.finger) frame.touches.push_back(*hand_.finger);
}

}  // namespace fivezones::bot
