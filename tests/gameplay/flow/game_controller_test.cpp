// The missions-mode controller in the shipped "Survival" scene with its zone: the start of play,
// the playing step's drains, the win and the loss with their timed steps, the once-per-install and
// once-per-process rules, and the HUD's buttons and the back key.
#include "gameplay/flow/game_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "frontend/main_menu_controller.h"
#include "game/game_components.h"
#include "game/process_state.h"
#include "gameplay/enemies/enemy_base.h"
#include "gameplay/enemies/enemy_spawner.h"
#include "gameplay/hud/game_ui_view.h"
#include "gameplay/pickups/player_spawn_positions.h"
#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "model/game_world.h"
#include "model/mission.h"
#include "model/mission_database.h"
#include "platform/audio/audio.h"
#include "platform/base/log_capture.h"
#include "platform/core/transform.h"
#include "platform/engine_components.h"
#include "platform/services/analytics_stand_in.h"
#include "platform/services/settings_store.h"
#include "platform/ui/ui_driver.h"
#include "services/interstitial_integration.h"
#include "services/privacy_policy.h"
#include "support/engine/temp_dir.h"
#include "support/game/play_scene_fixture.h"

namespace fivezones::testing {
namespace {

// Play chooses a mission by zone and index, loads the scene and leaves the controller in its
// playing step. Tests then set GameModel's counters, which the controller checks in each playing
// frame, or kill the player, and step frames of 1/60 s through the timed steps that follow. A
// delay is tested by one check just before it and one just after. The difficulty is set to Easy
// beforehand, because it is part of most event names and would otherwise be drawn at random.
// GameModel, the spawner and the spawn-point list are static, so tests that load a scene by hand
// first reset what an earlier play may have left.
constexpr float kFrame = 1.0f / 60.0f;

class MissionPlay : public PlaySceneFixture {
 protected:
  void SetUp() override {
    PlaySceneFixture::SetUp();
    // With the difficulty marked as set, the controller draws none and event names contain "( Easy
    // )" predictably.
    SetDifficulty(true);
  }

  // The difficulty as if drawn at an earlier start.
  static void SetDifficulty(bool easy) {
    GameModel::SetDifficultyModeSet(true);
    GameModel::SetEasyMode(easy);
  }

  void Play(int zone, int index) { LoadPlay("Survival", zone, std::pair{zone, index}); }

  // Looked up on each call, because a restart replaces the controller. One must be loaded, since
  // the result is a reference.
  GameController& Controller() {
    GameController* controller = world().find_first<GameController>();
    EXPECT_NE(controller, nullptr);
    return *controller;
  }
  GameUIView& Hud() {
    GameUIView* hud = world().find_first<GameUIView>();
    EXPECT_NE(hud, nullptr);
    return *hud;
  }
  // An unset reference counts as hidden, which the tests without a HUD or win camera rely on.
  static bool Shown(const engine::Ref<engine::SceneObject>& panel) {
    return panel.get() != nullptr && panel.get()->active_self();
  }

  // No enemy reaches the player: the spawner off and every enemy gone.
  void StopEnemies() {
    // The spawner goes first, so that it cannot replace the enemies removed next; the tick
    // completes their removal.
    if (EnemySpawner* spawner = EnemySpawner::Instance.get()) spawner->set_enabled(false);
    for (EnemyBase* enemy : world().find_all<EnemyBase>())
      world().destroy(&enemy->object());
    world().tick();
  }

  // Runs whole frames until `seconds` have passed.
  void RunSeconds(float seconds) { world().run_frames(static_cast<int>(std::lround(seconds * 60.0f))); }

  // The full name is built with the present difficulty, so an event sent under the other one is
  // not counted.
  int Prefixed(const std::string& text) { return EventsNamed(GameModel::EventName(text)); }
  // Calls of the analytics service whose arguments are exactly these.
  int CallsWith(const std::string& method, const std::vector<std::string>& args) {
    int count = 0;
    for (const auto& call : analytics().call_log().calls()) {
      // Arguments are compared as a whole list, so a call with an extra argument does not count.
      if (call.method == method && call.args == args) ++count;
    }
    return count;
  }

