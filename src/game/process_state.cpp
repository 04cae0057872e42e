#include "game/process_state.h"

#include "model/game_world.h"

namespace fivezones {

void ResetProcessStateForTests() {
  // One line per static class; each resets only its own state.
  GameWorld::Bind(nullptr);
}

}  // namespace fivezones
