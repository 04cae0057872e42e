#pragma once

#include <chrono>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace fivezones {

class Mission;

// Watches a run for the end of each play and reports it: one line per play as it ends, and at the
// end a summary of the run with the install's progress. It reads the game's state (the play
// controller's step, the play counters, the stored progress) and changes nothing. It also keeps,
// for each mission or level played, its plays together and whether they stayed within the bound of
// game time the mission's objective grants (`PlayBound`).
class PlayReport {
 public:
  // After each frame: writes the line of a play that ended in it; true when one did. A play past
  // its bound of game time ends there, as lost, without a line.
  bool observe(const engine::World& world, std::ostream& out);
  // A play has ended and the scene after it (the map after a win, the mission again after a loss)
  // has loaded since.
  bool next_scene_loaded(const engine::World& world) const;

  std::int64_t plays() const { return won_ + lost_; }
  // The last play ended was the last numbered level, won.
  bool last_level_won() const { return last_level_won_; }
  // What went past its bound of game time without a win ("mission 2_2 ..."); empty while none did.
  const std::string& past_bound() const { return past_bound_; }
  // The run's totals, the difficulty, stars per zone and the zones open.
  void write_summary(std::ostream& out) const;
  // One row per mission or level played, in the order first played: its plays together.
  void write_table(std::ostream& out) const;

 private:
  // A mission or a level, its plays together.
  struct Entry {
    std::string zone;
    std::string name;
    std::string objective;
    bool won = false;
    int plays = 0;
    double game_seconds = 0.0;
    std::int64_t wall_ms = 0;
    int kills = 0;
    float bound = 0.0f;
  };
  Entry& entry(const std::string& zone, const std::string& name, const std::string& objective, float bound);
  void end_play(Entry& played, bool won);
  // While a play runs: when its time with the earlier plays of the same mission is past the bound,
  // ends the play there as lost; true when it did.
  bool check_bound(const engine::World& world, const std::string& zone, const std::string& name,
                   const Mission* mission, float bound);

  std::int64_t won_ = 0;
  std::int64_t lost_ = 0;
  // The play scene load whose end was reported last; -1 before.
  int ended_scene_id_ = -1;
  // The play scene whose wall-clock start is `play_started_`; -1 before.
  int started_scene_id_ = -1;
  std::chrono::steady_clock::time_point play_started_;
  bool last_level_won_ = false;
  std::string past_bound_;
  std::vector<Entry> entries_;
};

}  // namespace fivezones
