/*
 * Builds the world from the options, binds the game's static classes to it, and takes both down in
 * reverse order. `choose_first_scene` then checks the content and picks the scene to load,
 * reporting failure as an exit code.
 */
#include "play_world.h"

#include <algorithm>
#include <ostream>

#include "game/game_components.h"
#include "model/game_world.h"
#include "platform/core/content_library.h"
#include "platform/core/world.h"
#include "platform/engine_components.h"
#include "platform/services/analytics_stand_in.h"
#include "platform/services/application.h"
#include "platform/services/application_stand_in.h"
#include "platform/services/services.h"
#include "platform/services/settings_store.h"

namespace fivezones {

// Keeps a reference to `options`, not a copy, so the caller's object must outlive this one.
PlayWorld::PlayWorld(const PlayOptions& options) : options_(options) {
  engine::WorldConfig config;
  config.seed = options_.seed;
  config.settings = engine::SettingsStore::open(options_.data_dir / "settings.db");
  world_ = engine::make_world(std::move(config));
  engine::World& world = *world_;
  RegisterGameComponents(world.registry());
  // The game's static classes act on this world (its settings store, analytics, spawning) while it lives.
  GameWorld::Bind(&world);
  world.services().application().set_data_folder(options_.data_dir);
  if (auto* application = world.services().application_stand_in()) application->set_editor(options_.editor);
  if (!options_.events_file.empty()) {
    if (auto* analytics = world.services().analytics_stand_in())
      analytics->set_event_file(options_.events_file);
  }
}

PlayWorld::~PlayWorld() {
  // Unbound first, so the static classes never hold a pointer to a world that is being destroyed.
  GameWorld::Bind(nullptr);
  world_.reset();
}

// `first` is meant to be used only when 0 is returned: it stays untouched by the first two
// failures but is already set when the scene turns out not to load.
int PlayWorld::choose_first_scene(const std::string& fallback, std::ostream& out, std::string& first) {
  const engine::World& world = *world_;
  const auto& scenes = world.content().scene_names();
  if (scenes.empty()) {
    out << "fivezones: the content has no scenes (" << world.content().root().string() << ")\n";
    return 1;
  }
  if (!options_.scene.empty() && std::find(scenes.begin(), scenes.end(), options_.scene) == scenes.end()) {
    out << "fivezones: --scene \"" << options_.scene << "\" is not a scene of the build's list ("
        << world.content().root().string() << "/scenes/index.json)\n";
    return usage_error;
  }
  // The option wins over the fallback, and the fallback over the list's first scene; `front()` is
  // valid because an empty list has returned above. Only the option was checked against the list,
  // so a wrong fallback is caught by the load below.
  first = !options_.scene.empty() ? options_.scene : !fallback.empty() ? fallback : scenes.front();
  // The loader has already said what is wrong with the file; going on would play an empty world
  // and end as if all were well.
  if (!world.content().scene(first)) {
    out << "fivezones: cannot start: the first scene \"" << first << "\" ("
        << world.content().scene_file(first) << ") cannot be loaded\n";
    return 1;
  }
  return 0;
}

}  // namespace fivezones
