/*
 * Plays the shared interface and pickup sounds, either on a call from code or on a message by name
 * from content. The start publishes the component in GameModel::Sounds, through which other code
 * can reach it. A sound whose reference is empty is skipped with a warning.
 */
#include "services/sounds_controller.h"

#include "model/game_model.h"
#include "platform/base/log.h"
#include "platform/core/fields.h"

namespace fivezones {

void SoundsController::describe(engine::Fields& fields) {
  fields.field("_kittens", _kittens);
  fields.field("_buttonAudio", _buttonAudio);
  fields.field("_collectSound", _collectSound);
}

void SoundsController::on_start() {
  // Each start replaces the earlier reference, so the controller started last is the one found
  // there.
  GameModel::Sounds = engine::Ref<SoundsController>(this);
}

bool SoundsController::on_ui_message(std::string_view method, std::string_view /*argument*/) {
  if (method == "PlayButtonAudio")
    PlayButtonAudio();
  else if (method == "PlayKitten")
    PlayKitten();
  else if (method == "PlayCollect")
    PlayCollect();
  else
    return false;
  // Reached by the three known names, even if the sound itself was skipped.
  return true;
}

void SoundsController::PlayButtonAudio() {
  if (engine::AudioSource* source = _buttonAudio.get()) {
    source->play();
    return;
  }
  engine::log::warn("SoundsController on '{}' has no _buttonAudio; the click is skipped", object().path());
}

void SoundsController::PlayKitten() {
  PlayGroup(_kittens, "_kittens");
}

void SoundsController::PlayCollect() {
  PlayGroup(_collectSound, "_collectSound");
}

// The field name is used only in the warning, to tell which reference is empty.
void SoundsController::PlayGroup(const engine::Ref<SoundsGroup>& group, const char* field) {
  if (SoundsGroup* g = group.get()) {
    g->PlayRandomSound();
    return;
  }
  engine::log::warn("SoundsController on '{}' has no {}; the sound is skipped", object().path(), field);
}

}  // namespace fivezones
