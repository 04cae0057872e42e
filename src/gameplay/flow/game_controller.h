#pragma once

#include <functional>
#include <string_view>

#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/core/template_ref.h"
#include "platform/ui/ui_message_handler.h"

namespace fivezones {

class EnemySpawner;
class GameUIView;
class PlayerSpawnPositions;

// Runs the mission play scene ("Survival"), on the object named "GameController". At its start it
// sets the install's difficulty once, sends the install and launch events, counts the launch, loads
// the zone's environment, starts a fresh play and picks the objective check; each frame the playing
// step counts time survived, drains energy (and health once energy is exhausted) and runs the check.
// A met objective wins: the mission is stored as complete and "Map" loads 3.2 s later. The player's
// death loses: the best time is kept, a game-over advertisement is asked for, the objective card
// shows after 1 s and the scene starts the same mission again after 3 s. It also carries the handlers
// of the HUD's pause, resume, restart, map, levels and friendly-speech buttons, and the back key.
//
// Win and loss act only from the playing step, so one frame that both starves the player to death
// and meets the objective is a loss.
class GameController : public engine::Component, public engine::UiMessageHandler {
 public:
  void describe(engine::Fields& fields) override;
  // Chooses a mission when none is current, before any component of the scene starts.
  void on_create() override;
  void on_enable() override;
  void on_disable() override;
  void on_start() override;
  void on_update() override;
  // The HUD's buttons call OnPauseGame, OnUnPauseGame, OnRestart, OnLoadMenu, OnLoadLevels and
  // OnSpeechFriendly.
  bool on_ui_message(std::string_view method, std::string_view argument) override;

  // Time stops and the pause panel shows, with the policy banner when the scene has a consent screen.
  void OnPauseGame();
  void OnUnPauseGame();
  // Starts the scene again, with a fresh enemy list.
  void OnRestart();
  // Loads "Map".
  void OnLoadMenu();
  // Loads "Menu", asking it to open its levels list.
  void OnLoadLevels();
  // Friendly gunmen listen; the HUD shows the speech bubble.
  void OnSpeechFriendly();

  // Asks the player for its start weapon (given in easy mode only); skipped without a player.
  void TryAddStartWeapon();
  // Moves the player to a random spawn point of the zone, raised 1.5 m, and turns it by a random
  // whole number of degrees. Retries every 0.1 s until the zone's spawn-point list has started; an
  // empty list or no player leaves the player where it stands, logged, without a retry.
  void PlacePlayerAtSpawnPoint();
  void SetLoadingUI();
  // The full-screen objective card, at (100, 100, 100).
  void ShowObjectiveScreen();
  // Reloads the scene: the same mission starts again.
  void SetGameOverUI();

  // The objective is met: from the playing step only.
  void SetGameWin();
  // The player died: from the playing step only.
  void SetGameOver();

  // Which step runs each frame; none before the start.
  bool IsPlaying() const { return updateStep == &GameController::playingStep; }
  bool IsWon() const { return updateStep == &GameController::wonStep; }
  bool IsLost() const { return updateStep == &GameController::lostStep; }

  // The mission HUD.
  engine::Ref<GameUIView> _gameView;
  // May be left empty: the loss then takes EnemySpawner::Instance.
  engine::Ref<EnemySpawner> _enemySpawner;
  // The background music, created at the start when no active object is named "Music".
  engine::TemplateRef _musicPrefab;
  // The root of the player stickman, which the spawn placement moves and turns.
  engine::Ref<engine::SceneObject> _player;
  // The zone's spawn-point list, taken from PlayerSpawnPositions::Instance by the placement.
  engine::Ref<PlayerSpawnPositions> _playerPositions;
  // Hidden at the start; moved to the player and shown at the win.
  engine::Ref<engine::SceneObject> _winCamera;

 private:
  using Step = void (GameController::*)();

  void playingStep();
  void wonStep() {}
  void lostStep() {}

  void ChooseDifficultyOnce();
  void LogInstallAndLaunch();
  void ChooseObjectiveCheck();
  void ShowWinCamera();
  void StopPlayer();

  Step updateStep = nullptr;
  // The objective check of the current mission; empty without one.
  std::function<void()> _objectivesAction;
};

}  // namespace fivezones
