/*
 * Runs one play of a zone from scene start to win or loss. on_create settles the mission, on_start
 * resets the play state and picks the objective check, and on_update then calls whichever member
 * function updateStep holds. playingStep drains energy and tests the objective until SetGameWin or
 * SetGameOver swaps that pointer. Timed calls then lead out: to the map after a win, to a reload
 * of the same scene after a loss. Player, mission and score are shared with the rest of the game
 * through GameModel's static members.
 */
#include "gameplay/flow/game_controller.h"

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

#include "frontend/main_menu_controller.h"
#include "gameplay/enemies/enemy_spawner.h"
#include "gameplay/flow/objective_checks.h"
#include "gameplay/flow/play_music.h"
#include "gameplay/hud/game_ui_view.h"
#include "gameplay/pickups/player_spawn_positions.h"
#include "gameplay/player/stickman_controller.h"
#include "model/analytics_startup.h"
#include "model/game_model.h"
#include "model/mission.h"
#include "model/mission_database.h"
#include "model/spawn_factory.h"
#include "platform/audio/audio.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/fields.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "services/interstitial_integration.h"
#include "services/privacy_policy.h"

namespace fivezones {
namespace {

// Names under which callbacks are subscribed or scheduled. Sharing kSetGameOver keeps Subscribe
// and Unsubscribe on the same name.
constexpr const char* kSetGameOver = "SetGameOver";
constexpr const char* kTryAddStartWeapon = "TryAddStartWeapon";
constexpr const char* kPlacePlayerAtSpawnPoint = "PlacePlayerAtSpawnPoint";
constexpr const char* kSetLoadingUI = "SetLoadingUI";
constexpr const char* kOnLoadMenu = "OnLoadMenu";
constexpr const char* kShowObjectiveScreen = "ShowObjectiveScreen";
constexpr const char* kSetGameOverUI = "SetGameOverUI";

constexpr const char* kObjectiveCardPath = "FullScreenObjectiveUI";
constexpr const char* kMapScene = "Map";
constexpr const char* kMenuScene = "Menu";

// Energy lost per second of play, and the exhausted level below which health drains instead.
constexpr float kEnergyDrainPerSecond = 0.009f;
// A play that began at energy 1.0 and gained none would get here after (1.0 - 0.01) / 0.009 = 110
// seconds.
constexpr float kEnergyExhausted = 0.01f;
constexpr float kStarvationPerSecond = 0.01f;
// An even chance of the easy difficulty.
constexpr float kEasyChance = 0.5f;
constexpr float kMasterVolume = 0.5f;

constexpr float kStartWeaponDelay = 0.1f;
// Later than the start weapon, so the first placing attempt is due after the weapon call.
constexpr float kPlacePlayerDelay = 0.15f;
constexpr float kPlacePlayerRetry = 0.1f;
// The player is put this far above its spawn point, and falls onto the ground.
constexpr float kSpawnLift = 1.5f;
// Whole degrees the player is turned at its spawn point: 0 to 359.
constexpr int kFullTurnDegrees = 360;
constexpr float kLoadingPanelDelay = 3.1f;
// Falls 0.1 s after the loading panel, so the panel is up before the map load begins.
constexpr float kLoadMapDelay = 3.2f;
constexpr float kObjectiveCardDelay = 1.0f;
constexpr float kReloadDelay = 3.0f;

// The number as the analytics parameter: general format, up to seven significant digits ("37.25").
std::string GeneralNumber(float value) {
  return fmt::format("{:.7g}", value);
}

}  // namespace

void GameController::describe(engine::Fields& fields) {
  fields.required("_gameView", _gameView);
  fields.field("_enemySpawner", _enemySpawner);
  fields.field("_musicPrefab", _musicPrefab);
  fields.field("_player", _player);
  fields.field("_winCamera", _winCamera);
}

void GameController::on_create() {
  if (GameModel::CurrentMission != nullptr) return;
  // Opened without a mission chosen on the map (the menu's survival button, a zone scene started on
  // its own): the first mission of the zone whose environment is about to load. The spawner and the
  // mission items read the mission when they start, so it must be set before any start.
  MissionDatabase::Init();
  int zone = GameModel::LastPlayedZone();
  // A stored zone outside 0 to ZoneCount - 1 falls back to zone 0, so GetMission gets an index in
  // range.
  if (zone < 0 || zone >= MissionDatabase::ZoneCount) zone = 0;
  GameModel::CurrentMission = MissionDatabase::GetMission(zone, 0);
  if (GameModel::CurrentMission != nullptr) {
    engine::log::info("GameController: no mission chosen; playing mission {}", GameModel::CurrentMission->Id);
  }
}

void GameController::on_enable() {
  // The callback captures this while the event is static, so on_disable has to remove it before
  // the controller goes away.
  GameModel::PlayerDied.Subscribe(this, kSetGameOver, [this] { SetGameOver(); });
}

void GameController::on_disable() {
  GameModel::PlayerDied.Unsubscribe(this, kSetGameOver);
}

void GameController::on_start() {
  // The next start of the ad service, in whatever scene, makes one show request.
  InterstitialIntegration::ReturnedFromGame = true;
  AnalyticsStartup::Init();
  if (engine::SceneObject* camera = _winCamera.get()) camera->set_active(false);
  ChooseDifficultyOnce();
  // Runs before the count is raised: with 4 stored, the launch event carries 4 and 5 is stored
  // afterwards.
  LogInstallAndLaunch();
  // Every start of the scene counts, restarts and reloads after a loss included.
  GameModel::SetAppLaunchCount(GameModel::AppLaunchCount() + 1);
  engine::log::info("GameModel.LevelIndex  = {}", GameModel::LevelIndex);
  SpawnFactory::LoadZoneScene();
  GameModel::LogEvent("StartGame");
  GameModel::LogTimedEventStart("GameProgress");
  // A pause sets the scale to 0, and neither OnRestart nor OnLoadMenu puts it back before loading,
  // so each play restores it here.
  world().time().set_time_scale(1.0f);
  if (engine::Audio* audio = world().system<engine::Audio>()) audio->set_master_volume(kMasterVolume);
  GameModel::ResetPlayState();
  // Set after the reset, so playingStep counts from the fresh state.
  updateStep = &GameController::playingStep;
  if (GameUIView* view = _gameView.get()) view->SetGameUI();
  PlayMusic::Ensure(*this, _musicPrefab);
  ChooseObjectiveCheck();
  invoke(kTryAddStartWeapon, kStartWeaponDelay, [this] { TryAddStartWeapon(); });
  invoke(kPlacePlayerAtSpawnPoint, kPlacePlayerDelay, [this] { PlacePlayerAtSpawnPoint(); });
}

// Draws the difficulty a single time. The flag set with it makes later starts return at once and
// keep the first result.
void GameController::ChooseDifficultyOnce() {
  if (GameModel::DifficultyModeSet()) return;
  GameModel::SetEasyMode(world().random().value() <= kEasyChance);
  GameModel::SetDifficultyModeSet(true);
  GameModel::LogEvent("Set Difficulty = " + GameModel::DifficultyName());
}

void GameController::LogInstallAndLaunch() {
  if (!GameModel::LoggedInstalledApp()) {
    GameModel::LogEvent("Installed App");
    GameModel::SetLoggedInstalledApp(true);
  }
  // This flag is a plain static and so lasts for one run of the program: scene reloads within the
  // run do not log the launch again.
  if (!GameModel::LaunchLogged) {
    GameModel::LogEvent("LaunchApp");
    GameModel::LogEventWithParams("LaunchAppCount = ",
                                  {{"LaunchAppCount", std::to_string(GameModel::AppLaunchCount())}});
    GameModel::LaunchLogged = true;
  }
}

void GameController::ChooseObjectiveCheck() {
  const Mission* mission = GameModel::CurrentMission;
  if (mission == nullptr) {
    // Only when the mission database has no mission at all for the zone.
    engine::log::warn("GameController: no current mission; no objective can be met");
    // An empty function is what playingStep tests for, so the play goes on without an objective.
    _objectivesAction = nullptr;
    return;
  }
  const MissionObjective objective = mission->Objective;
  const ObjectiveChecks::Check check = ObjectiveChecks::For(objective.Type());
  engine::log::info("GameController: mission {} checks {}", mission->Id,
                    ObjectiveChecks::NameOf(objective.Type()));
  // Captures copies of the check and the objective, so changing CurrentMission later does not
  // alter what this play tests. playingStep calls it each frame.
  _objectivesAction = [this, check, objective] {
    if (check(objective)) SetGameWin();
  };
}

void GameController::on_update() {
  const engine::Input& input = world().input();
  if (input.get_key_down("Escape") || input.get_button_down("Cancel")) {
    // The time scale doubles as the paused flag. The first press finds 1.0 and pauses; a second
    // finds 0 and leaves for the map. The exact comparison works because this class sets only the
    // literals 0 and 1.
    if (world().time().time_scale() == 1.0f)
      OnPauseGame();
    else
      OnLoadMenu();
  }
  if (updateStep != nullptr) (this->*updateStep)();
}

void GameController::playingStep() {
  const float dt = world().time().delta();
  GameModel::TimeSurvived += dt;
  // Scaled by frame time, so the drain does not depend on the frame rate: a 0.02 s frame takes
  // 0.00018.
  GameModel::SetPlayerEnergy(GameModel::PlayerEnergy() - kEnergyDrainPerSecond * dt);
  if (GameModel::PlayerEnergy() < kEnergyExhausted) {
    // May kill the player, whose death ends this step at once.
    GameModel::DrainPlayerHealth(kStarvationPerSecond * dt);
    // If the death reached SetGameOver during the drain, updateStep has already moved on.
    // Returning here keeps a finished play from updating the clock or testing its objective.
    if (!IsPlaying()) return;
  }
  if (GameUIView* view = _gameView.get()) view->UpdateTimeSurvived();
  if (_objectivesAction) _objectivesAction();
}

// Matches the exact method name and ignores the argument. An unknown name returns false and
// changes nothing.
bool GameController::on_ui_message(std::string_view method, std::string_view /*argument*/) {
  if (method == "OnPauseGame")
    OnPauseGame();
  else if (method == "OnUnPauseGame")
    OnUnPauseGame();
  else if (method == "OnRestart")
    OnRestart();
  else if (method == "OnLoadMenu")
    OnLoadMenu();
  else if (method == "OnLoadLevels")
    OnLoadLevels();
  else if (method == "OnSpeechFriendly")
    OnSpeechFriendly();
  else
    return false;
  return true;
}

void GameController::OnPauseGame() {
  world().time().set_time_scale(0.0f);
  if (GameUIView* view = _gameView.get()) view->SetUIPause();
  if (PrivacyPolicy* policy = PrivacyPolicy::Instance.get()) policy->ActivatePolicyBannerGUI();
}

void GameController::OnUnPauseGame() {
  world().time().set_time_scale(1.0f);
  if (GameUIView* view = _gameView.get()) view->SetGameUI();
}

// The new scene's on_create keeps a mission that is still set, so a restart replays the same one.
void GameController::OnRestart() {
  GameModel::LogEvent("OnRestart");
  GameModel::ClearEnemies();
  world().load_scene(world().active_scene_name());
}

// Leads to the Map scene; OnLoadLevels is the one that loads Menu. Besides the UI message, Escape
// during a pause and the timer after a win end up here.
void GameController::OnLoadMenu() {
  GameModel::LogEvent("OnLoadMenu");
  world().load_scene(kMapScene);
}

void GameController::OnLoadLevels() {
  GameModel::LogEvent("OnLoadLevels");
  // Static, so the value outlasts this scene; it is set before the load so that the menu can find
  // it.
  MainMenuController::LoadLevelMenuOnStart = true;
  world().load_scene(kMenuScene);
}

void GameController::OnSpeechFriendly() {
  engine::log::info("OnSpeechFriendly");
  GameModel::RaiseFriendlySpeech();
  if (GameUIView* view = _gameView.get()) view->SetFriendlySpeech();
}

void GameController::TryAddStartWeapon() {
  if (StickmanController* player = GameModel::Player.get()) player->TryAddStartWeapon();
}

// First tried 0.15 s after the start, then every 0.1 s (0.25, 0.35 and so on) until the list
// exists. Once it does, a missing player, an empty list or a lost point ends the attempt with a
// warning instead of a retry.
void GameController::PlacePlayerAtSpawnPoint() {
  _playerPositions = PlayerSpawnPositions::Instance;
  const PlayerSpawnPositions* positions = _playerPositions.get();
  if (positions == nullptr) {
    // The zone's list has not started yet.
    invoke(kPlacePlayerAtSpawnPoint, kPlacePlayerRetry, [this] { PlacePlayerAtSpawnPoint(); });
    return;
  }
  engine::SceneObject* player = _player.get();
  if (player == nullptr) {
    engine::log::warn("GameController on '{}': no player to place at a spawn point", object().path());
    return;
  }
  const std::vector<engine::Ref<engine::SceneObject>>& points = positions->Positions;
  if (points.empty()) {
    engine::log::warn("GameController: spawn-point list '{}' is empty; the player stays where it stands",
                      positions->object().path());
    return;
  }
  engine::Random& random = world().random();
  // The upper bound is exclusive: four points give an index from 0 to 3. An empty list has already
  // returned above.
  const engine::SceneObject* point =
      points[static_cast<std::size_t>(random.range(0, static_cast<int>(points.size())))].get();
  if (point == nullptr) {
    engine::log::warn("GameController: a spawn point of '{}' is gone; the player stays where it stands",
                      positions->object().path());
    return;
  }
  player->transform().set_position(point->transform().position() + engine::Vec3{0.0f, kSpawnLift, 0.0f});
  player->transform().rotate(engine::Vec3{0.0f, static_cast<float>(random.range(0, kFullTurnDegrees)), 0.0f});
}

void GameController::SetLoadingUI() {
  if (GameUIView* view = _gameView.get()) view->SetUILoading();
}

void GameController::ShowObjectiveScreen() {
  SpawnFactory::Spawn(kObjectiveCardPath, engine::Vec3{100.0f, 100.0f, 100.0f}, engine::quat_identity);
}

// Reloads the active scene, which begins a new play. It is due 3 s after the loss, 2 s after the
// objective card.
void GameController::SetGameOverUI() {
  world().load_scene(world().active_scene_name());
}

// A play ends once: the IsPlaying guard here and in SetGameOver, with the change of updateStep
// right after it, lets whichever comes first shut out the other.
void GameController::SetGameWin() {
  if (!IsPlaying()) return;
  GameModel::IsPlayerActive = false;
  updateStep = &GameController::wonStep;
  // Has to come before StopPlayer, which clears GameModel::Player; the camera takes its position
  // from that reference.
  ShowWinCamera();
  if (GameUIView* view = _gameView.get()) view->SetUIMissionComplete();
  if (const Mission* mission = GameModel::CurrentMission) {
    mission->SetCompleted(true);
    mission->LogCompletedOnce();
  }
  StopPlayer();
  if (engine::SceneObject* music = world().find_object(PlayMusic::kObjectName)) world().destroy(music);
  invoke(kSetLoadingUI, kLoadingPanelDelay, [this] { SetLoadingUI(); });
  invoke(kOnLoadMenu, kLoadMapDelay, [this] { OnLoadMenu(); });
}

void GameController::ShowWinCamera() {
  engine::SceneObject* camera = _winCamera.get();
  const StickmanController* player = GameModel::Player.get();
  if (camera == nullptr || player == nullptr) return;
  camera->set_active(true);
  camera->transform().set_position(player->transform().position());
}

void GameController::StopPlayer() {
  StickmanController* player = GameModel::Player.get();
  if (player == nullptr) return;
  player->StopAllAnimations();
  player->set_enabled(false);
  // Dropped last, as the two calls above still need the player. Code that tests the reference, as
  // TryAddStartWeapon does, then skips it.
  GameModel::Player.reset();
}

void GameController::SetGameOver() {
  if (!IsPlaying()) return;
  // The ad service decides by its own counter whether an advertisement shows.
  InterstitialIntegration::ShowInterstialGameOverSurvival();
  updateStep = &GameController::lostStep;
  GameModel::LogEvent("GameOverAction");
  const std::map<std::string, std::string> params{{"TimeSurvived", GeneralNumber(GameModel::TimeSurvived)}};
  GameModel::LogTimedEventEnd("GameProgress");
  // PlacePlayerAtSpawnPoint waits while this is null, so after the reload it takes the new scene's
  // list, not this one.
  PlayerSpawnPositions::Instance.reset();
  AnalyticsStartup::LogEventWithParams("TimeSurvived", params);
  if (GameUIView* view = _gameView.get()) view->DisableUI();
  // Strictly greater, so matching the stored time is no new record.
  if (GameModel::TimeSurvived > GameModel::HighScore()) {
    GameModel::SetHighScore(GameModel::TimeSurvived);
    GameModel::IsNewRecord = true;
  }
  // A spawner set in content comes first; the shared instance is used only when that reference is
  // empty. Disabling it stops its updates for the seconds left before the reload.
  if (!_enemySpawner) _enemySpawner = EnemySpawner::Instance;
  if (EnemySpawner* spawner = _enemySpawner.get()) spawner->set_enabled(false);
  invoke(kShowObjectiveScreen, kObjectiveCardDelay, [this] { ShowObjectiveScreen(); });
  invoke(kSetGameOverUI, kReloadDelay, [this] { SetGameOverUI(); });
}

}  // namespace fivezones
