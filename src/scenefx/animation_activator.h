#pragma once

#include <string_view>

#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/ui/ui_message_handler.h"

namespace engine {
class Animator;
}

namespace fivezones {

// Fires the trigger "ClickTrigger" on the animator of its object when a widget event bound to
// "PlayToggleAnimation" reaches it (a menu panel that slides in and out on a button).
class AnimationActivator : public engine::Component, public engine::UiMessageHandler {
 public:
  void on_create() override;
  bool on_ui_message(std::string_view method, std::string_view argument) override;

  void PlayToggleAnimation();

 private:
  engine::Ref<engine::Animator> animator;
};

}  // namespace fivezones
