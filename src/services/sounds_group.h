#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"

namespace fivezones {

// One kind of short sound: interchangeable clips and a pool of audio sources that play them.
class SoundsGroup : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;

  // Draws one clip and starts it on every source of the pool that is idle at this moment; busy
  // sources keep what they play, so a request while all are busy plays nothing. An empty clip list
  // is a content fault: it is logged and nothing plays.
  void PlayRandomSound();

  // Clip names of the audio clip table.
  std::vector<std::string> _soundClips;
  std::vector<engine::Ref<engine::AudioSource>> _audioSource;
};

}  // namespace fivezones
