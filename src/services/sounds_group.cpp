/*
 * Binds a clip list and a pool of audio sources to named fields, then serves each play request
 * with a single random draw that the idle sources share.
 */
#include "services/sounds_group.h"

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"

namespace fivezones {

void SoundsGroup::describe(engine::Fields& fields) {
  fields.field("_soundClips", _soundClips);
  fields.field("_audioSource", _audioSource);
}

void SoundsGroup::PlayRandomSound() {
  if (_soundClips.empty()) {
    engine::log::warn("SoundsGroup on '{}' has no clips; the sound is skipped", object().path());
    return;
  }
  const int count = static_cast<int>(_soundClips.size());
  const std::string& clip = _soundClips[static_cast<std::size_t>(world().random().range(0, count))];
  // Every idle source starts the same clip, not only the first one found.
  for (const auto& ref : _audioSource) {
    engine::AudioSource* source = ref.get();
    // An unset entry in the pool is passed over like a busy one, so a gap does not stop the rest.
    if (!source || source->is_playing()) continue;
    source->set_clip(clip);
    source->play();
  }
}

}  // namespace fivezones
