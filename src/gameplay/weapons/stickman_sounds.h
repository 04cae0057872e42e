#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/weapon_type.h"
#include "platform/audio/audio_source.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"

namespace fivezones {

// A stickman's hurt sounds and the one-shot shots of pistols and the shotgun.
class StickmanSounds : public engine::Component {
 public:
  static constexpr std::string_view PistolSoundPath = "Sounds/Pistol";
  static constexpr std::string_view ShotgunSoundPath = "Sounds/Shotgun";

  void describe(engine::Fields& fields) override;

  // Plays one random hurt clip once, only when the hurt source is idle, so hurt sounds never
  // overlap. Without a source or clips it plays nothing.
  void PlayGetDamage();
  // Spawns the pistol or shotgun sound at the stickman; other weapons sound through their gunfire
  // loop and play nothing here.
  void PlaySound(WeaponType weapon);

  engine::Ref<engine::AudioSource> _getDamageAudioSource;
  // Clip names of the audio clip table.
  std::vector<std::string> _getDamageClips;
};

}  // namespace fivezones
