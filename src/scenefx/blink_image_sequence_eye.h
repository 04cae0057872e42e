#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"

namespace fivezones {

// One eye that blinks by flipping its renderer's main texture through a short sequence. It is hidden
// (renderer and this component off) except during a blink, which its controller starts with Play.
// Stop leaves the frame timer where it was and Play does not reset it, so every blink after the
// first leaves frame 0 at the eye's next frame step; only the first shows frame 0 for a full
// `_timePerFrame`.
class BlinkImageSequenceEye : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  void on_start() override;
  void on_update() override;

  // Starts a blink from the first frame; with no frames it does nothing.
  void Play();
  // Ends the blink and hides the eye.
  void Stop();

  // The texture names of one blink, in order.
  std::vector<std::string> _eyeAnimationSequence;
  // Seconds each frame stays.
  float _timePerFrame = 0.3f;

  int FrameIndex() const { return frameIndex; }

 private:
  void showFrame(int i);
  void showRenderer(bool shown);

  int frameIndex = 0;
  // Seconds since the last frame change.
  float timer = 0.0f;
};

}  // namespace fivezones