  void Kill() {
    ASSERT_NE(GameModel::Player.get(), nullptr);
    // More than a full health of 1, so the player dies whatever health is left.
    GameModel::DamagePlayer(2.0f);
  }
};

// Sets the counter an objective is checked against.
using SetCounter = void (*)(float value);

struct WinCase {
  const char* name;
  int zone;
  int index;
  SetCounter set;
  // The counter just short of the target, and at it.
  float below;
  // Play must go on with `below` and be won with `at`, so the two enclose the mission's target.
  float at;
};

// GoogleTest finds this function by its name and argument type and prints the case name in
// failures instead of the raw bytes.
void PrintTo(const WinCase& c, std::ostream* os) {
  *os << c.name;
}

// The cast drops any fraction, so the table gives whole numbers for kills.
void Kills(EnemyType kind, float value) {
  GameModel::KillsByEnemyType[kind] = static_cast<int>(value);
}

// One mission of each objective type, from the mission database.
const WinCase kWinCases[] = {
    {"Melee_0_0", 0, 0, [](float v) { Kills(EnemyType::Melee, v); }, 4, 5},
    {"Gold_0_1", 0, 1, [](float v) { GameModel::GoldCollected = v; }, 2.05f, 2.1f},
    {"Kittens_0_2", 0, 2, [](float v) { GameModel::AnimalsSaved = static_cast<int>(v); }, 2, 3},
    {"Food_0_4", 0, 4, [](float v) { GameModel::FoodEaten = static_cast<int>(v); }, 4, 5},
    {"Survive_0_5", 0, 5, [](float v) { GameModel::TimeSurvived = v; }, 44.5f, 45},
    {"Zombie_1_0", 1, 0, [](float v) { Kills(EnemyType::Zombie, v); }, 8, 9},
    {"Gun_1_1", 1, 1, [](float v) { Kills(EnemyType::Gun, v); }, 2, 3},
    {"Penguins_1_2", 1, 2, [](float v) { GameModel::AnimalsSaved = static_cast<int>(v); }, 3, 4},
    {"Hamsters_2_0", 2, 0, [](float v) { GameModel::AnimalsSaved = static_cast<int>(v); }, 4, 5},
    {"Sword_2_1", 2, 1, [](float v) { Kills(EnemyType::MeleeSword, v); }, 39, 40},
    {"Knight_2_3", 2, 3, [](float v) { Kills(EnemyType::MeleeKnight, v); }, 6, 7},
    {"Alien_3_0", 3, 0, [](float v) { Kills(EnemyType::Alien, v); }, 14, 15},
    {"AlienKittens_3_4", 3, 4, [](float v) { GameModel::AnimalsSaved = static_cast<int>(v); }, 5, 6},
};

// Joins the mission fixture to a table row, so that each row runs as a test of its own with a new
// fixture.
class MissionWin : public MissionPlay, public ::testing::WithParamInterface<WinCase> {};

TEST_P(MissionWin, StoresTheCompletionSendsItOnceAndLoadsTheMapAfterThreePointTwoSeconds) {
  const WinCase& c = GetParam();
  const std::string id = std::to_string(c.zone) + "_" + std::to_string(c.index);
  // The mission is won twice against one store and one analytics log. The completion event must
  // still be counted once after the second win, while the panels, the camera and the load of the
  // map repeat.
  for (int play = 0; play < 2; ++play) {
    SCOPED_TRACE(play == 0 ? "first win" : "second win");
    Play(c.zone, c.index);
    ASSERT_EQ(GameModel::CurrentMission->Id, id);
    // The log is not cleared between the two plays, so loads of the map are counted from here.
    const int menu_loads = Prefixed("OnLoadMenu");
    StopEnemies();
    ASSERT_NE(world().find_object("Music"), nullptr);
    EXPECT_FALSE(Shown(Controller()._winCamera));
    // Kept now, because the win clears GameModel::Player while the object itself remains to be
    // checked.
    StickmanController* player = GameModel::Player.get();
    ASSERT_NE(player, nullptr);

    // The tick may add its own time to the counter: the survival row goes from 44.5 to about
    // 44.52, still short of 45.
    c.set(c.below);
    world().tick();
    EXPECT_TRUE(Controller().IsPlaying());
    c.set(c.at);
    world().tick();
    ASSERT_TRUE(Controller().IsWon());

    // The key is the mission id with "COMPLETE" attached, as in "0_1COMPLETE".
    EXPECT_EQ(store().get_int(id + "COMPLETE", 0), 1);
    EXPECT_EQ(EventsNamed("Completed " + id), 1);
    EXPECT_FALSE(GameModel::IsPlayerActive);
    EXPECT_EQ(GameModel::Player.get(), nullptr);
    EXPECT_FALSE(player->enabled());
    EXPECT_TRUE(Shown(Hud()._uiMissionComplete));
    EXPECT_FALSE(Shown(Hud()._uiGame));
    ASSERT_TRUE(Shown(Controller()._winCamera));
    // The win camera is moved to where the player stood, so it must be placed after the player's
    // position is known.
    EXPECT_EQ(Controller()._winCamera.get()->transform().position(), player->transform().position());
    EXPECT_EQ(world().find_object("Music"), nullptr);

    // The three runs end at about 3.05, 3.15 and 3.25 s after the win. The loading panel appears
    // between the first two, and the map is loaded between the last two.
    RunSeconds(3.05f);
    EXPECT_FALSE(Shown(Hud()._uiLoading));
    RunSeconds(0.1f);
    EXPECT_TRUE(Shown(Hud()._uiLoading));
    EXPECT_EQ(world().active_scene_name(), "Survival");
    EXPECT_EQ(Prefixed("OnLoadMenu"), menu_loads);
    RunSeconds(0.1f);
    EXPECT_EQ(Prefixed("OnLoadMenu"), menu_loads + 1);
    EXPECT_EQ(world().active_scene_name(), "Map");
  }
}

// The row's name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(OneMissionPerObjective, MissionWin, ::testing::ValuesIn(kWinCases),
                         [](const ::testing::TestParamInfo<WinCase>& param) { return param.param.name; });

TEST_F(MissionPlay, ALossAsksForTheAdSendsItsEventsOnceShowsTheCardAfterOneSecondAndReloadsAfterThree) {
  Play(0, 0);
  StopEnemies();
  EnemySpawner* spawner = EnemySpawner::Instance.get();
  ASSERT_NE(spawner, nullptr);
  // StopEnemies has turned the spawner off. It is turned on again so that the loss can be seen to
  // stop it.
  spawner->set_enabled(true);
  // 37.25 has an exact binary value, so the event's text and the stored best time can be compared
  // without rounding.
  GameModel::TimeSurvived = 37.25f;
  const int ad_requests = InterstitialIntegration::InterstitialRequestCount;
  Kill();
  ASSERT_TRUE(Controller().IsLost());
  // A second death in the lost state changes nothing.
  GameModel::RaisePlayerDied();

  EXPECT_EQ(InterstitialIntegration::InterstitialRequestCount, ad_requests + 1);
  EXPECT_EQ(EventsNamed("v1.01  ( Easy ) GameOverAction"), 1);
  EXPECT_EQ(CallsWith("end_timed_event", {"v1.01  ( Easy ) GameProgress"}), 1);
  EXPECT_EQ(CallsWith("log_event", {"TimeSurvived", R"({"TimeSurvived":"37.25"})"}), 1);
  EXPECT_FLOAT_EQ(store().get_float("HIGH_SCORE", 0.0f), 37.25f);
  EXPECT_FALSE(spawner->enabled());
  // Not even the game-over panel is up: the card shown a second later is a separate object.
  for (const auto* panel : {&Hud()._uiGame, &Hud()._uiGameOver, &Hud()._uiGamePause,
                            &Hud()._uiMissionComplete, &Hud()._uiLoading}) {
    EXPECT_FALSE(Shown(*panel));
  }

  // Used below to tell the moment the scene is replaced, since the mission and scene names are the
  // same before and after.
  const engine::Ref<GameController> lost = &Controller();
  // The stages end at 0.95, 1.05, 2.95 and 3.05 s, on either side of the card at 1 s and the
  // reload at 3 s.
  RunSeconds(0.95f);
  EXPECT_EQ(world().find_object("FullScreenObjectiveUI"), nullptr);
  RunSeconds(0.1f);
  EXPECT_NE(world().find_object("FullScreenObjectiveUI"), nullptr);
  RunSeconds(1.9f);
  EXPECT_TRUE(lost.alive());
  RunSeconds(0.1f);
  // The same mission again, in a fresh scene.
  EXPECT_FALSE(lost.alive());
  EXPECT_EQ(world().active_scene_name(), "Survival");
  world().tick();
  EXPECT_TRUE(Controller().IsPlaying());
  EXPECT_EQ(GameModel::CurrentMission->Id, "0_0");
  EXPECT_NE(GameModel::Player.get(), nullptr);
}

TEST_F(MissionPlay, TheBestTimeIsRaisedOnlyByALongerPlay) {
  struct Case {
    const char* what;
    float survived;
    float best_after;
    bool record;
  };
  const Case cases[] = {
      {"shorter", 37.0f, 37.25f, false},
      {"equal", 37.25f, 37.25f, false},
      {"longer", 37.5f, 37.5f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Stored again for each row, so that a record set by one row does not become the mark for the
    // next.
    store().set_float("HIGH_SCORE", 37.25f);
    Play(0, 0);
    // The flag is static. Cleared here, it can be true afterwards only through this play.
    GameModel::IsNewRecord = false;
    GameModel::TimeSurvived = c.survived;
    Kill();
    EXPECT_FLOAT_EQ(GameModel::HighScore(), c.best_after);
    EXPECT_EQ(GameModel::IsNewRecord, c.record);
  }
}

TEST_F(MissionPlay, StarvationAndTheObjectiveInOneFrameIsALossOnly) {
  Play(0, 5);
  StopEnemies();
  // Surviving 45 s is met in the next frame, and the same frame's drain kills.
  GameModel::TimeSurvived = 45.0f - kFrame / 2.0f;
  GameModel::SetPlayerEnergy(0.0f);
  // Leaves 0.00001 of health. With no energy, one frame takes 0.01 / 60, about 0.00017, which is
  // enough to kill.
  GameModel::DamagePlayer(GameModel::PlayerHealth() - 0.00001f);
  ASSERT_NE(GameModel::Player.get(), nullptr);
  world().tick();
  // The drain takes effect before the objective is checked, and a lost game is not checked for a
  // win. With the order reversed, the mission would be stored as complete.
  EXPECT_TRUE(Controller().IsLost());
  EXPECT_EQ(store().get_int("0_5COMPLETE", 0), 0);
  EXPECT_EQ(EventsNamed("Completed 0_5"), 0);
  EXPECT_EQ(EventsNamed("v1.01  ( Easy ) GameOverAction"), 1);
}

TEST_F(MissionPlay, EnergyDrainsByPointZeroZeroNineASecondAndBelowPointZeroOneHealthByPointZeroOne) {
  Play(0, 0);
  StopEnemies();
  GameModel::SetPlayerEnergy(1.0f);
  RunSeconds(1.0f);
  EXPECT_NEAR(GameModel::PlayerEnergy(), 1.0f - 0.009f, 1e-4f);
  EXPECT_FLOAT_EQ(GameModel::PlayerHealth(), 1.0f);

  struct Case {
    const char* what;
    // Energy after the frame's drain.
    float energy;
    float health_lost;
  };
  const Case cases[] = {
      {"just full enough", 0.0102f, 0.0f},
      {"just exhausted", 0.0098f, 0.01f * kFrame},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const float health = GameModel::PlayerHealth();
    // One frame's drain, 0.009 / 60 = 0.00015, is added first, so that the row's value is what
    // remains after the tick: 0.0102 lies just above the limit of 0.01 and 0.0098 just below.
    GameModel::SetPlayerEnergy(c.energy + 0.009f * kFrame);
    world().tick();
    EXPECT_NEAR(GameModel::PlayerEnergy(), c.energy, 1e-6f);
    // The tolerance is far smaller than the 0.00017 expected in the second row, so a missing drain
    // cannot pass.
    EXPECT_NEAR(health - GameModel::PlayerHealth(), c.health_lost, 1e-6f);
  }
  GameModel::SetPlayerEnergy(0.0f);
  const float health = GameModel::PlayerHealth();
  RunSeconds(1.0f);
  EXPECT_NEAR(health - GameModel::PlayerHealth(), 0.01f, 1e-4f);
}

TEST_F(MissionPlay, TheStartPistolComesAfterPointOneSecondsOnEasyOnly) {
  for (const bool easy : {true, false}) {
    SCOPED_TRACE(easy ? "easy" : "hard");
    SetDifficulty(easy);
    // The weapon is static, and the pistol from the easy round would otherwise still be held in
    // the hard one.
    GameModel::CurrentWeapon = WeaponType::None;
    // The database must be filled before a mission is taken from it.
    MissionDatabase::Init();
    GameModel::CurrentMission = MissionDatabase::GetMission(0, 0);
    world().load_scene("Survival");
    // The controller starts in this frame; the pistol is due 0.1 s later.
    world().tick();
    // Five frames, about 0.083 s, so the pistol is not due yet. The two frames after that reach
    // about 0.117 s.
    RunSeconds(0.1f - kFrame);
    EXPECT_EQ(GameModel::CurrentWeapon, WeaponType::None);
    world().run_frames(2);
    EXPECT_EQ(GameModel::CurrentWeapon, easy ? WeaponType::Pistol1 : WeaponType::None);
  }
}

TEST_F(MissionPlay, NoMissionChosenPlaysTheFirstMissionOfTheStoredZone) {
  struct Case {
    int stored_zone;
    const char* mission;
    const char* zone_scene;
  };
  // A stored zone of 7 or -1 names no zone and falls back to zone 0; 3 is used as it stands. The
  // scene loaded beneath must follow the same choice.
  for (const Case& c : {Case{7, "0_0", "Zone0"}, Case{3, "3_0", "Zone3"}, Case{-1, "0_0", "Zone0"}}) {
    SCOPED_TRACE(c.stored_zone);
    engine::LogCapture log;
    // The database starts out empty, so the controller has to fill it before it can choose a
    // mission.
    MissionDatabase::ResetForTests();
    GameModel::CurrentMission = nullptr;
    GameModel::SetLastPlayedZone(c.stored_zone);
    world().load_scene("Survival");
    world().run_frames(2);
    ASSERT_NE(GameModel::CurrentMission, nullptr);
    EXPECT_EQ(GameModel::CurrentMission->Id, c.mission);
    EXPECT_EQ(log.count(std::string("playing mission ") + c.mission), 1) << log.text();
    EXPECT_TRUE(world().is_scene_loaded(c.zone_scene));
    EXPECT_TRUE(Controller().IsPlaying());
    // The spawner drew its kinds from that mission, not from a missing one.
    EXPECT_FALSE(log.contains("no current mission")) << log.text();
  }
}

TEST_F(MissionPlay, TheBackKeyPausesAndPressedAgainLoadsTheMap) {
  for (const char* control : {"Escape", "Cancel"}) {
    SCOPED_TRACE(control);
    Play(0, 0);
    StopEnemies();
    const int menu_loads = Prefixed("OnLoadMenu");
    const auto press = [&] {
      // The press is set for the frame that the coming tick will run; one set for the present
      // count would be missed.
      const std::int64_t next = world().time().frame_count() + 1;
      if (std::string(control) == "Escape")
        input.press_key(control, next);
      else
        input.press_button(control, next);
      world().tick();
    };
    press();
    EXPECT_EQ(world().time().time_scale(), 0.0f);
    EXPECT_TRUE(Shown(Hud()._uiGamePause));
    EXPECT_FALSE(Shown(Hud()._uiGame));
    const float survived = GameModel::TimeSurvived;
    world().run_frames(5);
    // Paused: the step runs on zero frame time.
    EXPECT_EQ(GameModel::TimeSurvived, survived);
    // The second press finds the time scale at 0 and so leaves for the map instead of pausing
    // again.
    press();
    EXPECT_EQ(Prefixed("OnLoadMenu"), menu_loads + 1);
    EXPECT_EQ(world().active_scene_name(), "Map");
    // Removes the presses already scheduled, so that the second control is tested alone.
    input.clear();
  }
}

TEST_F(MissionPlay, TheHudButtonsReachTheController) {
  Play(0, 0);
  StopEnemies();
  int speeches = 0;
  // The owner and the name together identify the subscription. It must be removed by the same pair
  // before the test ends, because the handler refers to a local variable.
  GameModel::FriendlySpeech.Subscribe(this, "count", [&speeches] { ++speeches; });
  ASSERT_TRUE(engine::ui::press(world(), "SpeechButton"));
  EXPECT_EQ(speeches, 1);
  EXPECT_TRUE(Hud()._imageFriendlySpeech.get()->enabled());
  GameModel::FriendlySpeech.Unsubscribe(this, "count");

  ASSERT_TRUE(engine::ui::press(world(), "PauseButton"));
  EXPECT_EQ(world().time().time_scale(), 0.0f);
  EXPECT_TRUE(Shown(Hud()._uiGamePause));
  ASSERT_TRUE(engine::ui::press(world(), "ResumeButton"));
  EXPECT_EQ(world().time().time_scale(), 1.0f);
  EXPECT_TRUE(Shown(Hud()._uiGame));
  EXPECT_FALSE(Shown(Hud()._uiGamePause));

  // Restart: a fresh scene and enemy list.
  ASSERT_TRUE(engine::ui::press(world(), "PauseButton"));
  const engine::Ref<GameController> before = &Controller();
  ASSERT_TRUE(engine::ui::press(world(), "RestartButton"));
  EXPECT_EQ(Prefixed("OnRestart"), 1);
  // Checked before any frame runs: the button's handler renews the list at once, while the scene
  // changes only in the next tick.
  EXPECT_TRUE(GameModel::Enemies && GameModel::Enemies->empty());
  world().tick();
  EXPECT_FALSE(before.alive());
  // The tick before this one replaced the scene; this one lets the new controller run.
  world().tick();
  EXPECT_TRUE(Controller().IsPlaying());
  EXPECT_EQ(world().time().time_scale(), 1.0f);

  ASSERT_TRUE(engine::ui::press(world(), "PauseButton"));
  // Cleared first, so that the button alone can account for the true value below.
  MainMenuController::LoadLevelMenuOnStart = false;
  ASSERT_TRUE(engine::ui::press(world(), "LevelsButton"));
  EXPECT_EQ(Prefixed("OnLoadLevels"), 1);
  EXPECT_TRUE(MainMenuController::LoadLevelMenuOnStart);
  world().tick();
  EXPECT_EQ(world().active_scene_name(), "Menu");
}

TEST_F(MissionPlay, TheStartMarksTheReturnFromAGameStartsTheProgressEventAndSetsTimeAndVolume) {
  // This flag and the time scale below start from the opposite of what is expected, so the start
  // itself must have set them.
  InterstitialIntegration::ReturnedFromGame = false;
  world().time().set_time_scale(0.0f);
  Play(0, 0);
  EXPECT_TRUE(InterstitialIntegration::ReturnedFromGame);
  EXPECT_EQ(Prefixed("StartGame"), 1);
  EXPECT_EQ(CallsWith("log_event", {"v1.01  ( Easy ) GameProgress", "true"}), 1);
  EXPECT_EQ(world().time().time_scale(), 1.0f);
  EXPECT_FLOAT_EQ(world().system<engine::Audio>()->master_volume(), 0.5f);
  EXPECT_TRUE(Shown(Hud()._uiGame));
}

TEST_F(MissionPlay, PausingShowsTheConsentScreensBannerWhenTheSceneHasOne) {
  Play(0, 0);
  engine::SceneObject* consent =
      world().instantiate("UI/PrivacyPolicy", engine::Vec3{0.0f}, engine::quat_identity);
  ASSERT_NE(consent, nullptr);
  // The screen publishes its static instance once it has run, so it needs this frame.
  world().tick();
  PrivacyPolicy* policy = PrivacyPolicy::Instance.get();
  ASSERT_NE(policy, nullptr);
  // The banner is closed first, so that its return can come only from the pause.
  policy->ClosePolicyBannerGUI();
  ASSERT_FALSE(Shown(policy->_uiBanner));
  Controller().OnPauseGame();
  EXPECT_TRUE(Shown(policy->_uiBanner));
}

TEST_F(MissionPlay, TheMapButtonLoadsTheMap) {
  Play(0, 0);
  ASSERT_TRUE(engine::ui::press(world(), "PauseButton"));
  ASSERT_TRUE(engine::ui::press(world(), "MapButton"));
  EXPECT_EQ(Prefixed("OnLoadMenu"), 1);
  world().tick();
  EXPECT_EQ(world().active_scene_name(), "Map");
}

TEST_F(MissionPlay, AWinWithoutAPlayerSkipsTheCameraAndThePlayer) {
  Play(0, 0);
  StopEnemies();
  // With the player destroyed, the reference in GameModel reads null, and the win has neither a
  // position for its camera nor a component to disable.
  world().destroy(&GameModel::Player.get()->object());
  world().tick();
  ASSERT_EQ(GameModel::Player.get(), nullptr);
  // Five melee kills are the target of mission 0_0.
  Kills(EnemyType::Melee, 5);
  world().tick();
  EXPECT_TRUE(Controller().IsWon());
  EXPECT_EQ(store().get_int("0_0COMPLETE", 0), 1);
  EXPECT_FALSE(Shown(Controller()._winCamera));
}

// The controller alone in a scene: no HUD, spawner, music template, win camera or player. A win and
// a loss each run to their end.
TEST_F(MissionPlay, WithNothingWiredPlayStillRunsToItsEnd) {
  for (const bool win : {true, false}) {
    SCOPED_TRACE(win ? "win" : "loss");
    MissionDatabase::Init();
    GameModel::CurrentMission = MissionDatabase::GetMission(0, 0);
    // The instance is static and could still refer to a spawner of an earlier scene, while this
    // one is meant to have none.
    EnemySpawner::ResetForTests();
    engine::LogCapture log;
    world().load_scene("Game");
    world().tick();
    ASSERT_TRUE(world().load_objects(R"({"objects": [{"name": "GameController",
        "components": [{"type": "GameController"}]}]})",
                                     "bare controller"));
    world().run_frames(2);
    EXPECT_TRUE(log.contains("no music template")) << log.text();
    // Past the timed steps at 0.1 and 0.15 s, which must run without a spawn list or player and
    // leave play going.
    RunSeconds(0.3f);
    EXPECT_TRUE(Controller().IsPlaying());
    if (win) {
      Kills(EnemyType::Melee, 5);
      world().tick();
      EXPECT_TRUE(Controller().IsWon());
      // The map is loaded 3.2 s after the win, even without a HUD to show the loading panel.
      RunSeconds(3.3f);
      EXPECT_EQ(world().active_scene_name(), "Map");
    } else {
      GameModel::RaisePlayerDied();
      EXPECT_TRUE(Controller().IsLost());
      RunSeconds(1.1f);
      EXPECT_NE(world().find_object("FullScreenObjectiveUI"), nullptr);
    }
  }
}

