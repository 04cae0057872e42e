#pragma once

namespace engine {

class ComponentRegistry;
class World;

// Registers what the world presents to the player, headless: "AudioSource", "ParticleSystem",
// "Camera", "Light", "Renderer", "SceneRenderSettings".
void register_presentation_components(ComponentRegistry& registry);

// Adds the Audio, RenderSettings, MaterialLibrary and DisplaySettings systems to a new world.
void install_presentation_systems(World& world);

}  // namespace engine
