#pragma once

#include "platform/core/component.h"

namespace fivezones {

// Lets a zone's environment scene opened by itself hand over to mission play: when no active object
// named "GameController" is present (no play controller loaded the zone beside its own scene), it
// sets the level number and loads "Survival" in place of the zone.
class LoadGameController : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  void on_start() override;

  // Written to GameModel::LevelIndex on the hand-over.
  int _levelIndex = 1;
};

}  // namespace fivezones
