#pragma once

#include "platform/base/ref.h"
#include "platform/core/component.h"

namespace engine {
class Animator;
class AudioSource;
class Renderer;
}  // namespace engine

namespace fivezones {

class SceneButtonActivator;

// A one-shot floor button on a trigger volume. The first collider of any kind that enters presses
// it: it animates, tells its activator, sounds, turns from red to green and removes this component,
// so it stays pressed for the rest of the scene. Several colliders entering in one physics step press
// it once. Any part left unset is skipped.
class SceneButton : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  // Shows red, hides green.
  void on_start() override;
  void on_trigger_enter(engine::Collider& other) override;

  // Set in the scene.
  engine::Ref<engine::Animator> _button;
  // What the press sets off; may be empty.
  engine::Ref<SceneButtonActivator> _activator;
  engine::Ref<engine::AudioSource> _audio;
  engine::Ref<engine::Renderer> _rendererRed;
  engine::Ref<engine::Renderer> _rendererGreen;

 private:
  void ShowPressed(bool on);
};

}  // namespace fivezones
