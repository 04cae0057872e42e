#include "platform/ui/ui_button.h"

#include "platform/core/fields.h"

namespace engine {

void UiButton::describe(Fields& f) {
  UiSelectable::describe(f);
  f.field("on_click", on_click_calls_);
}

bool UiButton::press() {
  if (!can_interact()) return false;
  on_click_calls_.invoke(object());
  on_click_.invoke();
  return true;
}

}  // namespace engine
