#include "platform/engine_components.h"

#include "platform/component_registry.h"
#include "platform/world.h"

namespace engine {

void register_engine_components(ComponentRegistry& registry) {
  // Each facility registers its own types; one line per facility.
  (void)registry;
}

void install_engine_systems(World& world) {
  // One line per facility that runs with the frame.
  (void)world;
}

}  // namespace engine
