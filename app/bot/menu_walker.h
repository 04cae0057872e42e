#pragma once

#include <string>

namespace engine {
class World;
}

namespace fivezones::bot {

// Walks the menus by tapping their buttons by name, a tap at a time with a pause between for the
// screen to answer: the first-run consent (tick, accept), the zone-unlock notice (close), on the map
// the first open mission not yet won in map order (browsing the zones with the arrows from the
// first) and its start button; in the main menu the levels button and the highest open level.
class MenuWalker {
 public:
  enum class Mode { missions, levels };

  explicit MenuWalker(Mode mode) : mode_(mode) {}

  // Once per frame before the frame runs, outside the play scenes.
  void step(engine::World& world);
  // Once per frame in a level's play scene: after a win the next level, after a loss (or the last
  // level won) the level again, by the buttons of the panel the HUD shows.
  void step_in_level(engine::World& world);
  // The objective sentence of the mission last started from the map; empty before.
  const std::string& objective_sentence() const { return objective_sentence_; }
  // Every zone was looked through and none had an open mission left.
  bool nothing_left() const { return nothing_left_; }

 private:
  bool answer_popups(engine::World& world);
  void walk_map(engine::World& world);
  void walk_menu(engine::World& world);
  // The zone whose view the map shows, or -1 while none is shown.
  static int zone_on_screen(const engine::World& world);
  // Taps the button and waits before the next tap; false when it took no tap.
  bool tap(engine::World& world, const std::string& name);

  Mode mode_;
  int scene_id_ = -1;
  int wait_frames_ = 0;
  bool mission_chosen_ = false;
  bool started_ = false;
  // The zone whose missions the map walk is looking through, from the first.
  int sweep_zone_ = 0;
  bool nothing_left_ = false;
  std::string objective_sentence_;
};

}  // namespace fivezones::bot
