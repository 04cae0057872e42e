#pragma once

#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"

namespace fivezones {

// Keeps its object turned towards the player about the vertical axis only, so it stays upright (a
// label over a slope, say). Placed while no player is registered, it removes itself and the object
// keeps its orientation; once the player is gone the object keeps its last yaw.
class LookAtStickman : public engine::Component {
 public:
  void on_start() override;
  void on_update() override;

  // The player's object.
  engine::Ref<engine::SceneObject> _target;
};

}  // namespace fivezones
