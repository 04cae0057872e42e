#pragma once

#include "platform/audio/audio_source.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"

namespace fivezones {

// Removes a one-shot sound object once its audio source has stopped playing.
class DestroySoundOnFinish : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  // A missing source counts as finished: the object goes (and the content fault is logged).
  void on_update() override;

  engine::Ref<engine::AudioSource> _audio;
};

}  // namespace fivezones
