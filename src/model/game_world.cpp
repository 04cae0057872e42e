/*
 * Keeps one non-owning pointer to the bound world and answers each query from it, or from a
 * process-wide fallback while it is null, so only Get and Services can hand back null.
 */
#include "model/game_world.h"

#include "model/analytics_gate.h"
#include "platform/core/build_settings.h"
#include "platform/core/world.h"
#include "platform/services/analytics_stand_in.h"
#include "platform/services/services.h"
#include "platform/services/settings_store.h"

namespace fivezones {
namespace {

engine::World* bound_world = nullptr;

engine::SettingsStore& UnboundStore() {
  static std::unique_ptr<engine::SettingsStore> store = engine::SettingsStore::in_memory();
  return *store;
}

}  // namespace

void GameWorld::Bind(engine::World* world) {
  // Ownership stays with the caller, who must unbind or bind another world before destroying this
  // one.
  bound_world = world;
}

engine::World* GameWorld::Get() {
  return bound_world;
}

engine::SettingsStore& GameWorld::Settings() {
  return bound_world ? bound_world->settings() : UnboundStore();
}

engine::AnalyticsService& GameWorld::Analytics() {
  static engine::AnalyticsStandIn nowhere;
  static AnalyticsGate gate;
  // Repointed at each call because the gate outlives any one binding; a kept reference shares this
  // same gate.
  gate.SetService(bound_world ? &bound_world->services().analytics() : &nowhere);
  return gate;
}

engine::Services* GameWorld::Services() {
  return bound_world ? &bound_world->services() : nullptr;
}

const engine::BuildSettings& GameWorld::Build() {
  static const engine::BuildSettings none;
  return bound_world ? bound_world->build_settings() : none;
}

}  // namespace fivezones
