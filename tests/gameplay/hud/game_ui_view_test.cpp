/*
 * Drives the mission HUD through GameModel and the view's own calls, then checks bars, fills,
 * panels, texts and the speech animation. The health bar waits for the enemy-hit event, the food
 * bar and the ammo value are refreshed on a tick, and the weapon event switches the ammo bar and
 * fire button. Tests that need play state at the start set it before Place, since the view reads
 * it as it starts. The last test runs the same calls and events on a view with no references at
 * all.
 */
#include "gameplay/hud/game_ui_view.h"

#include <gtest/gtest.h>

#include <string>

#include "hud_fixture.h"
#include "model/game_model.h"
#include "platform/base/log_capture.h"
#include "platform/core/world.h"
#include "platform/ui/ui_driver.h"
#include "support/game/game_fixture.h"

namespace fivezones {
namespace {

// Sets the player's health exactly (the model only adds and subtracts).
void SetHealth(float health) {
  // Taking away the whole current health lands on exactly zero, also from below: at -0.1 the
  // damage is -0.1, which adds it back. The target is then added or subtracted from there.
  GameModel::DamagePlayer(GameModel::PlayerHealth());
  if (health > 0.0f) GameModel::HealPlayer(health);
  if (health < 0.0f) GameModel::DamagePlayer(-health);
}

class GameUIViewTest : public testing::HudFixture<GameUIView> {
 protected:
  GameUIViewTest() : HudFixture("UI/MissionHud") {}
};

TEST_F(GameUIViewTest, StartShowsHealthAndIconAndHidesAmmoBarAndFireButton) {
  // The icon has to be chosen before Place, because the HUD picks it up when it starts.
  GameModel::SelectedMissionIcon = "ObjectiveIcons/CollectGold";
  engine::LogCapture log;
  Place();
  EXPECT_FALSE(log.contains("no object set")) << log.text();
  EXPECT_EQ(Child("Game/ObjectiveIcon")->get_component<engine::UiImage>()->sprite(),
            "ObjectiveIcons/CollectGold");
  EXPECT_FLOAT_EQ(Value("Game/HealthBar"), 1.0f);
  EXPECT_TRUE(Shown("Game/HealthBar/Fill Area"));
  EXPECT_FALSE(Shown("Game/AmmoBar"));
  EXPECT_FALSE(Shown("Game/FireButton"));
}

TEST_F(GameUIViewTest, BarsFollowThePlayState) {
  Place();
  // Both fills hide below 0.01: they show at 0.01 and are gone at 0.0099, where the empty marker
  // takes over for food. The food bar itself goes only when health reaches zero, as in the last
  // row. Half a load is 175 for the machine gun and 125 for the Uzi; the sniper's 5 rounds still
  // read 0.
  const struct {
    float health, energy;
    WeaponType weapon;
    float ammo;
    bool health_fill, food_fill, food_empty_marker, food_bar;
    float ammo_bar;
  } cases[] = {
      {1.0f, 1.0f, WeaponType::None, 0.0f, true, true, false, true, 0.0f},
      {0.01f, 0.01f, WeaponType::MachineGun, 175.0f, true, true, false, true, 0.5f},
      {0.0099f, 0.0099f, WeaponType::Ak47, 600.0f, false, false, true, true, 1.0f},
      {0.5f, 0.0f, WeaponType::Sniper, 5.0f, true, false, true, true, 0.0f},
      {0.5f, 0.7f, WeaponType::Pistol1, 10.0f, true, true, false, true, 0.0f},
      {0.5f, 0.7f, WeaponType::Shotgun, -3.0f, true, true, false, true, 0.0f},
      {0.0f, 0.5f, WeaponType::Uzi, 125.0f, false, true, false, false, 0.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "health " << c.health << " energy " << c.energy);
    // The view does not bring back a food bar it has hidden, so each row turns it on itself and
    // does not depend on the row before.
    Child("Game/FoodBar")->set_active(true);
    SetHealth(c.health);
    GameModel::SetPlayerEnergy(c.energy);
    GameModel::CurrentWeapon = c.weapon;
    GameModel::WeaponAmmo = c.ammo;
    // The event moves the health bar and the tick refreshes the rest, so both are needed before
    // the checks.
    GameModel::RaisePlayerHitByEnemy();
    world().tick();
    EXPECT_NEAR(Value("Game/HealthBar"), c.health < 0.0f ? 0.0f : c.health, 1e-6f);
    EXPECT_EQ(Shown("Game/HealthBar/Fill Area"), c.health_fill);
    EXPECT_EQ(Shown("Game/FoodBar"), c.food_bar);
    // The value follows energy even in the row where zero health has hidden the bar.
    EXPECT_FLOAT_EQ(Value("Game/FoodBar"), c.energy);
    // With the bar gone, its fill and the empty marker are left unchecked.
    if (c.food_bar) {
      EXPECT_EQ(Shown("Game/FoodBar/Fill Area"), c.food_fill);
      EXPECT_EQ(Shown("Game/FoodBarEmpty"), c.food_empty_marker);
    }
    EXPECT_FLOAT_EQ(Value("Game/AmmoBar"), c.ammo_bar);
  }
}

TEST_F(GameUIViewTest, HealthBarMovesOnlyOnEnemyHits) {
  Place();
  GameModel::DamagePlayer(0.3f);  // a damage zone
  GameModel::DrainPlayerHealth(0.1f);
  world().run_frames(3);
  EXPECT_FLOAT_EQ(Value("Game/HealthBar"), 1.0f);
  // One event brings in all the health lost so far: 1.0 less 0.3 and 0.1 gives 0.6.
  GameModel::RaisePlayerHitByEnemy();
  EXPECT_NEAR(Value("Game/HealthBar"), 0.6f, 1e-6f);
  GameModel::HealPlayer(0.2f);
  world().tick();
  EXPECT_NEAR(Value("Game/HealthBar"), 0.6f, 1e-6f);
}

TEST_F(GameUIViewTest, EnergyBarStaysGoneOnceThePlayerDied) {
  Place();
  SetHealth(-0.1f);
  world().tick();
  EXPECT_FALSE(Shown("Game/FoodBar"));
  // Full health again does not undo the hiding; the tick after it must leave the bar gone.
  SetHealth(1.0f);
  world().tick();
  EXPECT_FALSE(Shown("Game/FoodBar"));
}

TEST_F(GameUIViewTest, WeaponChangesSwitchAmmoBarAndFireButton) {
  Place();
  // Here too only the pistols hide the ammo bar. The sniper shows it although its value reads 0,
  // and no weapon shows it without a fire button.
  const struct {
    WeaponType weapon;
    bool ammo_bar, fire_button;
  } cases[] = {
      {WeaponType::MachineGun, true, true}, {WeaponType::Pistol1, false, true},
      {WeaponType::Sniper, true, true},     {WeaponType::Pistol2, false, true},
      {WeaponType::Uzi, true, true},        {WeaponType::None, true, false},
  };
  for (const auto& c : cases) {
    GameModel::EquipWeapon(c.weapon);
    EXPECT_EQ(Shown("Game/AmmoBar"), c.ammo_bar) << static_cast<int>(c.weapon);
    EXPECT_EQ(Shown("Game/FireButton"), c.fire_button) << static_cast<int>(c.weapon);
  }
  // Running out of ammo falls back to a pistol without the event: the bar goes, the button stays.
  GameModel::EquipWeapon(WeaponType::Ak47);
  hud->SetAmmoBarEnabled(false);
  GameModel::CurrentWeapon = WeaponType::Pistol1;
  world().tick();
  EXPECT_FALSE(Shown("Game/AmmoBar"));
  EXPECT_TRUE(Shown("Game/FireButton"));
}

TEST_F(GameUIViewTest, FireButtonShowsAtStartWhenAWeaponIsHeld) {
  // Writing the field raises no weapon event, so the button can only come from what the view reads
  // at its start. The ammo bar waits for the event and stays hidden.
  GameModel::CurrentWeapon = WeaponType::Uzi;
  Place();
  EXPECT_TRUE(Shown("Game/FireButton"));
  EXPECT_FALSE(Shown("Game/AmmoBar"));
}

TEST_F(GameUIViewTest, SubscriptionsFollowTheEnabledState) {
  Place();
  EXPECT_EQ(GameModel::PlayerHitByEnemy.Count(hud, "RefreshHealthBar"), 1u);
  EXPECT_EQ(GameModel::WeaponChanged.Count(hud, "OnCollectWeapon"), 1u);
  // Two separate handlers listen to the same weapon event, one for the ammo bar and one for the
  // fire button, so each is counted by its own name.
  EXPECT_EQ(GameModel::WeaponChanged.Count(hud, "SetFireButtonForWeapon"), 1u);
  hud->set_enabled(false);
  EXPECT_EQ(GameModel::PlayerHitByEnemy.Count(hud, "RefreshHealthBar"), 0u);
  EXPECT_EQ(GameModel::WeaponChanged.Count(), 0u);
  // A weapon taken while the view is disabled goes unnoticed, and the fire button stays hidden.
  GameModel::EquipWeapon(WeaponType::Ak47);
  EXPECT_FALSE(Shown("Game/FireButton"));
  hud->set_enabled(true);
  EXPECT_EQ(GameModel::WeaponChanged.Count(hud, "OnCollectWeapon"), 1u);
  EXPECT_EQ(GameModel::PlayerHitByEnemy.Count(hud, "RefreshHealthBar"), 1u);
}

TEST_F(GameUIViewTest, PanelOperationsShowOnePanel) {
  Place();
  const struct {
    const char* method;
    const char* shown;  // the one panel left shown; "*" for all of them
    bool banner;
  } cases[] = {
      {"DisableUI", "", true},
      {"SetGameUI", "Game", true},
      {"SetUIPause", "Pause", false},
      {"SetUIMissionComplete", "MissionComplete", true},
      {"SetGameOverUI", "GameOver", false},
      {"SetUILoading", "*", true},
  };
  // Each call is made by its method name, as a UI message would make it. Loading hides nothing,
  // which is why its row expects all the panels; the banner goes for pause and game over but stays
  // for mission complete.
  for (const auto& c : cases) {
    ExpectPanelSwitch({"Game", "Pause", "GameOver", "MissionComplete", "Loading"}, c.method, c.shown,
                      c.banner);
  }
  // A name the view does not know is refused with false.
  EXPECT_FALSE(hud->on_ui_message("NoSuchMethod", ""));
}

TEST_F(GameUIViewTest, LoadingGoesOverTheMissionCompletePanel) {
  Place();
  hud->SetUIMissionComplete();
  // Loading is added on top of what is already visible: mission complete stays, and the game panel
  // it had hidden does not return.
  hud->SetUILoading();
  EXPECT_TRUE(Shown("MissionComplete"));
  EXPECT_TRUE(Shown("Loading"));
  EXPECT_FALSE(Shown("Game"));
}

TEST_F(GameUIViewTest, TextsTimeVersionAndSpeech) {
  Place();
  GameModel::TimeSurvived = 37.26f;
  hud->UpdateTimeSurvived();
  EXPECT_EQ(Child("Game/TimeSurvived")->get_component<engine::UiLabel>()->text(), "Survived\n37.3");
  ASSERT_TRUE(engine::ui::press(world(), "Version"));
  EXPECT_EQ(Child("Game/Version/Text")->get_component<engine::UiLabel>()->text(), GameModel::VersionText());
  engine::SceneObject* speech = Child("Game/FriendlySpeech");
  // The speech image starts disabled; the call enables it and puts its animation at the very
  // beginning, which shows at once without a tick.
  EXPECT_FALSE(speech->get_component<engine::UiImage>()->enabled());
  hud->SetFriendlySpeech();
  EXPECT_TRUE(speech->get_component<engine::UiImage>()->enabled());
  EXPECT_EQ(speech->get_component<engine::Animator>()->current_state(0), "SpeechFriendly");
  EXPECT_FLOAT_EQ(speech->get_component<engine::Animator>()->current_normalized_time(0), 0.0f);
}

TEST_F(GameUIViewTest, MissingReferencesAreReportedAndSkipped) {
  engine::LogCapture log;
  ASSERT_TRUE(world().load_objects(
      R"({"objects": [{"name": "Bare", "components": [{"type": "GameUIView"}]}]})", "bare hud"));
  GameUIView* bare = world().find_first<GameUIView>();
  ASSERT_NE(bare, nullptr);
  world().tick();
  EXPECT_TRUE(
      log.contains("content error in bare hud: object 'Bare': GameUIView._healthBar: required reference is "
                   "not set"))
      << log.text();
  EXPECT_TRUE(log.contains("GameUIView._uiLoading: required reference is not set")) << log.text();
  // Unlike the health bar and loading panel, the banner may be left out without a report.
  EXPECT_FALSE(log.contains("_bannerPrivacy")) << log.text();
  // From here on nothing is compared: the test passes if the panel, speech and version calls, both
  // events and the tick all get through with every reference unset.
  bare->SetUIPause();
  bare->SetFriendlySpeech();
  bare->OnButtonVersion();
  GameModel::EquipWeapon(WeaponType::Ak47);
  GameModel::RaisePlayerHitByEnemy();
  world().tick();
}

}  // namespace
}  // namespace fivezones
