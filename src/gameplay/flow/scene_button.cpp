/*
 * Turns a trigger contact into one press. On start the button shows its unpressed look; on contact
 * the effects run in a fixed order, the look flips, and the component then asks the world to
 * destroy it.
 */
#include "gameplay/flow/scene_button.h"

#include "gameplay/flow/scene_button_activator.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/render/renderer.h"

namespace fivezones {

void SceneButton::describe(engine::Fields& fields) {
  fields.field("_button", _button);
  fields.field("_activator", _activator);
  fields.field("_audio", _audio);
  fields.field("_rendererRed", _rendererRed);
  fields.field("_rendererGreen", _rendererGreen);
}

void SceneButton::on_start() {
  ShowPressed(false);
}

// One flag sets both renderers, so they stay opposite when both exist; true means green.
void SceneButton::ShowPressed(bool on) {
  if (engine::Renderer* red = _rendererRed.get()) red->set_enabled(!on);
  if (engine::Renderer* green = _rendererGreen.get()) green->set_enabled(on);
}

void SceneButton::on_trigger_enter(engine::Collider& other) {
  (void)other;
  // Removing this component ends its contacts at once: bodies entering in the same step press once.
  if (engine::Animator* button = _button.get()) button->play("Press");
  if (SceneButtonActivator* activator = _activator.get()) activator->OnPress();
  if (engine::AudioSource* audio = _audio.get()) audio->play();
  ShowPressed(true);
  // This comes last because the steps above still read this component's fields.
  world().destroy(this);
}

}  // namespace fivezones
