/*
 * Opens and closes a single window object: closed at start, opened with a text by
 * ShowNotification, closed again by the OK message.
 */
#include "frontend/notification_window.h"

#include "platform/core/fields.h"

namespace fivezones {

void NotificationWindow::describe(engine::Fields& fields) {
  fields.required("_notificationText", _notificationText);
  fields.required("_window", _window);
}

void NotificationWindow::on_start() {
  Instance = this;
  if (engine::SceneObject* window = _window.get()) window->set_active(false);
}

bool NotificationWindow::on_ui_message(std::string_view method, std::string_view /*argument*/) {
  // Any other method name returns false and changes nothing.
  if (method != "OnButtonOk") return false;
  OnButtonOk();
  return true;
}

void NotificationWindow::ShowNotification(const std::string& text) {
  // Each reference is checked alone, so the window opens even without a label. There is no queue:
  // a second notice replaces the first text.
  if (engine::SceneObject* window = _window.get()) window->set_active(true);
  if (engine::UiLabel* label = _notificationText.get()) label->set_text(text);
}

void NotificationWindow::OnButtonOk() {
  if (engine::SceneObject* window = _window.get()) window->set_active(false);
}

}  // namespace fivezones
