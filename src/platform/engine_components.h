#pragma once

namespace engine {

class ComponentRegistry;

// Registers the engine's own component types (colliders, bodies, audio, UI...) under the names content
// uses. Every world does this when it is made.
void register_engine_components(ComponentRegistry& registry);

}  // namespace engine
