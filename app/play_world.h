#pragma once

#include <iosfwd>
#include <memory>
#include <string>

#include "play_options.h"

namespace engine {
class World;
}

namespace fivezones {

// The world a play runs in, headless or in a window: the engine's modules and the game's
// components over the content, the settings store of the data folder, the game's static classes
// bound to it while it lives, and the services set up as the options ask.
class PlayWorld {
 public:
  static constexpr int usage_error = 2;

  explicit PlayWorld(const PlayOptions& options);
  ~PlayWorld();
  PlayWorld(const PlayWorld&) = delete;
  PlayWorld& operator=(const PlayWorld&) = delete;

  engine::World& world() { return *world_; }

  // The scene a play starts at: --scene, or `fallback` ("" for the build's first). Sets `first` and
  // returns 0; or says on `out` why the play cannot start and returns the exit code (1 content that
  // cannot start, usage_error a --scene the build does not list).
  int choose_first_scene(const std::string& fallback, std::ostream& out, std::string& first);

 private:
  const PlayOptions& options_;
  std::unique_ptr<engine::World> world_;
};

}  // namespace fivezones
