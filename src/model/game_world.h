#pragma once

namespace engine {
class AnalyticsService;
class BuildSettings;
class Services;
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
  // The analytics service behind the collection gate (AnalyticsGate): what the game sends goes here.
  static engine::AnalyticsService& Analytics();
  // The bound world's outside services (ad networks, usage tracking, application), or null unbound.
  static engine::Services* Services();
  static const engine::BuildSettings& Build();
};

}  // namespace fivezones
