#pragma once

#include "platform/core/component.h"

namespace fivezones {

// A fixed-place spawner of gunmen for levels mode: one at its own position in its first frame, then
// one after every delay of at least 10 s, shorter as the player kills. It has no cap and no distance
// test.
class LevelEnemySpawner : public engine::Component {
 public:
  void on_update() override;

 private:
  void setNextDelay();

  // Seconds to the next spawn.
  float timer = 0.0f;
};

}  // namespace fivezones
