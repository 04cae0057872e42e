#pragma once

#include <vector>

#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"

namespace fivezones {

// The scene's spawn points for the player, read by the missions-mode controller once play starts:
// it places the player at one of them chosen at random, and forgets the list at game over.
class PlayerSpawnPositions : public engine::Component {
 public:
  // The list of the current scene; reads none once its object is destroyed (with its scene).
  static inline engine::Ref<PlayerSpawnPositions> Instance;

  void describe(engine::Fields& fields) override;
  void on_enable() override;
  void on_start() override;

  // Tests only: forgets the instance.
  static void ResetForTests();

  // The spawn points, set in the scene.
  std::vector<engine::Ref<engine::SceneObject>> Positions;
};

}  // namespace fivezones
