#pragma once

#include <vector>

#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"

namespace fivezones {

// The scene's waypoints, between which the rescuable animals wander. It publishes itself when it
// starts; the animals a mission places start a frame later, so they find it.
class WaypointsList : public engine::Component {
 public:
  // The list of the current scene; reads none once its object is destroyed (with its scene).
  static inline engine::Ref<WaypointsList> Instance;

  void describe(engine::Fields& fields) override;
  void on_start() override;

  // Tests only: forgets the instance.
  static void ResetForTests();

  // The waypoints, set in the scene; an entry that reads none is never headed for.
  std::vector<engine::Ref<engine::SceneObject>> Waypoints;
};

}  // namespace fivezones
