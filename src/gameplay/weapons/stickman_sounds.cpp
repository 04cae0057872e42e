/*
 * Plays a stickman's sounds in two ways: hurt clips go through the audio source held by the
 * component, while weapon shots are objects spawned at the stickman's position, so a shot neither
 * needs that source nor waits for it to fall idle.
 */
#include "gameplay/weapons/stickman_sounds.h"

#include "model/spawn_factory.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"

namespace fivezones {

void StickmanSounds::describe(engine::Fields& fields) {
  fields.field("_getDamageAudioSource", _getDamageAudioSource);
  fields.field("_getDamageClips", _getDamageClips);
}

void StickmanSounds::PlayGetDamage() {
  engine::AudioSource* source = _getDamageAudioSource.get();
  if (!source || _getDamageClips.empty()) {
    engine::log::warn("StickmanSounds on '{}' lacks a hurt source or clips; the sound is skipped",
                      object().path());
    return;
  }
  if (source->is_playing()) return;
  const int count = static_cast<int>(_getDamageClips.size());
  // The empty check above keeps count at 1 or more. With three clips the draw has to be 0, 1 or 2
  // to index the list.
  source->play_one_shot(_getDamageClips[static_cast<std::size_t>(world().random().range(0, count))]);
}

void StickmanSounds::PlaySound(WeaponType weapon) {
  switch (weapon) {
    case WeaponType::Pistol1:
    case WeaponType::Pistol2:
      SpawnFactory::Spawn(PistolSoundPath, transform().position());
      break;
    case WeaponType::Shotgun:
      SpawnFactory::Spawn(ShotgunSoundPath, transform().position());
      break;
    default:
      break;
  }
}

}  // namespace fivezones
