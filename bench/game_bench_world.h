#pragma once

#include <memory>

#include "game/game_components.h"
#include "game/process_state.h"
#include "model/game_world.h"
#include "platform/core/world.h"
#include "platform/engine_components.h"

namespace bench {

// A world as the program makes one, from a fresh process state: every module and game component
// installed, bound as the GameWorld. Unbind it (GameWorld::Bind(nullptr)) before it goes.
inline std::unique_ptr<engine::World> MakeGameWorld() {
  fivezones::ResetProcessStateForTests();
  std::unique_ptr<engine::World> world = engine::make_world();
  fivezones::RegisterGameComponents(world->registry());
  fivezones::GameWorld::Bind(world.get());
  return world;
}

}  // namespace bench
