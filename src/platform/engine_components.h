#pragma once

namespace engine {

class ComponentRegistry;
class World;

// Registers the engine's own component types (colliders, bodies, audio, UI...) under the names content
// uses. Every world does this when it is made.
void register_engine_components(ComponentRegistry& registry);

// Adds the engine's frame systems (physics, navigation, animation, audio...) to a new world.
void install_engine_systems(World& world);

}  // namespace engine
