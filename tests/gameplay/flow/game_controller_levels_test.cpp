// The levels-mode controller: the cleared-level and finish wins with their timing, the loss in the
// lava with its panel, the unlock of the next level, the level-start advertisement, the back key, the
// level events and the HUD's buttons; in the shipped "GameLevels" scene over a zone, and alone.
#include "gameplay/flow/game_controller_levels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gameplay/enemies/enemy_base.h"
#include "gameplay/enemies/level_enemy_spawner.h"
#include "gameplay/hud/game_ui_view_levels.h"
#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "platform/base/log_capture.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/render_settings.h"
#include "platform/services/analytics_stand_in.h"
#include "platform/ui/ui_driver.h"
#include "services/interstitial_integration.h"
#include "support/game/play_scene_fixture.h"

namespace fivezones::testing {
namespace {

// Play runs the full scene over a zone, while PlayBare adds just the controller, and the HUD if
// wanted, to an empty scene, so that timing and rules can be tested without enemies. Both store
// the level index in GameModel before loading, because the controller takes its level from there
// when it starts. Tests then raise GameModel events, move the player or press buttons, and step
// frames of 1/60 s. Results are read from the controller's state, the HUD panels, the settings
// store, the analytics calls and the time scale. GameModel and the advertisement counters are
// static and outlive a scene, so tests set them beforehand or compare differences.
constexpr float kFrame = 1.0f / 60.0f;

class LevelPlay : public PlaySceneFixture {
 protected:
  // Level `level` over the environment of `zone`.
  void Play(int level, int zone = 0) {
    GameModel::LevelIndex = level;
    LoadPlay("GameLevels", zone);
  }

  // The controller alone in the empty scene "Game", with the levels HUD when `hud`.
  void PlayBare(int level, bool hud) {
    GameModel::LevelIndex = level;
    // Play state is static, so what an earlier play left behind must be cleared before the new
    // controller starts.
    GameModel::ResetPlayState();
    world().load_scene("Game");
    // A scene load completes in a frame. Without this tick the objects below would not go into the
    // new scene.
    world().tick();
    // `_gameView` refers to the HUD by name, although that object comes later in the list. The
    // second variant leaves the reference out.
    ASSERT_TRUE(world().load_objects(hud ? R"({"objects": [
        {"name": "GameController", "components": [{"type": "GameControllerLevels", "_gameView": "LevelsHud"}]},
        {"template": "UI/LevelsHud", "name": "LevelsHud"}]})"
                                         : R"({"objects": [
        {"name": "GameController", "components": [{"type": "GameControllerLevels"}]}]})",
                                     "bare levels controller"));
    world().tick();
  }

  // Looked up on each call, because a restart or a new load replaces the controller. A controller
  // must be loaded, since the result is a reference.
  GameControllerLevels& Controller() {
    GameControllerLevels* controller = world().find_first<GameControllerLevels>();
    EXPECT_NE(controller, nullptr);
    return *controller;
  }
  GameUIViewLevels& Hud() {
    GameUIViewLevels* hud = world().find_first<GameUIViewLevels>();
    EXPECT_NE(hud, nullptr);
    return *hud;
  }
  // An unset reference counts as hidden, so EXPECT_FALSE on this alone does not prove that the
  // panel exists.
  static bool Shown(const engine::Ref<engine::SceneObject>& panel) {
    return panel.get() != nullptr && panel.get()->active_self();
  }

  // No gunman comes: the spawners off and every enemy gone.
  void StopEnemies() {
    // The spawners are stopped first, so none can add a gunman while the present ones are removed.
    // The tick at the end completes the removal.
    for (LevelEnemySpawner* spawner : world().find_all<LevelEnemySpawner>())
      spawner->set_enabled(false);
    for (EnemyBase* enemy : world().find_all<EnemyBase>())
      world().destroy(&enemy->object());
    world().tick();
  }

  // The player's position is put 0.9 below the target's, so a target at height 1.0 puts it at 0.1.
  // The assertions return from this helper only; the calling test goes on.
  void PutPlayerAt(const char* object_name) {
    const engine::SceneObject* target = world().find_object(object_name);
    ASSERT_NE(target, nullptr) << object_name;
    ASSERT_NE(GameModel::Player.get(), nullptr);
    GameModel::Player.get()->transform().set_position(target->transform().position() -
                                                      engine::Vec3{0.0f, 0.9f, 0.0f});
  }

  // Rounded, not truncated: 0.9 s is 54 frames, and a quotient just under 54 would otherwise lose
  // one.
  void RunSeconds(float seconds) { world().run_frames(static_cast<int>(std::lround(seconds / kFrame))); }
  // Runs frames until the controller has left the playing step or `seconds` have passed.
  void RunWhilePlaying(float seconds) {
    // Reaching the time limit is not reported here, so callers check the state afterwards.
    for (int frame = 0; frame < std::lround(seconds / kFrame) && Controller().IsPlaying(); ++frame)
      world().tick();
  }

  void PressEscape() {
    // Input is scheduled by frame number, and the coming tick runs as the current count plus one.
    // A press set for the current count would be missed.
    input.press_key("Escape", world().time().frame_count() + 1);
    world().tick();
  }

  // The two spaces after the version are part of the event name, as in "v1.01  Level 3
  // SetGameWin"; names are compared whole.
  static std::string LevelEvent(int level, const std::string& text) {
    return "v1.01  Level " + std::to_string(level) + " " + text;
  }
};

