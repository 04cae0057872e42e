#include "platform/engine_components.h"

#include "platform/anim/animation_system.h"
#include "platform/audio/audio_components.h"
#include "platform/core/component_registry.h"
#include "platform/nav/navigation.h"
#include "platform/physics/physics_components.h"
#include "platform/render/render_components.h"
#include "platform/ui/ui_components.h"

namespace engine {

void register_engine_components(ComponentRegistry& registry) {
  // Each module registers its own types; one line per module.
  register_animation_components(registry);
  register_audio_components(registry);
  register_render_components(registry);
  register_ui_components(registry);
  register_navigation_components(registry);
  register_physics_components(registry);
}

void install_engine_systems(World& world) {
  // One line per module that runs with the frame; the order is the order systems step in.
  install_animation(world);
  install_audio(world);
  install_render(world);
  install_ui(world);
  install_navigation(world);
  install_physics(world);
}

void install_engine_modules(World& world) {
  register_engine_components(world.registry());
  install_engine_systems(world);
}

std::unique_ptr<World> make_world(WorldConfig config) {
  if (!config.install_modules) config.install_modules = install_engine_modules;
  return std::make_unique<World>(std::move(config));
}

}  // namespace engine
