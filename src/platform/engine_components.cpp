#include "platform/engine_components.h"

#include "platform/animation_system.h"
#include "platform/component_registry.h"
#include "platform/navigation.h"
#include "platform/physics_components.h"
#include "platform/presentation.h"
#include "platform/touch_controls.h"
#include "platform/ui_components.h"
#include "platform/world.h"

namespace engine {

void register_engine_components(ComponentRegistry& registry) {
  // Each facility registers its own types; one line per facility.
  register_animation_components(registry);
  register_presentation_components(registry);
  register_ui_components(registry);
  register_navigation_components(registry);
  register_physics_components(registry);
  // The on-screen joystick stand-in drives a character body from the input axes.
  registry.add<TouchControls>("TouchControls");
}

void install_engine_systems(World& world) {
  // One line per facility that runs with the frame.
  install_animation(world);
  install_presentation_systems(world);
  install_ui(world);
  install_navigation(world);
  install_physics(world);
}

}  // namespace engine