TEST_F(LevelPlay, ALevelWithNoEnemyIsWonTwoSecondsAfterTheFirstFramePastFiveSeconds) {
  PlayBare(3, true);
  ASSERT_TRUE(Controller().IsPlaying());
  // The loop ends in the first frame whose time is past the limit, which is where the win gets
  // scheduled.
  while (world().time().time_since_level_load() <= GameControllerLevels::WinCheckAfterSeconds)
    world().tick();
  // This frame found the list empty past 5 s: the win is due 2 s from now.
  const float scheduled_at = world().time().time_since_level_load();
  // One frame past 5 s plus half a frame for rounding, about 5.025 s.
  EXPECT_LT(scheduled_at, 5.0f + 1.5f * kFrame);
  // The win is due no earlier than 7 s, so play must go on in each frame up to 6.9 s.
  while (world().time().time_since_level_load() < 6.9f) {
    world().tick();
    ASSERT_TRUE(Controller().IsPlaying()) << "won at " << world().time().time_since_level_load();
  }
  RunWhilePlaying(0.5f);
  ASSERT_TRUE(Controller().IsWon());
  const float won_at = world().time().time_since_level_load();
  // The win comes in the first frame at or after its due time, so up to one frame late, with half
  // a frame for rounding.
  EXPECT_NEAR(won_at - scheduled_at, 2.0f, 1.5f * kFrame);
  EXPECT_EQ(world().time().time_scale(), 0.0f);
  EXPECT_TRUE(Shown(Hud()._uiGameWin));
  EXPECT_EQ(EventsNamed(LevelEvent(3, "SetGameWin")), 1);
}

TEST_F(LevelPlay, GunmenDestroyedWithoutDyingHoldNoLevelOpen) {
  Play(2);
  world().run_frames(3);
  ASSERT_TRUE(GameModel::Enemies.has_value());
  ASSERT_FALSE(GameModel::Enemies->empty()) << "the opening gunmen have registered";
  // Gone with their objects; their entries stay in the list and read none.
  StopEnemies();
  // The list still has entries although the gunmen are gone, so a check of its size alone would
  // keep the level open.
  ASSERT_FALSE(GameModel::Enemies->empty());
  // 7.5 s covers the 5 s before the check and the 2 s delay of the win.
  RunWhilePlaying(7.5f);
  EXPECT_TRUE(Controller().IsWon());
}

TEST_F(LevelPlay, ALiveGunmanKeepsTheLevelOpen) {
  Play(2);
  world().run_frames(3);
  // The opening gunmen stay; no more come.
  for (LevelEnemySpawner* spawner : world().find_all<LevelEnemySpawner>())
    spawner->set_enabled(false);
  ASSERT_FALSE(GameModel::Enemies->empty());
  // Kept alive under their fire.
  for (int frame = 0; frame < std::lround(8.0f / kFrame); ++frame) {
    // Healing in each frame keeps the gunfire from ending the level as a loss, which would hide
    // what is tested.
    GameModel::HealPlayer(1.0f);
    world().tick();
  }
  EXPECT_TRUE(Controller().IsPlaying());
}

TEST_F(LevelPlay, TheFinishWinsAtOnce) {
  Play(4);
  StopEnemies();
  store().set_int("LEVEL_UNLOCKED", 4);
  PutPlayerAt("LevelFinish");
  world().run_frames(2);
  ASSERT_TRUE(Controller().IsWon());
  // Well before 5 s, so the win came from the finish and not from the empty-list check.
  EXPECT_LT(world().time().time_since_level_load(), 1.0f);
  // Winning level 4 while 4 is the highest unlocked opens level 5.
  EXPECT_EQ(store().get_int("LEVEL_UNLOCKED", 0), 5);
  EXPECT_TRUE(Shown(Hud()._uiGameWin));
  EXPECT_FALSE(Shown(Hud()._uiGame));
  EXPECT_EQ(world().time().time_scale(), 0.0f);
}

