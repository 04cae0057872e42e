#pragma once

#include "platform/anim/animator.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"

namespace fivezones {

// Starts the floating animation of a weapon pickup at a random phase, so that neighbouring pickups
// do not bob in step.
class SetRandomWeaponAnimationTime : public engine::Component {
 public:
  static constexpr const char* FloatState = "WeaponFloat";

  // Finds the animator on this object and plays FloatState on layer 0 at a random normalised time
  // in [0, 1). Without an animator it logs and does nothing.
  void on_start() override;

 private:
  engine::Ref<engine::Animator> animator_;
};

}  // namespace fivezones
