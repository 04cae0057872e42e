#pragma once

#include <memory>

#include "platform/core/world.h"

namespace engine {

class ComponentRegistry;

// Registers the engine's own component types (colliders, bodies, audio, UI...) under the names content
// uses.
void register_engine_components(ComponentRegistry& registry);

// Adds the engine's frame systems (physics, navigation, animation, audio...) to a new world.
void install_engine_systems(World& world);

// Both of the above: the installer every world of the program is made with.
void install_engine_modules(World& world);

// A world with every engine module installed (unless `config` names an installer of its own).
std::unique_ptr<World> make_world(WorldConfig config = {});

}  // namespace engine
