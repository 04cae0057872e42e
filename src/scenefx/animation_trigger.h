#pragma once

#include "platform/base/ref.h"
#include "platform/core/component.h"

namespace engine {
class Animator;
}

namespace fivezones {

// Holds an animation still until anything at all enters the trigger volume of its object, then lets
// it run and removes itself, so it fires once.
class AnimationTrigger : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  void on_start() override;
  void on_trigger_enter(engine::Collider& other) override;

  engine::Ref<engine::Animator> _animator;
};

}  // namespace fivezones
