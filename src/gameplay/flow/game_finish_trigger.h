#pragma once

#include "platform/core/component.h"

namespace fivezones {

// The finish of a numbered level: the player entering its volume raises GameModel::FinishReached,
// which the levels-mode controller takes as a win. In a mission scene nothing listens.
class GameFinishTrigger : public engine::Component {
 public:
  void on_trigger_enter(engine::Collider& other) override;
};

}  // namespace fivezones