// Two runs of the program over one settings file, with three starts of the scene in the first: the
// difficulty and the install event once per install, the launch events once per process, the launch
// count on every start.
class MissionOnceRules : public MissionPlay {
 protected:
  // Calls the base of MissionPlay directly, so the difficulty is not fixed here and the first
  // start has to draw it.
  void SetUp() override {
    PlaySceneFixture::SetUp();
    // Settings kept in a file can be read by the second run; the fixture's own store would not
    // show what survives a restart.
    world().set_settings(engine::SettingsStore::open(dir.path() / "settings.db"));
  }

  // The program ends and starts again on the same settings file.
  void NextProcess() {
    // The static binding is released before the world it points to is destroyed, and set again
    // once the new world is ready.
    GameWorld::Bind(nullptr);
    world_.reset();
    // The language keeps static variables alive for the whole test program, so the per-process
    // state must be put back by hand.
    ResetProcessStateForTests();
    world_ = engine::make_world();
    RegisterGameComponents(world_->registry());
    world_->set_settings(engine::SettingsStore::open(dir.path() / "settings.db"));
    // The new world has no link to the fixture's input, so presses would not reach it without
    // this.
    world_->set_input_source(&input);
    GameWorld::Bind(world_.get());
  }

  // Events of this process whose name contains `fragment`, whatever the difficulty in it.
  int EventsContaining(const std::string& fragment) {
    // The analytics log belongs to the new world, so after NextProcess only events of the second
    // run are counted.
    int count = 0;
    for (const auto& call : analytics().call_log().calls()) {
      if (call.method == "log_event" && call.args[0].find(fragment) != std::string::npos) ++count;
    }
    return count;
  }

