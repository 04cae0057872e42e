#pragma once

#include <string_view>
#include <vector>

#include "gameplay/objects/object_group.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"

namespace fivezones {

// Switches named object groups: the weapon view shows the held weapon's model and arm pose with it.
class ObjectGroupController : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;

  // Turns on every group whose object is named `name` (exact, case-sensitive); with `_enableOnlyOne`
  // every group is turned off first.
  void SetObjectActive(std::string_view name);

  std::vector<engine::Ref<ObjectGroup>> _objects;
  bool _enableOnlyOne = true;
};

}  // namespace fivezones
