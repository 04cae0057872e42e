#pragma once

namespace engine {

class ComponentRegistry;
class World;

// Registers what the world shows, headless: "ParticleSystem", "Camera", "Light", "Renderer",
// "SceneRenderSettings".
void register_render_components(ComponentRegistry& registry);

// Adds the RenderSettings, MaterialLibrary and DisplaySettings systems to a new world.
void install_render(World& world);

}  // namespace engine
