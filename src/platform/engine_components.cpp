#include "platform/engine_components.h"

#include "platform/component_registry.h"

namespace engine {

void register_engine_components(ComponentRegistry& /*registry*/) {}

}  // namespace engine
