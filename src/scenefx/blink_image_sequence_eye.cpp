/*
 * Steps a renderer through a list of textures and then switches itself off. Play enables the
 * component, which lets the update hook count time and advance the frame; the step past the last
 * frame calls Stop, which disables it again. The enabled flag is thus the playing state, and
 * frameIndex is back at 0 between blinks.
 */
#include "scenefx/blink_image_sequence_eye.h"

#include "platform/base/log.h"
#include "platform/core/fields.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/render/renderer.h"

namespace fivezones {

void BlinkImageSequenceEye::describe(engine::Fields& fields) {
  fields.field("_eyeAnimationSequence", _eyeAnimationSequence);
  fields.field("_timePerFrame", _timePerFrame);
}

void BlinkImageSequenceEye::on_start() {
  if (!get_component<engine::Renderer>())
    engine::log::warn("BlinkImageSequenceEye on '{}' has no Renderer to blink", object().path());
  Stop();
}

void BlinkImageSequenceEye::on_update() {
  timer += world().time().delta();
  if (timer <= _timePerFrame) return;
  ++frameIndex;
  // With three textures the steps show frames 1 and 2, and the step to 3 ends the blink.
  if (frameIndex >= static_cast<int>(_eyeAnimationSequence.size())) {
    Stop();
    return;
  }
  timer = 0.0f;
  showFrame(frameIndex);
}

void BlinkImageSequenceEye::Play() {
  // A blink of no frames would show nothing and index past the end.
  if (_eyeAnimationSequence.empty()) return;
  // A call in the middle of a blink restarts it from the first frame.
  frameIndex = 0;
  set_enabled(true);
  showRenderer(true);
  showFrame(0);
}

void BlinkImageSequenceEye::Stop() {
  set_enabled(false);
  showRenderer(false);
  frameIndex = 0;
}

// The index is not checked here; both callers make sure it lies within the sequence.
void BlinkImageSequenceEye::showFrame(int i) {
  engine::Renderer* renderer = get_component<engine::Renderer>();
  engine::Material* material = renderer ? renderer->material() : nullptr;
  if (!material) return;
  material->set_main_texture(_eyeAnimationSequence[static_cast<std::size_t>(i)]);
}

void BlinkImageSequenceEye::showRenderer(bool shown) {
  if (engine::Renderer* renderer = get_component<engine::Renderer>()) renderer->set_enabled(shown);
}

}  // namespace fivezones
