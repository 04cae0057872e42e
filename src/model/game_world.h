#pragma once

namespace engine {
class AnalyticsService;
class BuildSettings;
class SettingsStore;
class World;
}  // namespace engine

namespace fivezones {

// The world that the game's static classes act on (stored progress, analytics, spawning). Whoever runs
// the game binds it: the program when it makes its world, each test for its own. Unbound, the static
// classes still work: the store is an in-memory one of the process, analytics go nowhere, spawns fail.
class GameWorld {
 public:
  static void Bind(engine::World* world);
  // The bound world, or null.
  static engine::World* Get();
  static engine::SettingsStore& Settings();
  static engine::AnalyticsService& Analytics();
  static const engine::BuildSettings& Build();
};

}  // namespace fivezones
