#pragma once

#include <string_view>

#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/ui/ui_message_handler.h"

namespace engine {
class UiImage;
}

namespace fivezones {

// Tints a button's image green while game-controller navigation has the button selected, and white
// again when it leaves. The tint shows only with a controller connected: touch players never see it.
// Content binds the button's select and deselect events to "OnSelect" and "OnDeSelect".
class ButtonOnSelect : public engine::Component, public engine::UiMessageHandler {
 public:
  void describe(engine::Fields& fields) override;
  bool on_ui_message(std::string_view method, std::string_view argument) override;

  void OnSelect();
  void OnDeSelect();

  engine::Ref<engine::UiImage> _selectImage;
};

}  // namespace fivezones
