#pragma once

#include "platform/core/component.h"

namespace fivezones {

// Below a level's edge: the player falling into its volume starts the current scene again, whose
// play controller then starts a fresh play.
class GameRestartTrigger : public engine::Component {
 public:
  void on_trigger_enter(engine::Collider& other) override;
};

}  // namespace fivezones
