#pragma once

#include "platform/base/math_types.h"

namespace fivezones::bot {

// Tells when the player is getting nowhere: pushing against cover without moving, or moving without
// coming nearer its goal (circling round it, or sliding along a wall).
class ProgressWatch {
 public:
  void reset();
  // Once per frame: where the player stands, how far its goal is (metres) and whether it is trying to
  // walk. True on the frame it is found stalled; the watch then starts afresh.
  bool stalled(const engine::Vec3& position, float goal_distance, bool walking);

 private:
  engine::Vec3 last_position_{0.0f};
  int frames_since_sample_ = 0;
  int walking_frames_ = 0;
  float best_distance_ = 0.0f;
  int frames_without_gain_ = 0;
  bool started_ = false;
};

}  // namespace fivezones::bot
