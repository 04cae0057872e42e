#pragma once

namespace fivezones::bot {

// What the bot's hands do on one frame of play: the on-screen stick, the fire button and the
// turn-around button.
struct PilotCommand {
  // -1..1: turns right for positive values.
  float horizontal = 0.0f;
  // -1..1: walks forward for positive values.
  float vertical = 0.0f;
  bool fire = false;
  // The turn-around button: faces the other way at once.
  bool turn_around = false;
};

}  // namespace fivezones::bot
