#pragma once

#include "platform/core/component.h"

namespace fivezones {

// The fuse of a thrown lava ball: the ball moves under physics alone, and in the first frame in
// which more than `lifetime` seconds have passed since it was made it leaves an explosion where it
// is and goes. What the explosion does comes with its template.
class LavaBall : public engine::Component {
 public:
  void on_update() override;

  // Seconds since the ball was made.
  float Timer() const { return timer; }

  float lifetime = 7.0f;

 private:
  float timer = 0.0f;
};

}  // namespace fivezones
