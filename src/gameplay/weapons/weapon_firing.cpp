/*
 * Drives one weapon's shells, flash and gunfire loop from a single switch, SetFiringEnabled. The
 * switch also picks the step that on_update runs each frame: an empty one while firing, a fade
 * after it stops. Without an audio source the shells and flash still switch and the step is left
 * as it was.
 */
#include "gameplay/weapons/weapon_firing.h"

#include <algorithm>

#include "platform/core/fields.h"
#include "platform/core/world.h"

namespace fivezones {

void WeaponFiring::describe(engine::Fields& fields) {
  fields.field("_shells", _shells);
  fields.field("_firingEffect", _firingEffect);
  fields.field("WeaponType", WeaponType);
  fields.field("firingVolume", firingVolume);
}

void WeaponFiring::on_create() {
  _audio = get_component<engine::AudioSource>();
}

void WeaponFiring::on_start() {
  if (switched) return;
  // Remains in place only when there is no audio source; otherwise the next call replaces it with
  // the fade.
  updateStep = [this] { IdleStep(); };
  SetFiringEnabled(false);
}

void WeaponFiring::on_disable() {
  if (engine::ParticleSystem* shells = _shells.get()) shells->set_emission_enabled(false);
  if (engine::SceneObject* flash = _firingEffect.get()) flash->set_active(false);
}

void WeaponFiring::on_update() {
  updateStep();
}

void WeaponFiring::SetFiringEnabled(bool on) {
  switched = true;
  if (engine::ParticleSystem* shells = _shells.get()) shells->set_emission_enabled(on);
  if (engine::SceneObject* flash = _firingEffect.get()) flash->set_active(on);
  engine::AudioSource* audio = _audio.get();
  if (!audio) return;
  if (on) {
    updateStep = [this] { IdleStep(); };
    if (!audio->is_playing()) audio->play();
    audio->set_volume(firingVolume);
  } else {
    // Not stopped: the loop runs on silently.
    updateStep = [this] { FadeOutStep(); };
  }
}

void WeaponFiring::FadeOutStep() {
  engine::AudioSource* audio = _audio.get();
  if (!audio) return;
  // From 0.25 at 2.0 per second the fade takes 0.125 s; a 0.02 s frame lowers 0.25 to 0.21.
  audio->set_volume(std::max(0.0f, audio->volume() - FadeOutSpeed * world().time().delta()));
}

}  // namespace fivezones
