#pragma once

namespace fivezones {

class Mission;

// How much game time a play of the whole game grants each mission and level, all its plays (won and
// lost) together; past it the mission counts as one the bot cannot win. Each bound is a fixed start
// (reaching the first target, a death or two) and an allowance per unit of what the objective asks.
class PlayBound {
 public:
  // Seconds of game time for the mission, from its objective.
  static float for_mission(const Mission& mission);
  // Seconds of game time for one numbered level.
  static constexpr float for_level = 120.0f;
};

}  // namespace fivezones
