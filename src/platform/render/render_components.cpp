/*
 * Connects the render code to the engine: one function registers component types under their
 * content names, the other adds the world's systems.
 */
#include "platform/render/render_components.h"

#include "platform/core/component_registry.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/display_settings.h"
#include "platform/render/light.h"
#include "platform/render/material_library.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_render_settings.h"

namespace engine {

void register_render_components(ComponentRegistry& registry) {
  registry.add<ParticleSystem>("ParticleSystem");
  registry.add<Camera>("Camera");
  registry.add<Light>("Light");
  registry.add<Renderer>("Renderer");
  registry.add<SceneRenderSettings>("SceneRenderSettings");
}

// Must run before objects are created or enabled, because Renderer and SceneRenderSettings look up
// MaterialLibrary and RenderSettings in the world and assert that they exist.
void install_render(World& world) {
  world.add_system<RenderSettings>();
  world.add_system<MaterialLibrary>(world);
  world.add_system<DisplaySettings>();
}

}  // namespace engine