  // Holds the settings file that both runs open.
  TempDir dir;
};

TEST_F(MissionOnceRules, DifficultyAndInstallOncePerInstallLaunchOncePerProcessCountEveryStart) {
  Play(0, 0);
  // Drawn at random in this start; remembered so that the second run can be checked for the same
  // value.
  const bool easy = GameModel::EasyMode();
  const std::string difficulty = GameModel::DifficultyName();
  EXPECT_TRUE(GameModel::DifficultyModeSet());
  EXPECT_EQ(Prefixed("Set Difficulty = " + difficulty), 1);
  EXPECT_EQ(Prefixed("Installed App"), 1);
  EXPECT_EQ(Prefixed("LaunchApp"), 1);
  // The event gives the count before it is raised: it reports 1, and the store then holds 2.
  EXPECT_EQ(CallsWith("log_event", {GameModel::EventName("LaunchAppCount = "), R"({"LaunchAppCount":"1"})"}),
            1);
  EXPECT_EQ(store().get_int("APP_LAUNCH_COUNT", 1), 2);
  // Each restart raises the stored count by one, to 3 and then 4, and logs another StartGame,
  // while the launch and install events stay at one.
  for (int start = 2; start <= 3; ++start) {
    SCOPED_TRACE(start);
    Controller().OnRestart();
    world().run_frames(2);
    EXPECT_TRUE(Controller().IsPlaying());
    EXPECT_EQ(store().get_int("APP_LAUNCH_COUNT", 1), start + 1);
    EXPECT_EQ(Prefixed("StartGame"), start);
  }
  EXPECT_EQ(EventsContaining("Set Difficulty = "), 1);
  EXPECT_EQ(Prefixed("Installed App"), 1);
  EXPECT_EQ(Prefixed("LaunchApp"), 1);
  EXPECT_EQ(Prefixed("LaunchAppCount = "), 1);
  EXPECT_EQ(store().get_int("APP_LAUNCH_COUNT", 1), 4);

  NextProcess();
  Play(0, 0);
  // Read from the file, since the static state was reset, and no new draw is logged.
  EXPECT_EQ(GameModel::EasyMode(), easy);
  EXPECT_EQ(EventsContaining("Set Difficulty = "), 0);
  EXPECT_EQ(EventsContaining("Installed App"), 0);
  EXPECT_EQ(Prefixed("LaunchApp"), 1);
  // The stored 4 is reported by the first start of the new run and then raised to 5.
  EXPECT_EQ(CallsWith("log_event", {GameModel::EventName("LaunchAppCount = "), R"({"LaunchAppCount":"4"})"}),
            1);
  EXPECT_EQ(store().get_int("APP_LAUNCH_COUNT", 1), 5);
}

