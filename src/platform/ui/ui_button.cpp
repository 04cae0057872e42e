#include "platform/ui/ui_button.h"

#include "platform/core/fields.h"

namespace engine {

void UiButton::describe(Fields& f) {
  UiSelectable::describe(f);
  f.field("on_click", on_click_calls_);
  f.field("on_press", on_press_calls_);
  f.field("on_release", on_release_calls_);
}

bool UiButton::press() {
  if (!press_down()) return false;
  release();
  // A release handler may have hidden or disabled the button; a click then no longer reaches it.
  click();
  return true;
}

bool UiButton::click() {
  if (!can_interact()) return false;
  on_click_calls_.invoke(object());
  on_click_.invoke();
  return true;
}

bool UiButton::press_down() {
  if (held_ || !can_interact()) return false;
  held_ = true;
  on_press_calls_.invoke(object());
  on_press_.invoke();
  return true;
}

bool UiButton::release() {
  if (!held_) return false;
  held_ = false;
  on_release_calls_.invoke(object());
  on_release_.invoke();
  return true;
}

}  // namespace engine
