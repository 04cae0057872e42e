#pragma once

#include "model/weapon_type.h"
#include "platform/core/component.h"

namespace engine {
class Collider;
}

namespace fivezones {

// A floating weapon on its trigger volume: the first body tagged "Player" that enters it is armed
// with `_weaponType` (the held weapon and its ammo are replaced), the pickup goes, and the spot it
// sits on (a parent with a WeaponSpawner), if any, starts its refill countdown. Any other body gets
// nothing and leaves the pickup and its spot as they are.
class WeaponPickup : public engine::Component {
 public:
  // Height above the pickup at which the take effect appears, metres.
  static constexpr float EffectRaise = 0.5f;

  void describe(engine::Fields& fields) override;
  void on_trigger_enter(engine::Collider& other) override;

  // Whether the pickup has been taken; a taken pickup ignores every later contact.
  bool IsTaken() const { return taken_; }

  // The weapon this pickup gives.
  WeaponType _weaponType = WeaponType::None;

 private:
  bool taken_ = false;
};

}  // namespace fivezones
