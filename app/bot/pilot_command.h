#pragma once

namespace fivezones::bot {

// What the bot's hands do on one frame of play: the on-screen stick and the fire button.
struct PilotCommand {
  // -1..1: turns right for positive values.
  float horizontal = 0.0f;
  // -1..1: walks forward for positive values.
  float vertical = 0.0f;
  bool fire = false;
};

}  // namespace fivezones::bot