TEST_F(LevelPlay, TheLavaKillsInAboutASecondAndThePanelFollowsASecondLater) {
  Play(1);
  StopEnemies();
  // The count is static and may hold requests from before, so the difference is compared.
  const int ad_requests = InterstitialIntegration::InterstitialRequestCount;
  PutPlayerAt("Lava");
  RunSeconds(0.9f);
  EXPECT_TRUE(Controller().IsPlaying());
  EXPECT_GT(GameModel::PlayerHealth(), 0.0f);
  // After 0.9 s less than 0.2 of the health is left, which fits a drain that uses up full health
  // in about a second.
  EXPECT_LT(GameModel::PlayerHealth(), 0.2f);
  RunWhilePlaying(0.3f);
  ASSERT_TRUE(Controller().IsLost());
  // A second death in the lost state is ignored.
  GameModel::RaisePlayerDied();
  EXPECT_EQ(InterstitialIntegration::InterstitialRequestCount, ad_requests + 1);
  EXPECT_EQ(EventsNamed(LevelEvent(1, "SetGameOver")), 1);
  EXPECT_EQ(world().time().time_scale(), 1.0f);
  // The two runs, to 0.95 s and then 1.05 s, bracket the one-second delay of the panel.
  RunSeconds(0.95f);
  EXPECT_FALSE(Shown(Hud()._uiGameOver));
  RunSeconds(0.1f);
  EXPECT_TRUE(Shown(Hud()._uiGameOver));
  EXPECT_EQ(world().active_scene_name(), "GameLevels");
  // A loss leaves time running, unlike a win, which sets the scale to 0.
  EXPECT_EQ(world().time().time_scale(), 1.0f);
}

TEST_F(LevelPlay, AWinUnlocksTheNextLevelUpToTheLast) {
  struct Case {
    int level;
    int unlocked;
    int unlocked_after;
    bool complete;
  };
  // The stored level moves up only when the next one is not yet open: 3 with 3 gives 4, but 3 with
  // 7 keeps 7. A stored 20 is cut to the last level, 15. Winning level 15 opens nothing, so 9
  // stays 9, and the complete panel replaces the won panel.
  const Case cases[] = {
      {3, 3, 4, false},    {3, 7, 7, false},   {5, 20, 15, false},
      {14, 14, 15, false}, {15, 15, 15, true}, {15, 9, 9, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << " with " << c.unlocked);
    store().set_int("LEVEL_UNLOCKED", c.unlocked);
    PlayBare(c.level, true);
    GameModel::RaiseFinishReached();
    ASSERT_TRUE(Controller().IsWon());
    EXPECT_EQ(store().get_int("LEVEL_UNLOCKED", 0), c.unlocked_after);
    EXPECT_EQ(Shown(Hud()._uiGameComplete), c.complete);
    EXPECT_EQ(Shown(Hud()._uiGameWin), !c.complete);
    // A second finish changes nothing.
    GameModel::RaiseFinishReached();
    EXPECT_EQ(EventsNamed(LevelEvent(c.level, "SetGameWin")), 1);
    // Levels 3 and 15 occur twice in the table, so calls kept from one row would be counted again
    // in the next.
    analytics().clear_calls();
  }
}

TEST_F(LevelPlay, AWinDueBeforeADeathStillUnlocksAndShowsTheWonPanel) {
  store().set_int("LEVEL_UNLOCKED", 2);
  PlayBare(2, true);
  // At 5.5 s the win has been scheduled, for just after 7 s, but has not happened. The death falls
  // in between, and 2 s more passes the due time.
  RunSeconds(5.5f);
  GameModel::RaisePlayerDied();
  ASSERT_TRUE(Controller().IsLost());
  RunSeconds(2.0f);
  EXPECT_TRUE(Controller().IsWon());
  EXPECT_EQ(store().get_int("LEVEL_UNLOCKED", 0), 3);
  EXPECT_TRUE(Shown(Hud()._uiGameWin));
  EXPECT_EQ(world().time().time_scale(), 0.0f);
}

