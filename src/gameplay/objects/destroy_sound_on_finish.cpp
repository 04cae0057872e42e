/*
 * Polls the audio source every frame and destroys its own object on the first one that finds it
 * silent or missing.
 */
#include "gameplay/objects/destroy_sound_on_finish.h"

#include "platform/base/log.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"

namespace fivezones {

void DestroySoundOnFinish::describe(engine::Fields& fields) {
  fields.field("_audio", _audio);
}

void DestroySoundOnFinish::on_update() {
  engine::AudioSource* audio = _audio.get();
  if (!audio) engine::log::warn("DestroySoundOnFinish on '{}' has no audio source", object().path());
  // The null test comes first, so is_playing is not called on a missing source.
  if (!audio || !audio->is_playing()) world().destroy(&object());
}

}  // namespace fivezones
