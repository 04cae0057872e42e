#pragma once

#include <functional>

#include "model/weapon_type.h"
#include "platform/audio/audio_source.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/render/particle_system.h"

namespace fivezones {

// The firing effects of one weapon model: shell emission and muzzle flash switch at once; the
// looping gunfire sound fades out when firing stops and keeps playing silently, so firing again
// only restores its volume and the loop goes on where it was.
class WeaponFiring : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  // Finds the gunfire source on this object (it may be absent). Looked up at creation, as the
  // component sits on a weapon model that starts hidden and may be asked to fire in the frame that
  // shows it, before its start.
  void on_create() override;
  // Switches firing off, unless a request came before the start: that request is the newer one.
  void on_start() override;
  void on_update() override;
  // Hidden with its model: the flash and shells go out with it, so showing the model again later
  // shows no stale flash (the gunfire source stops by itself when its object is hidden).
  void on_disable() override;

  void SetFiringEnabled(bool on);

  engine::Ref<engine::ParticleSystem> _shells;
  engine::Ref<engine::SceneObject> _firingEffect;
  // The weapon these effects belong to.
  fivezones::WeaponType WeaponType = WeaponType::None;
  // Gunfire volume while firing, 0..1.
  float firingVolume = 0.25f;
  // Volume lost per second while fading out.
  static constexpr float FadeOutSpeed = 2.0f;

 private:
  void IdleStep() {}
  void FadeOutStep();

  engine::Ref<engine::AudioSource> _audio;
  // SetFiringEnabled ran at least once.
  bool switched = false;
  std::function<void()> updateStep = [] {};
};

}  // namespace fivezones