TEST_F(LevelPlay, AShownGameOverAdSkipsTheNextLevelStartRequestOnly) {
  InterstitialIntegration::LevelStartRequestCount = 0;
  // The first start uses up this flag and makes no request, so the count goes 0, 1 and then back
  // to 0 over the three starts.
  GameModel::GameOverAdShown = true;
  PlayBare(2, false);
  EXPECT_FALSE(GameModel::GameOverAdShown);
  EXPECT_EQ(InterstitialIntegration::LevelStartRequestCount, 0);
  PlayBare(2, false);
  EXPECT_EQ(InterstitialIntegration::LevelStartRequestCount, 1);
  // Every second request passes the gate, which starts counting again.
  PlayBare(2, false);
  EXPECT_EQ(InterstitialIntegration::LevelStartRequestCount, 0);
}

TEST_F(LevelPlay, TheStartNamesItsEventsAfterTheLevelAndKeepsTheLevelPlayed) {
  Play(3);
  EXPECT_EQ(EventsNamed("v1.01  Level 3 StartGame"), 1);
  EXPECT_EQ(GameModel::PlayedLevelIndex, 3);
  EXPECT_EQ(world().time().time_scale(), 1.0f);
  EXPECT_NE(world().find_object("Music"), nullptr);
  EXPECT_TRUE(Shown(Hud()._uiGame));
  EXPECT_TRUE(world().is_scene_loaded("Zone0"));
}

// Zone 1 names the far fog preset; the controller applies it 0.11 s into the level.
TEST_F(LevelPlay, TheZonesLightingPresetIsAppliedShortlyAfterTheStart) {
  GameModel::LevelIndex = 1;
  GameModel::ResetPlayState();
  GameModel::SetLastPlayedZone(1);
  world().load_scene("GameLevels");
  // Only two frames run before the checks, so that the time before the preset is applied can be
  // observed.
  world().run_frames(2);
  ASSERT_TRUE(world().is_scene_loaded("Zone1"));
  const auto* render = world().system<engine::RenderSettings>();
  const engine::Camera* camera = engine::Camera::main(world());
  ASSERT_NE(camera, nullptr);
  while (world().time().time_since_level_load() < 0.1f) {
    world().tick();
    // The zone's preset must not have set its far plane of 200 yet.
    ASSERT_NE(camera->far_clip_plane(), 200.0f) << "at " << world().time().time_since_level_load();
  }
  // Two frames from 0.1 s lead to about 0.133 s, past the 0.11 s at which the preset is due.
  world().run_frames(2);
  EXPECT_FLOAT_EQ(camera->far_clip_plane(), 200.0f);
  EXPECT_TRUE(render->fog());
  EXPECT_FLOAT_EQ(render->fog_start(), 75.0f);
  EXPECT_FLOAT_EQ(render->fog_end(), 170.0f);
}

