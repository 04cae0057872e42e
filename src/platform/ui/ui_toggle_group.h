#pragma once

#include <vector>

#include "platform/core/component.h"

namespace engine {

class UiToggle;

// Makes the toggles that name it (their "group") mutually exclusive: turning one on turns the others off
// (content type "ToggleGroup"). Only toggles on active objects take part.
class UiToggleGroup : public Component {
 public:
  void describe(Fields& f) override;

  // Whether the last toggle that is on may be turned off, leaving none on.
  bool allow_switch_off() const { return allow_switch_off_; }
  void set_allow_switch_off(bool allow) { allow_switch_off_ = allow; }

  // The toggles of the group on active objects, in object order.
  std::vector<UiToggle*> toggles() const;
  // True when a toggle of the group other than `except` is on.
  bool any_on(const UiToggle* except = nullptr) const;

 private:
  bool allow_switch_off_ = false;
};

}  // namespace engine