// The player's placement at a spawn point of the zone, 0.15 s after the start.
class SpawnPlacement : public MissionPlay {
 protected:
  // The spawn point the player stands 1.5 m above, or null.
  const engine::SceneObject* PointUnderPlayer() {
    const PlayerSpawnPositions* list = PlayerSpawnPositions::Instance.get();
    const engine::SceneObject* player = Controller()._player.get();
    if (list == nullptr || player == nullptr) return nullptr;
    for (const auto& point : list->Positions) {
      // Unset entries in the list are skipped. The narrow tolerance matches the player only around
      // the frame of its placement, before it moves, so callers ask after each tick.
      if (point.get() != nullptr &&
          glm::distance(point.get()->transform().position() + engine::Vec3{0.0f, 1.5f, 0.0f},
                        player->transform().position()) < 1e-4f) {
        return point.get();
      }
    }
    return nullptr;
  }
};

TEST_F(SpawnPlacement, ThePlayerStandsOneAndAHalfAboveARandomSpawnPointAfterPointOneFiveSeconds) {
  std::set<std::string> points_used;
  for (int zone = 0; zone < MissionDatabase::ZoneCount; ++zone) {
    SCOPED_TRACE(zone);
    Play(zone, 0);
    // Taken before the placement, so that the turn alone can be worked out afterwards.
    const engine::Quat start_rotation = Controller()._player.get()->transform().rotation();
    // The controller started in the last frame that LoadPlay ran.
    const float started = world().time().time_since_level_load();
    const engine::SceneObject* point = nullptr;
    // Stops at the frame in which the player is placed. The limit of 1 s ends the loop when no
    // placement comes, and the assertion after it then fails.
    while (point == nullptr && world().time().time_since_level_load() < 1.0f) {
      world().tick();
      point = PointUnderPlayer();
    }
    ASSERT_NE(point, nullptr);
    // The placement must fall within half a frame of 0.15 s, which allows only the nearest frame.
    EXPECT_NEAR(world().time().time_since_level_load() - started, 0.15f, 0.5f * kFrame);
    points_used.insert(point->path());
    // Turned about its own vertical axis by whole degrees.
    const engine::Quat turn =
        glm::inverse(start_rotation) * Controller()._player.get()->transform().rotation();
    const float degrees = glm::degrees(glm::angle(turn));
    // A turn close to zero has no meaningful axis, so the axis is checked only above half a
    // degree. Its sign may go either way, hence the absolute value.
    if (degrees > 0.5f) {
      EXPECT_NEAR(std::fabs(glm::axis(turn).y), 1.0f, 1e-3f) << degrees;
    }
    // A draw in whole degrees gives 37 or 38, for example, but not 37.4.
    EXPECT_NEAR(degrees, std::round(degrees), 1e-2f);
  }
  // Not always the first point.
  EXPECT_GT(points_used.size(), 1u);
}

