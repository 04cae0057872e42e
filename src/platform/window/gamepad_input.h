#pragma once

#include <vector>

#include "platform/base/math_types.h"
#include "platform/input/input_source.h"
#include "platform/window/gamepad_state.h"

namespace engine {

class World;

// Game controllers as an input source. The left stick drives "Horizontal" and "Vertical" past a dead
// zone; A is "Jump", the right trigger or X "Fire1", B or the left shoulder "Fire2", Start or Back
// the key "Escape". Where the UI has a controller selection, the d-pad moves it and A submits it
// (that press of A is then not a jump). Every controller plugged in is reported by name, as the game
// asks for controllers to decide whether to select a widget first. Several controllers add up.
class GamepadInput : public InputSource {
 public:
  // Of the stick's full travel, the part about its centre that reads as rest: worn sticks do not
  // come back to exactly 0.
  static constexpr float dead_zone = 0.2f;
  // The right trigger fires once pulled past this.
  static constexpr float trigger_pull = 0.5f;

  // A stick's position as the game reads it: 0 inside the dead zone (a circle about the centre),
  // beyond it scaled so the axes still reach -1 and 1 at full travel, in the stick's direction.
  static Vec2 stick(Vec2 raw);

  // Takes the controllers as the window read them and acts on the UI selection with the d-pad and
  // A pressed since the frame before, before the world's frame runs.
  void apply(World& world, std::vector<GamepadState> pads);
  void fill(InputFrame& frame, std::int64_t frame_index) override;

 private:
  // Whether pad `index` holds the button now but did not at the frame before.
  bool went_down(std::size_t index, bool GamepadState::*button) const;

  std::vector<GamepadState> pads_;
  std::vector<GamepadState> previous_;
  // A was pressed to submit the selection; it stays no jump until let go.
  bool a_to_ui_ = false;
};

}  // namespace engine
