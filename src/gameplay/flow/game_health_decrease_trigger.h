#pragma once

#include "platform/core/component.h"

namespace fivezones {

// A hazard volume (lava): while the player stays inside, every physics step costs one step's worth
// of seconds in health, about the whole bar per second, through the same path as an enemy's hit.
// Overlapping volumes each deal their own damage.
class GameHealthDecreaseTrigger : public engine::Component {
 public:
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_stay(engine::Collider& other) override;

 private:
  void Hurt(const engine::Collider& other);
};

}  // namespace fivezones
