/*
 * Registers the component types that present the world and adds the systems that go with them; the
 * two functions are independent calls, one filling a registry and the other a world.
 */
#include "platform/presentation.h"

#include "platform/audio.h"
#include "platform/audio_source.h"
#include "platform/camera.h"
#include "platform/component_registry.h"
#include "platform/display_settings.h"
#include "platform/light.h"
#include "platform/material_library.h"
#include "platform/particle_system.h"
#include "platform/render_settings.h"
#include "platform/renderer.h"
#include "platform/scene_render_settings.h"
#include "platform/world.h"

namespace engine {

void register_presentation_components(ComponentRegistry& registry) {
  registry.add<AudioSource>("AudioSource");
  registry.add<ParticleSystem>("ParticleSystem");
  registry.add<Camera>("Camera");
  registry.add<Light>("Light");
  registry.add<Renderer>("Renderer");
  registry.add<SceneRenderSettings>("SceneRenderSettings");
}

void install_presentation_systems(World& world) {
  // Audio and MaterialLibrary are constructed with the world; RenderSettings and DisplaySettings
  // take no arguments and start from their defaults.
  world.add_system<Audio>(world);
  world.add_system<RenderSettings>();
  world.add_system<MaterialLibrary>(world);
  world.add_system<DisplaySettings>();
}

}  // namespace engine
