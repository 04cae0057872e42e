#pragma once

#include "gameplay/flow/scene_button_activator.h"
#include "platform/base/ref.h"

namespace engine {
class Animator;
}  // namespace engine

namespace fivezones {

// Opens a gate when its button is pressed, by playing the gate's "Open" state; nothing closes it.
class GateActivator : public SceneButtonActivator {
 public:
  void describe(engine::Fields& fields) override;
  void OnPress() override;

  // The gate's animator, set in the scene.
  engine::Ref<engine::Animator> _animator;
};

}  // namespace fivezones
