#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace engine {
class World;
}

namespace fivezones {

// Watches a run for the end of each play and reports it: one line per play as it ends, and at the
// end a summary of the run with the install's progress. It reads the game's state (the play
// controller's step, the play counters, the stored progress) and changes nothing.
class PlayReport {
 public:
  // After each frame: writes the line of a play that ended in it; true when one did.
  bool observe(const engine::World& world, std::ostream& out);
  // A play has ended and the scene after it (the map after a win, the mission again after a loss)
  // has loaded since.
  bool next_scene_loaded(const engine::World& world) const;

  std::int64_t plays() const { return won_ + lost_; }
  // The run's totals, the difficulty, stars per zone and the zones open.
  void write_summary(std::ostream& out) const;

 private:
  std::int64_t won_ = 0;
  std::int64_t lost_ = 0;
  // The play scene load whose end was reported last; -1 before.
  int ended_scene_id_ = -1;
};

}  // namespace fivezones
