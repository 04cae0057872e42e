/*
 * Routes two named UI messages to methods that recolour an image.
 */
#include "scenefx/button_on_select.h"

#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/ui_image.h"

namespace fivezones {

void ButtonOnSelect::describe(engine::Fields& fields) {
  fields.required("_selectImage", _selectImage);
}

bool ButtonOnSelect::on_ui_message(std::string_view method, std::string_view /*argument*/) {
  if (method == "OnSelect") {
    OnSelect();
  } else if (method == "OnDeSelect") {
    OnDeSelect();
  } else {
    // Tells the caller that the message was not handled here.
    return false;
  }
  return true;
}

void ButtonOnSelect::OnSelect() {
  // Any reported controller counts, even one whose name is empty.
  if (world().input().controllers().empty()) return;
  if (engine::UiImage* image = _selectImage.get()) image->set_color({0.0f, 1.0f, 0.0f, 1.0f});
}

// Does not ask for a controller, so a button tinted before the controller was unplugged still
// turns white again.
void ButtonOnSelect::OnDeSelect() {
  if (engine::UiImage* image = _selectImage.get()) image->set_color({1.0f, 1.0f, 1.0f, 1.0f});
}

}  // namespace fivezones
