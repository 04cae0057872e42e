#pragma once

#include <vector>

#include "platform/base/ref.h"
#include "platform/core/component.h"

namespace fivezones {

// A named set of scene objects switched on and off together; the group's name is its object's name.
class ObjectGroup : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  // Applies `_onByDefault`, so a switch made before the first frame is overwritten.
  void on_start() override;

  // Stores the state, then sets every member active or inactive in order (members gone are skipped).
  void SetObjectGroupEnabled(bool enabled);
  bool IsGroupEnabled() const { return groupEnabled; }

  std::vector<engine::Ref<engine::SceneObject>> _objects;
  bool _onByDefault = false;

 private:
  bool groupEnabled = false;
};

}  // namespace fivezones
