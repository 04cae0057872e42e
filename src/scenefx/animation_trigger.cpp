#include "scenefx/animation_trigger.h"

#include "platform/anim/animator.h"
#include "platform/base/log.h"
#include "platform/core/fields.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace fivezones {

void AnimationTrigger::describe(engine::Fields& fields) {
  fields.required("_animator", _animator);
}

void AnimationTrigger::on_start() {
  if (engine::Animator* a = _animator.get())
    a->set_enabled(false);
  else
    engine::log::warn("AnimationTrigger on '{}' has no animator to hold", object().path());
}

void AnimationTrigger::on_trigger_enter(engine::Collider& /*other*/) {
  // Several colliders can enter in one step: the first one removes the component, and a destroyed
  // component gets no further hook, so the others do nothing.
  if (engine::Animator* a = _animator.get()) a->set_enabled(true);
  world().destroy(this);
}

}  // namespace fivezones
