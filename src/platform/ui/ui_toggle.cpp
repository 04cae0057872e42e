/*
 * Switches a toggle and keeps its group in step; a toggle on an inactive object changes as if it
 * had no group.
 */
#include "platform/ui/ui_toggle.h"

#include "platform/core/fields.h"

namespace engine {

void UiToggle::describe(Fields& f) {
  UiSelectable::describe(f);
  f.field("is_on", is_on_);
  f.field("group", group_);
  f.field("on_value_changed", on_value_changed_calls_);
}

void UiToggle::set(bool on, bool notify) {
  if (on == is_on_) return;
  UiToggleGroup* group = object().active_in_hierarchy() ? group_.get() : nullptr;
  if (!on && group && !group->allow_switch_off() && !group->any_on(this)) return;
  // Set before the others are turned off: in a group that forbids switching off, each of them
  // stays on unless any_on() finds this one on.
  is_on_ = on;
  if (on && group) {
    for (UiToggle* other : group->toggles()) {
      if (other != this) other->set(false, notify);
    }
  }
  if (!notify) return;
  on_value_changed_calls_.invoke(object(), on ? "true" : "false");
  on_value_changed_.invoke(on);
}

}  // namespace engine
