#pragma once

#include <string>
#include <string_view>

#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_message_handler.h"

namespace fivezones {

// The map's pop-up that announces a newly opened zone. It hides its window when it starts, so it must
// start before the map screen, which may show a notice in its own start: it comes before the map's
// controller in the scene.
class NotificationWindow : public engine::Component, public engine::UiMessageHandler {
 public:
  void describe(engine::Fields& fields) override;
  void on_start() override;
  // Content binds "OnButtonOk" (the window's OK button).
  bool on_ui_message(std::string_view method, std::string_view argument) override;

  // Shows the window with the text.
  void ShowNotification(const std::string& text);
  // Hides the window.
  void OnButtonOk();

  // The window of the scene that started last; reads none once it is destroyed.
  static inline engine::Ref<NotificationWindow> Instance;
  // Tests only: no instance, as in a fresh process.
  static void ResetForTests() { Instance = {}; }

  engine::Ref<engine::UiLabel> _notificationText;
  engine::Ref<engine::SceneObject> _window;
};

}  // namespace fivezones
