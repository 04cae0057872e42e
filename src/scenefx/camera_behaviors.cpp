/*
 * Turns two input axes into a smoothed velocity and moves the camera by it within bounds. Each
 * update eases the velocity towards the input, caps it and passes x and z through Pan, which
 * applies direction and limits. The velocity fields carry over between frames, so the camera
 * glides to a halt after the input is released.
 */
#include "scenefx/camera_behaviors.h"

#include <algorithm>

#include "platform/base/math_types.h"
#include "platform/core/fields.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/input/input.h"

namespace fivezones {

namespace {

// One coordinate's step: `first` is checked first, `last` after it and so wins when they cross.
float Pan(float coordinate, float velocity, bool invert, float first, float last) {
  if (!invert) {
    float moved = coordinate + velocity;
    if (moved < first) moved = first;
    if (moved > last) moved = last;
    return moved;
  }
  // Here `first` is the upper limit: at 9.5 with velocity -1 and `first` 10, the move to 10.5 is
  // cut to 10.
  float moved = coordinate - velocity;
  if (moved > first) moved = first;
  if (moved < last) moved = last;
  return moved;
}

}  // namespace

void CameraBehaviors::describe(engine::Fields& fields) {
  fields.field("maxSpeed", maxSpeed);
  fields.field("breakSpeed", breakSpeed);
  fields.field("BoundTop", BoundTop);
  fields.field("BoundBottom", BoundBottom);
  fields.field("BoundLeft", BoundLeft);
  fields.field("BoundRight", BoundRight);
  fields.field("InvertX", InvertX);
  fields.field("InvertZ", InvertZ);
}

void CameraBehaviors::on_update() {
  inputX = world().input().get_axis("Horizontal");
  inputZ = world().input().get_axis("Vertical");
  // Outside 0..1 the easing would run away from the input or overshoot it.
  const float c = std::clamp(breakSpeed, 0.0f, 1.0f);
  // With input held at 1 and a factor of 0.1, the velocity goes 0.1, 0.19, 0.271.
  velocityX += (inputX - velocityX) * c;
  velocityZ += (inputZ - velocityZ) * c;
  // A negative cap reads as no movement rather than a crossed clamp.
  const float cap = std::max(maxSpeed, 0.0f);
  velocityX = std::clamp(velocityX, -cap, cap);
  velocityZ = std::clamp(velocityZ, -cap, cap);
  const engine::Vec3 p = transform().position();
  transform().set_position({Pan(p.x, velocityX, InvertX, BoundLeft, BoundRight), p.y,
                            Pan(p.z, velocityZ, InvertZ, BoundTop, BoundBottom)});
}

}  // namespace fivezones
