#pragma once

#include <string_view>

#include "platform/audio/audio_source.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/ui/ui_message_handler.h"
#include "services/sounds_group.h"

namespace fivezones {

// The scene's sound board for short interface and pickup sounds. When it starts it becomes
// GameModel::Sounds, which reads none once the board is destroyed; callers test it and skip the
// sound when there is no board.
class SoundsController : public engine::Component, public engine::UiMessageHandler {
 public:
  void describe(engine::Fields& fields) override;
  void on_start() override;
  // Content buttons call "PlayButtonAudio", "PlayKitten" and "PlayCollect".
  bool on_ui_message(std::string_view method, std::string_view argument) override;

  // Starts the button click; bound to UI buttons by the scene.
  void PlayButtonAudio();
  // A rescued animal.
  void PlayKitten();
  // A collected pickup.
  void PlayCollect();

  engine::Ref<SoundsGroup> _kittens;
  // Its clip is assigned in the scene.
  engine::Ref<engine::AudioSource> _buttonAudio;
  engine::Ref<SoundsGroup> _collectSound;

 private:
  void PlayGroup(const engine::Ref<SoundsGroup>& group, const char* field);
};

}  // namespace fivezones