TEST_F(SpawnPlacement, AnEmptyListOrNoPlayerLeavesThePlayerWhereItStandsWithoutARetry) {
  for (const bool empty_list : {true, false}) {
    SCOPED_TRACE(empty_list ? "empty list" : "no player");
    Play(0, 0);
    // The capture begins after the start and before the placement at 0.15 s, so it sees that
    // attempt.
    engine::LogCapture log;
    if (empty_list)
      PlayerSpawnPositions::Instance.get()->Positions.clear();
    else
      Controller()._player.reset();
    const engine::Vec3 at = GameModel::Player.get()->transform().position();
    // Long enough for a second attempt at 0.25 s, so a count of one shows that there was none.
    RunSeconds(0.3f);
    EXPECT_EQ(log.count(empty_list ? "is empty; the player stays" : "no player to place"), 1) << log.text();
    EXPECT_FALSE(Controller().is_invoking("PlacePlayerAtSpawnPoint"));
    // The small allowance is for the player's own movement, such as settling on the ground; a
    // placement would lift it much further.
    EXPECT_NEAR(glm::distance(GameModel::Player.get()->transform().position(), at), 0.0f, 0.05f);
  }
}

TEST_F(SpawnPlacement, WithoutAListItRetriesEveryTenthOfASecondUntilOneStarts) {
  Play(0, 0);
  // The controller started in the last frame that LoadPlay ran.
  const float started = world().time().time_since_level_load();
  engine::SceneObject& list_object = PlayerSpawnPositions::Instance.get()->object();
  list_object.set_active(false);
  // Deactivating the object does not by itself ensure that the static reference is empty, so it is
  // cleared too.
  PlayerSpawnPositions::Instance.reset();
  // Just past the first try, at 0.15 s, which found no list.
  while (world().time().time_since_level_load() - started < 0.15f + kFrame / 2.0f)
    world().tick();
  EXPECT_TRUE(Controller().is_invoking("PlacePlayerAtSpawnPoint"));
  // Past the tries at 0.25 and 0.35 s.
  RunSeconds(0.2f);
  // Still scheduled after three tries, so a failed retry sets up the next one as the first did.
  EXPECT_TRUE(Controller().is_invoking("PlacePlayerAtSpawnPoint"));
  EXPECT_EQ(PointUnderPlayer(), nullptr);
  // Enabled again, the list publishes itself, and the next try, at 0.45 s, finds it.
  list_object.set_active(true);
  int frames = 0;
  while (PointUnderPlayer() == nullptr && frames < 60) {
    world().tick();
    ++frames;
  }
  // From about 0.36 s to the try at 0.45 s is close to a tenth of a second, which is 6 frames,
  // with one more or less for where the frames fall.
  EXPECT_NEAR(frames, 6, 1);
  EXPECT_FALSE(Controller().is_invoking("PlacePlayerAtSpawnPoint"));
}

TEST_F(MissionPlay, TheLossForgetsTheSpawnPointList) {
  Play(0, 0);
  ASSERT_NE(PlayerSpawnPositions::Instance.get(), nullptr);
  Kill();
  // Cleared at the death itself, before any frame runs, so the play that follows has to wait for
  // the list of its own scene.
  EXPECT_EQ(PlayerSpawnPositions::Instance.get(), nullptr);
}

}  // namespace
}  // namespace fivezones::testing
