#pragma once

namespace engine {
class ComponentRegistry;
}

namespace fivezones {

// Registers every game component type with its content fields, so scenes and templates can name them.
void RegisterGameComponents(engine::ComponentRegistry& registry);

}  // namespace fivezones
