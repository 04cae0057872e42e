#pragma once

#include "platform/core/component.h"

namespace fivezones {

// Pans a camera over a bounded rectangle of the ground plane under the "Horizontal" and "Vertical"
// input axes. The velocity eases towards the input by `breakSpeed` each frame and is capped at
// `maxSpeed`; it is in world units per frame, so the pan speed follows the frame rate. Height is
// left alone. Without inversion `BoundLeft` / `BoundTop` are the lower limits of x / z and
// `BoundRight` / `BoundBottom` the upper; inverting an axis reverses the input and swaps the roles of
// its bounds. The upper limit (the lower when inverted) is applied last, so it wins over a crossed
// pair.
class CameraBehaviors : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  void on_update() override;

  float maxSpeed = 1.0f;
  float breakSpeed = 0.1f;
  float BoundTop = 0.0f;
  float BoundBottom = 0.0f;
  float BoundLeft = 0.0f;
  float BoundRight = 0.0f;
  bool InvertX = false;
  bool InvertZ = false;

 private:
  float inputX = 0.0f;
  float inputZ = 0.0f;
  float velocityX = 0.0f;
  float velocityZ = 0.0f;
};

}  // namespace fivezones
