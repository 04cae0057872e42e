#pragma once

namespace engine {

class ComponentRegistry;
class World;

// Registers "AudioSource".
void register_audio_components(ComponentRegistry& registry);

// Gives the world its Audio system (clips, master volume, one-shots).
void install_audio(World& world);

}  // namespace engine
