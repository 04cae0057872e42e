#pragma once

#include "platform/ui/ui_call_list.h"
#include "platform/ui/ui_listeners.h"
#include "platform/ui/ui_selectable.h"

namespace engine {

// A push button (content type "Button"). A finger put on it runs the content-bound "on_press" calls,
// lifting it runs "on_release", and a whole tap then runs "on_click"; each event runs its content
// calls, then the listeners added in code. Press and release serve controls that act while held (a
// fire button, a look area dragged across); a click serves the rest.
class UiButton : public UiSelectable {
 public:
  void describe(Fields& f) override;

  UiListeners<>& on_click() { return on_click_; }
  UiCallList& on_click_calls() { return on_click_calls_; }
  UiListeners<>& on_press() { return on_press_; }
  UiCallList& on_press_calls() { return on_press_calls_; }
  UiListeners<>& on_release() { return on_release_; }
  UiCallList& on_release_calls() { return on_release_calls_; }

  // A tap by the player (touch, controller submit, the bot): press, release, then click; runs the
  // callbacks only when can_interact() (the click only if the button still takes input after its
  // release). True when the tap reached the button.
  bool press();
  // A finger put on the button: the press callbacks, when can_interact() and it is not held already
  // (one finger holds it). True when the press reached the button.
  bool press_down();
  // The finger lifted: the release callbacks of a press that went through, even when the button was
  // hidden or disabled since, so what the press started is always ended. False when not held.
  bool release();
  bool is_held() const { return held_; }
  // The click that ends a tap whose press and release ran on their own (a mouse button let go over
  // the button it went down on): the click callbacks, when can_interact(). True when it ran them.
  bool click();

 private:
  UiListeners<> on_click_;
  UiCallList on_click_calls_;
  UiListeners<> on_press_;
  UiCallList on_press_calls_;
  UiListeners<> on_release_;
  UiCallList on_release_calls_;
  bool held_ = false;
};

}  // namespace engine
