#pragma once

#include <string_view>

#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/core/template_ref.h"
#include "platform/ui/ui_message_handler.h"

namespace fivezones {

class ApplyLevelSettings;
class GameUIViewLevels;

// Runs the levels play scene ("GameLevels"), on the object named "GameController". At its start it
// sends the level's start event, asks for a level-start advertisement (unless a game-over one was
// just shown), starts a fresh play, loads the zone's environment, creates the music and applies the
// level lighting shortly after. Each frame the playing step counts time survived and, once more than
// 5 s have passed since the scene loaded, schedules the win 2 s after it finds no live enemy. The
// finish trigger wins at once. A win stops time, unlocks the next level and shows the won panel (the
// complete panel after the last level); a death asks for the game-over advertisement and shows the
// game-over panel 1 s later while time runs on. The panels' buttons and the back key choose what
// follows.
//
// The win tests only for the won state and the loss only for the lost state, so a win scheduled
// before the player's death still unlocks the next level and shows the won panel.
class GameControllerLevels : public engine::Component, public engine::UiMessageHandler {
 public:
  // The level number selects no content; levels 1 to this all play the same scene.
  static constexpr float WinCheckAfterSeconds = 5.0f;
  static constexpr float WinDelaySeconds = 2.0f;
  static constexpr float GameOverPanelDelaySeconds = 1.0f;
  static constexpr float LevelLightingDelaySeconds = 0.11f;

  void describe(engine::Fields& fields) override;
  void on_enable() override;
  void on_disable() override;
  void on_start() override;
  void on_update() override;
  // The HUD's buttons call OnPauseGame, OnUnPauseGame, OnRestart, OnNextLevel, OnLoadMenu and
  // OnLoadSurvival.
  bool on_ui_message(std::string_view method, std::string_view argument) override;

  // Time stops and the pause panel shows.
  void OnPauseGame();
  void OnUnPauseGame();
  // Starts the scene again, with a fresh enemy list.
  void OnRestart();
  // The next level (the last one plays again), then a restart.
  void OnNextLevel();
  // Loads "Menu".
  void OnLoadMenu();
  // Loads "Survival".
  void OnLoadSurvival();

  // The level-lighting component's Init; skipped when none is set.
  void ApplyLevelLighting();
  // The level is won: from any state but won.
  void SetGameWin();
  // The player died: from any state but lost.
  void SetGameOver();
  // The game-over panel.
  void SetGameOverUI();

  // Sends VersionPrefix + " Level " + the level number + " " + `text`, plain and untimed.
  static void LogAnalyticsLevelEvent(std::string_view text);

  // Which step runs each frame; none before the start.
  bool IsPlaying() const { return updateStep == &GameControllerLevels::playingStep; }
  bool IsWon() const { return updateStep == &GameControllerLevels::wonStep; }
  bool IsLost() const { return updateStep == &GameControllerLevels::lostStep; }

  // The levels HUD.
  engine::Ref<GameUIViewLevels> _gameView;
  // The background music, created at the start when no active object is named "Music".
  engine::TemplateRef _musicPrefab;
  // The level lighting, applied 0.11 s after the start.
  engine::Ref<ApplyLevelSettings> _applyLevelSettings;

 private:
  using Step = void (GameControllerLevels::*)();

  void playingStep();
  void wonStep() {}
  void lostStep() {}

  void RequestLevelStartAd();
  // True when the enemy list exists and every entry of it reads none.
  static bool NoEnemyLeft();

  Step updateStep = nullptr;
};

}  // namespace fivezones
