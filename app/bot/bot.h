#pragma once

#include <cstdint>

#include "bot/look_drag.h"
#include "bot/menu_walker.h"
#include "bot/pilot_command.h"
#include "bot/play_pilot.h"
#include "platform/input/input_source.h"

namespace engine {
class World;
}

namespace fivezones::bot {

// The player the program plays with: an input source whose hands are the menu walker (taps on the
// menus' buttons) and, in a play scene, the pilot (the stick's "Horizontal" and "Vertical" axes, the
// "Fire1" and "Fire2" buttons, and a finger dragged on the HUD's look area). It reads the world only as a
// player sees it and acts only through input. Idle, it walks the menus but leaves the stick and the fire
// button alone in play.
class Bot : public engine::InputSource {
 public:
  enum class Hands { play, idle };

  Bot(MenuWalker::Mode mode, Hands hands) : menus_(mode), hands_(hands) {}

  // Once per frame before the frame runs: taps what the menus need and chooses the frame's input.
  void before_frame(engine::World& world);
  void fill(engine::InputFrame& frame, std::int64_t frame_index) override;

  const MenuWalker& menus() const { return menus_; }

 private:
  // Moves the look finger as the pilot asks, where the look area takes it; lifts it otherwise.
  void drag(engine::World& world);

  MenuWalker menus_;
  PlayPilot pilot_;
  Hands hands_;
  PilotCommand command_;
  LookDrag look_;
  int play_scene_id_ = -1;
  bool goal_known_ = false;
};

}  // namespace fivezones::bot
