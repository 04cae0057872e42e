/*
 * Drives the levels HUD through GameModel's fields and events and through the view's own panel
 * calls, then reads back bar values, visible children and label text. Three paths are kept apart:
 * the enemy-hit event moves the health bar, a tick updates the ammo bar's value, and the weapon
 * event shows or hides the ammo bar and fire button. Most tests place the shipped HUD first; the
 * last loads a nearly empty view to see how unset references are handled.
 */
#include "gameplay/hud/game_ui_view_levels.h"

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

class GameUIViewLevelsTest : public testing::HudFixture<GameUIViewLevels> {
 protected:
  GameUIViewLevelsTest() : HudFixture("UI/LevelsHud") {}
};

TEST_F(GameUIViewLevelsTest, BarsFollowThePlayStateAndTheHealthFillNeverHides) {
  engine::LogCapture log;
  Place();
  EXPECT_FALSE(log.contains("no object set")) << log.text();
  EXPECT_FALSE(Shown("Game/AmmoBar"));
  EXPECT_FALSE(Shown("Game/FireButton"));
  // The ammo bar shows a share of the weapon's full load: 175 on the machine gun gives 0.5, so 350
  // fill it. Too much ammo stops at 1 and negative ammo at 0, while no weapon, a pistol or the
  // sniper gives 0 even with ammo left.
  const struct {
    float health;
    WeaponType weapon;
    float ammo;
    float ammo_bar;
  } cases[] = {
      {1.0f, WeaponType::None, 5.0f, 0.0f},     {0.005f, WeaponType::MachineGun, 175.0f, 0.5f},
      {0.0f, WeaponType::Pistol2, 10.0f, 0.0f}, {0.3f, WeaponType::Sniper, 1.0f, 0.0f},
      {0.3f, WeaponType::Ak47, 900.0f, 1.0f},   {0.3f, WeaponType::Shotgun, -1.0f, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "health " << c.health);
    // The difference takes health from the last row's value to this one's; going from 0.0 to 0.3
    // it is -0.3, which raises health.
    GameModel::DamagePlayer(GameModel::PlayerHealth() - c.health);
    GameModel::CurrentWeapon = c.weapon;
    GameModel::WeaponAmmo = c.ammo;
    GameModel::RaisePlayerHitByEnemy();
    world().tick();
    EXPECT_NEAR(Value("Game/HealthBar"), c.health, 1e-6f);
    // The fill stays even at zero health, unlike the mission HUD's, which hides below 0.01.
    EXPECT_TRUE(Shown("Game/HealthBar/Fill Area"));
    EXPECT_FLOAT_EQ(Value("Game/AmmoBar"), c.ammo_bar);
  }
}

TEST_F(GameUIViewLevelsTest, HealthBarMovesOnlyOnEnemyHits) {
  Place();
  GameModel::DamagePlayer(0.4f);
  world().run_frames(2);
  EXPECT_FLOAT_EQ(Value("Game/HealthBar"), 1.0f);
  // The bar catches up inside the event, before another tick: 1.0 less 0.4 gives 0.6.
  GameModel::RaisePlayerHitByEnemy();
  EXPECT_NEAR(Value("Game/HealthBar"), 0.6f, 1e-6f);
  GameModel::HealPlayer(1.0f);
  world().tick();
  EXPECT_NEAR(Value("Game/HealthBar"), 0.6f, 1e-6f);
}

TEST_F(GameUIViewLevelsTest, WeaponChangesSwitchAmmoBarAndFireButton) {
  Place();
  // Only the pistols hide the ammo bar. The last row follows a pistol, so the event for no weapon
  // must switch the bar back on while it hides the fire button.
  const struct {
    WeaponType weapon;
    bool ammo_bar, fire_button;
  } cases[] = {
      {WeaponType::Shotgun, true, true},  {WeaponType::Pistol2, false, true}, {WeaponType::M16, true, true},
      {WeaponType::Pistol1, false, true}, {WeaponType::None, true, false},
  };
  for (const auto& c : cases) {
    GameModel::EquipWeapon(c.weapon);
    EXPECT_EQ(Shown("Game/AmmoBar"), c.ammo_bar) << static_cast<int>(c.weapon);
    EXPECT_EQ(Shown("Game/FireButton"), c.fire_button) << static_cast<int>(c.weapon);
  }
  hud->set_enabled(false);
  EXPECT_EQ(GameModel::WeaponChanged.Count(), 0u);
  EXPECT_EQ(GameModel::PlayerHitByEnemy.Count(), 0u);
  // Enabling again must subscribe once; a second subscription would run the handler twice for each
  // weapon change.
  hud->set_enabled(true);
  EXPECT_EQ(GameModel::WeaponChanged.Count(hud, "SetFireButtonForWeapon"), 1u);
}

TEST_F(GameUIViewLevelsTest, PanelOperationsShowOnePanelAndHideTheBanner) {
  Place();
  // An empty `shown` means that no panel is left, and `banner` tells whether the banner survives
  // the call.
  const struct {
    const char* method;
    const char* shown;
    bool banner;
  } cases[] = {
      {"HideAllPanels", "", true},
      {"SetGameUI", "Game", true},
      {"SetUIPause", "Pause", false},
      {"SetGameWinUI", "GameWin", false},
      {"SetGameCompleteUI", "GameComplete", false},
      {"SetGameOverUI", "GameOver", false},
  };
  for (const auto& c : cases) {
    ExpectPanelSwitch({"Game", "GameOver", "GameWin", "GameComplete", "Pause"}, c.method, c.shown, c.banner);
  }
}

TEST_F(GameUIViewLevelsTest, ResumingAfterPauseLeavesTheBannerHidden) {
  Place();
  hud->SetUIPause();
  // The game panel call leaves the banner as it finds it, so the one hidden by the pause does not
  // come back.
  hud->SetGameUI();
  EXPECT_TRUE(Shown("Game"));
  EXPECT_FALSE(Shown("Pause"));
  EXPECT_FALSE(Shown("BannerPrivacy"));
}

TEST_F(GameUIViewLevelsTest, TutorialControlDoesNothingAndTimeTextFormats) {
  Place();
  ASSERT_TRUE(engine::ui::press(world(), "TutorialMove"));
  EXPECT_TRUE(Shown("Game"));
  GameModel::TimeSurvived = 0.45f;
  hud->UpdateTimeSurvived();
  EXPECT_EQ(Child("Game/TimeSurvived")->get_component<engine::UiLabel>()->text(), "Survived\n0.5");
}

TEST_F(GameUIViewLevelsTest, AbsentBannerIsSkipped) {
  engine::LogCapture log;
  ASSERT_TRUE(world().load_objects(R"({"objects": [{"name": "Hud", "components": [
      {"type": "GameUIViewLevels", "_uiGamePause": "./Pause"}], "children": [{"name": "Pause", "active": false}]}]})",
                                   "levels hud"));
  auto* bare = world().find_first<GameUIViewLevels>();
  ASSERT_NE(bare, nullptr);
  world().tick();
  EXPECT_TRUE(
      log.contains("content error in levels hud: object 'Hud': GameUIViewLevels._healthBar: required "
                   "reference is not set"))
      << log.text();
  EXPECT_FALSE(log.contains("_uiGamePause")) << log.text();
  // The banner is an optional reference: its absence is not reported, and the pause call below,
  // which would hide it, has to skip it.
  EXPECT_FALSE(log.contains("_bannerPrivacy")) << log.text();
  bare->SetUIPause();
  EXPECT_TRUE(world().find_object("Hud")->find_child("Pause")->active_self());
}

}  // namespace
}  // namespace fivezones
