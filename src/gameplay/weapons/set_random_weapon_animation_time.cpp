/*
 * Looks up the animator on start and, if there is one, plays the float state from a random point
 * drawn from the world's random source.
 */
#include "gameplay/weapons/set_random_weapon_animation_time.h"

#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace fivezones {

void SetRandomWeaponAnimationTime::on_start() {
  animator_ = get_component<engine::Animator>();
  engine::Animator* animator = animator_.get();
  if (!animator) {
    engine::log::warn("SetRandomWeaponAnimationTime on '{}' has no Animator; the float phase is left alone",
                      object().path());
    return;
  }
  // The third argument is a fraction of the clip: a draw of 0.25 starts it a quarter of the way
  // through.
  animator->play(FloatState, 0, world().random().fraction());
}

}  // namespace fivezones
