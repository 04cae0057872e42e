/*
 * Counts scaled time up to a randomly drawn pause, starts a blink on each eye that still exists,
 * then draws the next pause.
 */
#include "scenefx/blinks_image_sequence_controller.h"

#include <cmath>

#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "scenefx/dressing_random.h"

namespace fivezones {

void BlinksImageSequenceController::describe(engine::Fields& fields) {
  fields.field("_blinks", _blinks);
  fields.field("_maxInterval", _maxInterval);
}

void BlinksImageSequenceController::on_start() {
  chance_ = DressingRandom(object());
  timer = 0.0f;
  drawInterval();
}

void BlinksImageSequenceController::on_update() {
  timer += world().time().delta();
  if (timer <= blinkInterval) return;
  playAllEyes();
  // Time beyond the pause is dropped, so a long frame causes one blink, not several.
  timer = 0.0f;
  drawInterval();
}

void BlinksImageSequenceController::drawInterval() {
  // With _maxInterval 5 the half is 2.5, truncated to 2, so pauses last 2 to 5 seconds.
  const float lower = std::trunc(_maxInterval * 0.5f);
  blinkInterval = chance_.range(lower, _maxInterval);
}

void BlinksImageSequenceController::playAllEyes() {
  for (const auto& eye : _blinks)
    if (BlinkImageSequenceEye* e = eye.get()) e->Play();
}

}  // namespace fivezones