TEST_F(LevelPlay, EscapePausesAtFullSpeedAndOtherwiseLoadsTheMenu) {
  enum class State { Playing, Paused, Won, Lost };
  struct Case {
    const char* what;
    State state;
    bool to_menu;
  };
  // The time scale decides, not the state. Paused and won both have scale 0 and lead to the menu;
  // a lost game still runs at full speed, so the key pauses it like a game in play.
  const Case cases[] = {
      {"playing", State::Playing, false},
      {"paused", State::Paused, true},
      {"won", State::Won, true},
      {"lost", State::Lost, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayBare(6, true);
    if (c.state == State::Paused) Controller().OnPauseGame();
    if (c.state == State::Won) GameModel::RaiseFinishReached();
    if (c.state == State::Lost) GameModel::RaisePlayerDied();
    PressEscape();
    if (c.to_menu) {
      EXPECT_EQ(world().active_scene_name(), "Menu");
      EXPECT_EQ(EventsNamed(LevelEvent(6, "OnLoadMenu")), 1);
    } else {
      EXPECT_EQ(world().active_scene_name(), "Game");
      EXPECT_EQ(world().time().time_scale(), 0.0f);
      EXPECT_TRUE(Shown(Hud()._uiGamePause));
    }
    analytics().clear_calls();
    // Removes the scheduled press, so that the next row sees only its own.
    input.clear();
  }
  // The "Cancel" button is not the back key here.
  PlayBare(6, true);
  input.press_button("Cancel", world().time().frame_count() + 1);
  world().tick();
  EXPECT_EQ(world().time().time_scale(), 1.0f);
  EXPECT_TRUE(Shown(Hud()._uiGame));
}

TEST_F(LevelPlay, TheWonPanelsButtonsGoOnRestartOrLeave) {
  struct Case {
    const char* button;
    int level_after;
    const char* scene;
    const char* event;
  };
  // The event is looked up under the level after the press: "GameWin/NextLevel" on level 3 logs
  // OnNextLevel for level 4, so the index is raised before the event is sent. Restart has no event
  // to check here.
  const Case cases[] = {
      {"GameWin/NextLevel", 4, "GameLevels", "OnNextLevel"},
      {"GameWin/Restart", 3, "GameLevels", nullptr},
      {"GameWin/Menu", 3, "Menu", "OnLoadMenu"},
      {"GameWin/Survival", 3, "Survival", "OnLoadSurvival"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Each button leaves or reloads the scene, so each row needs a new won level.
    Play(3);
    StopEnemies();
    GameModel::RaiseFinishReached();
    ASSERT_TRUE(Controller().IsWon());
    ASSERT_TRUE(engine::ui::press(world(), c.button));
    world().tick();
    EXPECT_EQ(world().active_scene_name(), c.scene);
    EXPECT_EQ(GameModel::LevelIndex, c.level_after);
    if (c.event != nullptr) {
      EXPECT_EQ(EventsNamed(LevelEvent(c.level_after, c.event)), 1);
    }
    analytics().clear_calls();
  }
}

TEST_F(LevelPlay, TheOtherPanelsButtonsReachTheController) {
  Play(15);
  StopEnemies();
  ASSERT_TRUE(engine::ui::press(world(), "Game/PauseButton"));
  EXPECT_EQ(world().time().time_scale(), 0.0f);
  ASSERT_TRUE(engine::ui::press(world(), "Pause/Resume"));
  EXPECT_EQ(world().time().time_scale(), 1.0f);
  EXPECT_TRUE(Shown(Hud()._uiGame));
  ASSERT_TRUE(engine::ui::press(world(), "Game/PauseButton"));
  ASSERT_TRUE(engine::ui::press(world(), "Pause/Menu"));
  world().tick();
  EXPECT_EQ(world().active_scene_name(), "Menu");

  // The last level: the complete panel; the next level is the last one again.
  Play(15);
  StopEnemies();
  GameModel::RaiseFinishReached();
  ASSERT_TRUE(Shown(Hud()._uiGameComplete));
  // Called directly, because after level 15 the complete panel is up instead of the won panel that
  // carries this button.
  Controller().OnNextLevel();
  world().tick();
  EXPECT_EQ(GameModel::LevelIndex, 15);
  EXPECT_EQ(world().active_scene_name(), "GameLevels");
  StopEnemies();
  GameModel::RaiseFinishReached();
  ASSERT_TRUE(engine::ui::press(world(), "GameComplete/Menu"));
  world().tick();
  EXPECT_EQ(world().active_scene_name(), "Menu");

  for (const char* panel : {"GameComplete", "GameOver"}) {
    SCOPED_TRACE(panel);
    Play(15);
    StopEnemies();
    // A reference that tells whether its object still exists. It shows below that Restart built a
    // new controller instead of resetting this one.
    const engine::Ref<GameControllerLevels> before = &Controller();
    if (std::string(panel) == "GameOver") {
      GameModel::RaisePlayerDied();
      // The game-over panel appears a second after the death, and its button can be pressed only
      // then.
      RunSeconds(1.1f);
    } else {
      GameModel::RaiseFinishReached();
    }
    ASSERT_TRUE(engine::ui::press(world(), std::string(panel) + "/Restart"));
    // The first frame changes the scene and the second lets the new controller run.
    world().run_frames(2);
    EXPECT_FALSE(before.alive());
    EXPECT_EQ(world().active_scene_name(), "GameLevels");
    EXPECT_TRUE(Controller().IsPlaying());
  }
}

// The controller alone: no HUD, music template or level lighting. Play still runs to a win and to a
// loss.
TEST_F(LevelPlay, WithNothingWiredPlayStillRunsToItsEnd) {
  for (const bool win : {true, false}) {
    SCOPED_TRACE(win ? "win" : "loss");
    engine::LogCapture log;
    PlayBare(2, false);
    // Long enough for the lighting step at 0.11 s to run and log that it has nothing to apply.
    RunSeconds(0.2f);
    EXPECT_TRUE(log.contains("no music template")) << log.text();
    EXPECT_TRUE(log.contains("no levels HUD")) << log.text();
    EXPECT_TRUE(log.contains("no level lighting set")) << log.text();
    if (win) {
      GameModel::RaiseFinishReached();
      EXPECT_TRUE(Controller().IsWon());
    } else {
      GameModel::RaisePlayerDied();
      RunSeconds(1.1f);
      EXPECT_TRUE(Controller().IsLost());
    }
  }
}

}  // namespace
}  // namespace fivezones::testing
