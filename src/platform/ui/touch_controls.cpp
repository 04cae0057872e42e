/*
 * Drives a character body from two input axes: each frame turns it first, then moves it along the
 * new heading.
 */
#include "platform/ui/touch_controls.h"

#include "platform/base/log.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/input/input.h"

namespace engine {

void TouchControls::describe(Fields& fields) {
  fields.field("speed", speed_);
  fields.field("turn_rate", turn_rate_);
  fields.field("body", body_);
}

void TouchControls::on_start() {
  if (!body_) body_ = get_component<CharacterBody>();
  if (!body_) log::warn("TouchControls on '{}' has no character body to drive", object().path());
}

void TouchControls::on_update() {
  CharacterBody* body = body_.get();
  if (!body || !body->is_active_and_enabled()) return;
  const Input& input = world().input();
  const float turn = input.get_axis("Horizontal");
  const float advance = input.get_axis("Vertical");
  Transform& moved = body->transform();
  if (turn != 0.0f) moved.rotate(vec3_up, turn * turn_rate_ * world().time().delta(), Space::world);
  Vec3 forward = moved.forward();
  // Dropping y and normalising keeps the speed independent of the body's tilt; a nearly vertical
  // forward is not divided, as its length is close to zero.
  forward.y = 0.0f;
  const float length = glm::length(forward);
  if (length > 1e-6f) forward /= length;
  // Passed as a speed, not scaled by the frame time as the turn above is.
  body->simple_move(forward * (advance * speed_));
}

}  // namespace engine
