#pragma once

#include <vector>

#include "platform/base/random.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "scenefx/blink_image_sequence_eye.h"

namespace fivezones {

// Makes all eyes of a character or scene blink together after random pauses: each pause is drawn
// from (`_maxInterval` / 2, truncated to whole seconds) to `_maxInterval`, both ends included.
class BlinksImageSequenceController : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  void on_start() override;
  void on_update() override;

  std::vector<engine::Ref<BlinkImageSequenceEye>> _blinks;
  // Seconds: the longest pause between blinks.
  float _maxInterval = 5.0f;

  float BlinkInterval() const { return blinkInterval; }

 private:
  void drawInterval();
  void playAllEyes();

  // Its own generator: blinking leaves the world's chances (spawns, aim) as they were.
  engine::Random chance_{0};
  float blinkInterval = 5.0f;
  float timer = 0.0f;
};

}  // namespace fivezones
