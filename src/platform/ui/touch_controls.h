#pragma once

#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/physics/character_body.h"

namespace engine {

// Stands in for an on-screen joystick package: each frame it moves the character body forward and
// back by the "Vertical" axis times `speed` and turns it about the vertical axis by the "Horizontal"
// axis times `turn_rate`, falling under gravity while airborne. Game code only reads the same axes.
class TouchControls : public Component {
 public:
  // "speed" (metres per second at full tilt), "turn_rate" (degrees per second), "body" (the character
  // body to drive; the object's own when not set).
  void describe(Fields& fields) override;
  void on_start() override;
  void on_update() override;

  float speed() const { return speed_; }
  void set_speed(float speed) { speed_ = speed; }
  float turn_rate() const { return turn_rate_; }
  void set_turn_rate(float degrees_per_second) { turn_rate_ = degrees_per_second; }

 private:
  float speed_ = 6.0f;
  float turn_rate_ = 180.0f;
  Ref<CharacterBody> body_;
};

}  // namespace engine
