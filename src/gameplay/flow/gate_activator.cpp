/*
 * Plays the animator's "Open" state on each press; without an animator the press does nothing.
 */
#include "gameplay/flow/gate_activator.h"

#include "platform/anim/animator.h"
#include "platform/core/fields.h"

namespace fivezones {

void GateActivator::describe(engine::Fields& fields) {
  fields.field("_animator", _animator);
}

void GateActivator::OnPress() {
  if (engine::Animator* animator = _animator.get()) animator->play("Open");
}

}  // namespace fivezones
