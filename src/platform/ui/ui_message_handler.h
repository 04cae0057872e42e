#pragma once

#include <string_view>

namespace engine {

// Implemented by a component (next to Component) whose methods content binds to widget events:
// a Button's "on_click": [{"target": "Menu", "method": "OnButtonPlay"}] calls on_ui_message("OnButtonPlay")
// on the components of "Menu" until one accepts it.
class UiMessageHandler {
 public:
  virtual ~UiMessageHandler() = default;

  // Runs the method named `method`; false when this component has no method of that name.
  // `argument` is the call's "argument" from content as text, or the widget's new value ("true"/"false"
  // for a toggle, the number for a slider) when content gives none, or empty.
  virtual bool on_ui_message(std::string_view method, std::string_view argument) = 0;
};

}  // namespace engine
