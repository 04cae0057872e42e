#include "game/process_state.h"

#include "gameplay/enemies/enemy_spawner.h"
#include "gameplay/pickups/player_spawn_positions.h"
#include "gameplay/pickups/waypoints_list.h"
#include "model/analytics_startup.h"
#include "model/game_model.h"
#include "model/game_world.h"
#include "model/mission_database.h"
#include "model/weapon_tables.h"

namespace fivezones {

void ResetProcessStateForTests() {
  // One line per static class; each resets only its own state.
  GameWorld::Bind(nullptr);
  GameModel::ResetForTests();
  AnalyticsStartup::ResetForTests();
  WeaponTables::ResetForTests();
  MissionDatabase::ResetForTests();
  EnemySpawner::ResetForTests();
  PlayerSpawnPositions::ResetForTests();
  WaypointsList::ResetForTests();
}

}  // namespace fivezones
