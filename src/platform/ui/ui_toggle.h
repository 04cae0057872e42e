#pragma once

#include "platform/base/ref.h"
#include "platform/ui/ui_call_list.h"
#include "platform/ui/ui_listeners.h"
#include "platform/ui/ui_selectable.h"
#include "platform/ui/ui_toggle_group.h"

namespace engine {

// An on/off switch (content type "Toggle"). A change of state runs the content-bound "on_value_changed"
// calls (given "true" or "false" when they carry no argument of their own), then the listeners.
class UiToggle : public UiSelectable {
 public:
  void describe(Fields& f) override;

  bool is_on() const { return is_on_; }
  // Sets the state; a change notifies. In a group, turning on turns the others off (each notifying), and
  // turning the last one off is refused unless the group allows it.
  void set_is_on(bool on) { set(on, true); }
  // Sets the state, and the group's, without any notification.
  void set_is_on_without_notify(bool on) { set(on, false); }

  UiToggleGroup* group() const { return group_.get(); }
  void set_group(UiToggleGroup* group) { group_ = group; }

  UiListeners<bool>& on_value_changed() { return on_value_changed_; }
  UiCallList& on_value_changed_calls() { return on_value_changed_calls_; }

 private:
  void set(bool on, bool notify);

  bool is_on_ = false;
  Ref<UiToggleGroup> group_;
  UiListeners<bool> on_value_changed_;
  UiCallList on_value_changed_calls_;
};

}  // namespace engine
