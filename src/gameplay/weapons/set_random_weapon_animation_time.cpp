#include "gameplay/weapons/set_random_weapon_animation_time.h"

#include "platform/log.h"
#include "platform/random.h"
#include "platform/scene_object.h"
#include "platform/world.h"

namespace fivezones {

namespace {
// The random draw's grid: value() may return 1 itself, so the phase is drawn as a whole step of
// this grid instead, which stays below 1.
constexpr int kPhaseSteps = 1 << 24;
}  // namespace

void SetRandomWeaponAnimationTime::on_start() {
  animator_ = get_component<engine::Animator>();
  engine::Animator* animator = animator_.get();
  if (!animator) {
    engine::log::warn("SetRandomWeaponAnimationTime on '{}' has no Animator; the float phase is left alone",
                      object().path());
    return;
  }
  const float phase =
      static_cast<float>(world().random().range(0, kPhaseSteps)) / static_cast<float>(kPhaseSteps);
  animator->play(FloatState, 0, phase);
}

}  // namespace fivezones
