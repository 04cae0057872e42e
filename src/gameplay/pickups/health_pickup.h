#pragma once

#include "platform/core/component.h"

namespace engine {
class Collider;
}

namespace fivezones {

// The health on a health spot. The first body tagged "Player" that enters its trigger volume gains
// 0.3 to 0.8 health (up to the full 1); the pickup hides itself (it is not destroyed: its spot shows
// it again) and its spot, a parent with a HealthSpawner, starts counting down. Other bodies change
// nothing. No sound, no analytics event.
class HealthPickup : public engine::Component {
 public:
  // Health gained is v * HealSpread + HealBase for v uniform in [0, 1).
  static constexpr float HealBase = 0.3f;
  static constexpr float HealSpread = 0.5f;
  // Height above the pickup at which the take effect appears, metres.
  static constexpr float EffectRaise = 0.5f;

  void on_enable() override;
  void on_trigger_enter(engine::Collider& other) override;

  // Health one pickup gives for a random v in [0, 1).
  static float HealAmount(float v) { return v * HealSpread + HealBase; }

  // Taken since it was last shown; a taken pickup ignores every later contact.
  bool IsTaken() const { return taken_; }

 private:
  bool taken_ = false;
};

}  // namespace fivezones
