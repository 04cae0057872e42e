#pragma once

#include "platform/ui/ui_call_list.h"
#include "platform/ui/ui_listeners.h"
#include "platform/ui/ui_selectable.h"

namespace engine {

// A push button (content type "Button"). A click runs the content-bound "on_click" calls, then the
// listeners added in code.
class UiButton : public UiSelectable {
 public:
  void describe(Fields& f) override;

  UiListeners<>& on_click() { return on_click_; }
  UiCallList& on_click_calls() { return on_click_calls_; }

  // A click by the player (touch, controller submit, the bot): runs the callbacks only when
  // can_interact(). True when the click reached the callbacks.
  bool press();

 private:
  UiListeners<> on_click_;
  UiCallList on_click_calls_;
};

}  // namespace engine
