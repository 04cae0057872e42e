/*
 * Hands the referenced button to the UI selection on each enable, and leaves the selection as it
 * is when the button or the selection system is absent.
 */
#include "scenefx/select_button_on_enable.h"

#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_selection.h"

namespace fivezones {

void SelectButtonOnEnable::describe(engine::Fields& fields) {
  fields.required("_button", _button);
}

void SelectButtonOnEnable::on_enable() {
  engine::UiButton* button = _button.get();
  auto* selection = world().system<engine::UiSelection>();
  if (button && selection) selection->set_selected(*button);
}

}  // namespace fivezones
