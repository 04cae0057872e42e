/*
 * Makes a component by registered name; its type name points into the map, so the registry must
 * outlive it.
 */
#include "platform/core/component_registry.h"

namespace engine {

std::unique_ptr<Component> ComponentRegistry::create(std::string_view name) const {
  auto it = types_.find(name);
  if (it == types_.end()) return nullptr;
  std::unique_ptr<Component> component = it->second.make();
  component->hooks_ = it->second.hooks;
  component->type_name_ = &it->first;
  return component;
}

}  // namespace engine
