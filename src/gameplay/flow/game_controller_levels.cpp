/*
 * Drives one numbered level through a member-function pointer, updateStep, which on_update calls
 * each frame and which the win and the loss switch to empty steps. Wins and losses arrive from
 * three sides: GameModel events subscribed while the component is enabled, delayed invokes, and
 * the playing step itself. Progress lives in GameModel's static state, so it outlasts the scene
 * reloads that restart and next level rely on. A missing HUD only drops the panels; the rest of
 * the flow runs on.
 */
#include "gameplay/flow/game_controller_levels.h"

#include <algorithm>
#include <string>

#include "gameplay/enemies/enemy_base.h"
#include "gameplay/flow/apply_level_settings.h"
#include "gameplay/flow/play_music.h"
#include "gameplay/hud/game_ui_view_levels.h"
#include "model/analytics_startup.h"
#include "model/game_model.h"
#include "model/spawn_factory.h"
#include "platform/base/log.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/services/services.h"
#include "services/interstitial_integration.h"

namespace fivezones {
namespace {

// These names are keys as well as labels: subscribing and unsubscribing must use the same one, and
// is_invoking finds the pending win only by the name that invoke was given.
constexpr const char* kSetGameOver = "SetGameOver";
constexpr const char* kSetGameWin = "SetGameWin";
constexpr const char* kSetGameOverUI = "SetGameOverUI";
constexpr const char* kApplyLevelLighting = "ApplyLevelLighting";

constexpr const char* kMenuScene = "Menu";
constexpr const char* kSurvivalScene = "Survival";

}  // namespace

void GameControllerLevels::describe(engine::Fields& fields) {
  fields.field("_gameView", _gameView);
  fields.field("_musicPrefab", _musicPrefab);
  fields.field("_applyLevelSettings", _applyLevelSettings);
}

void GameControllerLevels::on_enable() {
  GameModel::PlayerDied.Subscribe(this, kSetGameOver, [this] { SetGameOver(); });
  GameModel::FinishReached.Subscribe(this, kSetGameWin, [this] { SetGameWin(); });
}

void GameControllerLevels::on_disable() {
  GameModel::PlayerDied.Unsubscribe(this, kSetGameOver);
  GameModel::FinishReached.Unsubscribe(this, kSetGameWin);
}

void GameControllerLevels::on_start() {
  // A pause or a win leaves the time scale at 0, and none of the handlers that load a scene
  // restore it, so a restarted level would stand still without this line.
  world().time().set_time_scale(1.0f);
  // Keeps the number this play started with; SetGameWin works out the level to unlock from it.
  GameModel::PlayedLevelIndex = GameModel::LevelIndex;
  LogAnalyticsLevelEvent("StartGame");
  RequestLevelStartAd();
  GameModel::ResetPlayState();
  updateStep = &GameControllerLevels::playingStep;
  if (GameUIViewLevels* view = _gameView.get()) {
    view->SetGameUI();
  } else {
    engine::log::warn("GameControllerLevels on '{}': no levels HUD set; playing without panels",
                      object().path());
  }
  // If the zone carries a LoadGameController, that component finds this controller's object and so
  // does not switch to "Survival".
  SpawnFactory::LoadZoneScene();
  PlayMusic::Ensure(*this, _musicPrefab);
  invoke(kApplyLevelLighting, LevelLightingDelaySeconds, [this] { ApplyLevelLighting(); });
}

// One start uses the flag up, so the start after it asks again unless the flag has been set anew.
void GameControllerLevels::RequestLevelStartAd() {
  if (GameModel::GameOverAdShown) {
    // A game-over advertisement has just been shown: this start asks for none.
    GameModel::GameOverAdShown = false;
    return;
  }
  InterstitialIntegration::ShowInterstialStartLevel();
}

void GameControllerLevels::ApplyLevelLighting() {
  ApplyLevelSettings* lighting = _applyLevelSettings.get();
  if (lighting == nullptr) {
    engine::log::warn("GameControllerLevels on '{}': no level lighting set; the scene keeps its own",
                      object().path());
    return;
  }
  lighting->Init();
}

void GameControllerLevels::on_update() {
  // The back key only; the "Cancel" button is not read here.
  if (world().input().get_key_down("Escape")) {
    // The exact comparison holds because this class sets the scale only to 0 or 1. A first press
    // pauses; a press while paused or on the won panel, both at scale 0, leaves for the menu.
    if (world().time().time_scale() == 1.0f)
      OnPauseGame();
    else
      OnLoadMenu();
  }
  if (updateStep != nullptr) (this->*updateStep)();
}

// A list that does not exist yet gives false, but one that exists and is empty gives true. The
// wait in playingStep therefore matters: it keeps a list not yet filled from counting as a cleared
// level early on.
bool GameControllerLevels::NoEnemyLeft() {
  if (!GameModel::Enemies) return false;
  // An entry whose enemy has been destroyed is no enemy.
  return std::none_of(GameModel::Enemies->begin(), GameModel::Enemies->end(),
                      [](const engine::Ref<EnemyBase>& enemy) { return enemy.alive(); });
}

void GameControllerLevels::playingStep() {
  if (world().services().application().is_editor() && world().input().get_key_down("G")) {
    SetGameWin();
  }
  GameModel::TimeSurvived += world().time().delta();
  // If the last enemy goes at 3 s, the win is scheduled just after 5 s and due just after 7 s; if
  // it goes at 20 s, the win is due at about 22 s. An enemy that appears in between does not
  // cancel it.
  if (NoEnemyLeft() && world().time().time_since_level_load() > WinCheckAfterSeconds &&
      !is_invoking(kSetGameWin)) {
    // One pending win at a time: scheduling it anew every frame would push it back for ever.
    invoke(kSetGameWin, WinDelaySeconds, [this] { SetGameWin(); });
  }
}

// Returns false for a name it does not handle, so a new HUD button needs its own branch here.
bool GameControllerLevels::on_ui_message(std::string_view method, std::string_view /*argument*/) {
  if (method == "OnPauseGame")
    OnPauseGame();
  else if (method == "OnUnPauseGame")
    OnUnPauseGame();
  else if (method == "OnRestart")
    OnRestart();
  else if (method == "OnNextLevel")
    OnNextLevel();
  else if (method == "OnLoadMenu")
    OnLoadMenu();
  else if (method == "OnLoadSurvival")
    OnLoadSurvival();
  else
    return false;
  return true;
}

void GameControllerLevels::OnPauseGame() {
  world().time().set_time_scale(0.0f);
  if (GameUIViewLevels* view = _gameView.get()) view->SetUIPause();
}

void GameControllerLevels::OnUnPauseGame() {
  world().time().set_time_scale(1.0f);
  if (GameUIViewLevels* view = _gameView.get()) view->SetGameUI();
}

void GameControllerLevels::OnRestart() {
  GameModel::ClearEnemies();
  world().load_scene(world().active_scene_name());
}

void GameControllerLevels::OnNextLevel() {
  // With a last level of 10, level 9 leads to 10 and 10 stays at 10. The event below reads
  // LevelIndex after this change, so it carries the number of the level about to start.
  GameModel::LevelIndex = std::min(GameModel::LevelIndex + 1, GameModel::LevelIndexMax);
  LogAnalyticsLevelEvent("OnNextLevel");
  OnRestart();
}

void GameControllerLevels::OnLoadMenu() {
  LogAnalyticsLevelEvent("OnLoadMenu");
  world().load_scene(kMenuScene);
}

void GameControllerLevels::OnLoadSurvival() {
  LogAnalyticsLevelEvent("OnLoadSurvival");
  world().load_scene(kSurvivalScene);
}

void GameControllerLevels::SetGameWin() {
  // The finish trigger and a scheduled win may both call this; the second call must not log or
  // unlock again.
  if (IsWon()) return;
  // The level freezes behind the panel.
  world().time().set_time_scale(0.0f);
  updateStep = &GameControllerLevels::wonStep;
  LogAnalyticsLevelEvent("SetGameWin");
  engine::log::info("SetGameWin  GameModel.LevelIndex={} , GameModel.LevelIndexMax = {}",
                    GameModel::LevelIndex, GameModel::LevelIndexMax);
  GameUIViewLevels* view = _gameView.get();
  if (GameModel::LevelIndex < GameModel::LevelIndexMax) {
    // Progress only moves forward: winning level 3 with 3 unlocked stores 4, while replaying 3
    // with 7 unlocked keeps 7. The check after it pulls a stored value above the last level back
    // down to it. Unlocking does not depend on the HUD being set.
    const int next = GameModel::PlayedLevelIndex + 1;
    if (GameModel::LevelUnlocked() < next) GameModel::SetLevelUnlocked(next);
    if (GameModel::LevelUnlocked() > GameModel::LevelIndexMax)
      GameModel::SetLevelUnlocked(GameModel::LevelIndexMax);
    if (view != nullptr) view->SetGameWinUI();
  } else if (view != nullptr) {
    // The last level: the stored progress stays as it is.
    view->SetGameCompleteUI();
  }
}

void GameControllerLevels::SetGameOver() {
  if (IsLost()) return;
  // The ad service decides by its own counter whether an advertisement shows.
  InterstitialIntegration::ShowInterstialGameOverLevels();
  // Leaving the playing step ends the time count and the search for live enemies, so no new win is
  // scheduled from here on.
  updateStep = &GameControllerLevels::lostStep;
  LogAnalyticsLevelEvent("SetGameOver");
  invoke(kSetGameOverUI, GameOverPanelDelaySeconds, [this] { SetGameOverUI(); });
}

void GameControllerLevels::SetGameOverUI() {
  if (GameUIViewLevels* view = _gameView.get()) view->SetGameOverUI();
}

// On level 3, the text "SetGameWin" is sent as the version prefix followed by " Level 3
// SetGameWin".
void GameControllerLevels::LogAnalyticsLevelEvent(std::string_view text) {
  AnalyticsStartup::LogEvent(std::string(GameModel::VersionPrefix) + " Level " +
                             std::to_string(GameModel::LevelIndex) + " " + std::string(text));
}

}  // namespace fivezones
