/*
 * Brings the game's static state back to its start by calling one reset per class, straight
 * through and with no conditions. Nothing registers itself here: a class that gains static state
 * needs its own line added by hand, or what one test leaves there carries over into the next.
 */
#include "game/process_state.h"

#include "frontend/main_menu_controller.h"
#include "frontend/map_screen_controller.h"
#include "frontend/notification_window.h"
#include "frontend/scenes_menu.h"
#include "gameplay/enemies/enemy_spawner.h"
#include "gameplay/pickups/player_spawn_positions.h"
#include "gameplay/pickups/waypoints_list.h"
#include "model/analytics_startup.h"
#include "model/game_model.h"
#include "model/game_world.h"
#include "model/mission_database.h"
#include "model/weapon_tables.h"
#include "services/interstitial_integration.h"
#include "services/more_apps_button.h"
#include "services/privacy_policy.h"
#include "services/screen_shot_maker.h"

namespace fivezones {

void ResetProcessStateForTests() {
  // One line per static class; each resets only its own state.
  GameWorld::Bind(nullptr);
  GameModel::ResetForTests();
  AnalyticsStartup::ResetForTests();
  WeaponTables::ResetForTests();
  MissionDatabase::ResetForTests();
  // Drops only the spawner's static instance reference; the enemy list and the spawn and kill
  // counts it works with belong to GameModel.
  EnemySpawner::ResetForTests();
  PlayerSpawnPositions::ResetForTests();
  WaypointsList::ResetForTests();
  InterstitialIntegration::ResetForTests();
  PrivacyPolicy::ResetForTests();
  ScreenShotMaker::ResetForTests();
  MoreAppsButton::ResetForTests();
  MainMenuController::ResetForTests();
  MapScreenController::ResetForTests();
  NotificationWindow::ResetForTests();
  ScenesMenu::ResetForTests();
}

}  // namespace fivezones
