/*
 * Registers the source component for content and installs the Audio system, which
 * AudioSource::audio() asserts is present in the world.
 */
#include "platform/audio/audio_components.h"

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/component_registry.h"
#include "platform/core/world.h"

namespace engine {

void register_audio_components(ComponentRegistry& registry) {
  registry.add<AudioSource>("AudioSource");
}

void install_audio(World& world) {
  world.add_system<Audio>(world);
}

}  // namespace engine
