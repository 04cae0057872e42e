#pragma once

#include <optional>

namespace fivezones::bot {

// What the bot's hands do on one frame of play: the on-screen stick, the fire button, the turn-around
// button and the finger dragged on the look area.
struct PilotCommand {
  // -1..1: turns right for positive values.
  float horizontal = 0.0f;
  // -1..1: walks forward for positive values.
  float vertical = 0.0f;
  bool fire = false;
  // The turn-around button: faces the other way at once.
  bool turn_around = false;
  // Degrees to the right the look drag turns the player this frame; none: the finger is lifted.
  std::optional<float> look_turn;
};

}  // namespace fivezones::bot
