/*
 * Finds a group's members by searching the world on each call, so a toggle's set_group counts from
 * the next query on.
 */
#include "platform/ui/ui_toggle_group.h"

#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/ui/ui_toggle.h"

namespace engine {

void UiToggleGroup::describe(Fields& f) {
  f.field("allow_switch_off", allow_switch_off_);
}

std::vector<UiToggle*> UiToggleGroup::toggles() const {
  std::vector<UiToggle*> members;
  for (UiToggle* toggle : world().find_all<UiToggle>()) {
    if (toggle->group() == this) members.push_back(toggle);
  }
  return members;
}

bool UiToggleGroup::any_on(const UiToggle* except) const {
  for (const UiToggle* toggle : toggles()) {
    // Skipping `except` keeps a toggle about to go off from counting itself.
    if (toggle != except && toggle->is_on()) return true;
  }
  return false;
}

}  // namespace engine
