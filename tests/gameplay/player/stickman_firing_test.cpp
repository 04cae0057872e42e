/*
 * Arms the player, holds or presses fire over booked frames and checks the rhythm of the shots,
 * the damage, the use of ammo and energy, and the fall back to the pistol when a weapon runs dry.
 * A shot tick is seen from outside as a change of LastShotTime(), so the tests compare that value
 * from frame to frame. Arming comes after the spawn and before the frame in which the press is
 * read. Two kinds of weapon behave differently: pistol and shotgun presses end on their own after
 * a fifth of a second, while machine guns and rifles fire for as long as the button is held.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gameplay/enemies/enemy_base.h"
#include "gameplay/hud/game_ui_view.h"
#include "gameplay/player/player_test_support.h"
#include "gameplay/player/stickman_controller.h"
#include "gameplay/weapons/stickman_weapons_view.h"
#include "gameplay/weapons/weapon_firing.h"
#include "model/game_model.h"
#include "model/weapon_tables.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene_object.h"
#include "platform/physics/box_collider.h"

namespace fivezones::testing {
namespace {

class PlayerFiringTest : public PlayerTest {
 protected:
  // Equipping and selecting are separate steps, and the tests need both: after this call an Ak47,
  // for example, is in hand with its full 300 rounds.
  void Arm(WeaponType weapon) {
    GameModel::EquipWeapon(weapon);
    GameModel::CurrentWeapon = weapon;
  }
  // Reads the model's own switch, not whether its parents are active. The weapon name has to match
  // a child in the content, since the result of the search is used without a check.
  bool ModelShown(const std::string& weapon) const {
    return player->object().find_child("Stickman/Weapons/" + weapon + "/Model")->active_self();
  }
};

TEST_F(PlayerFiringTest, ShootAnimationNameFollowsTheWeaponsKind) {
  SpawnPlayer();
  struct Case {
    WeaponType weapon;
    const char* name;
  };
  for (const Case c : {Case{WeaponType::None, "ShootNone"}, Case{WeaponType::Pistol1, "ShootPistol"},
                       Case{WeaponType::Pistol2, "ShootPistol"}, Case{WeaponType::Shotgun, "ShootRifle"},
                       Case{WeaponType::Sniper, "ShootRifle"}, Case{WeaponType::Uzi, "ShootMachineGun"},
                       Case{WeaponType::M16, "ShootMachineGun"}}) {
    // No tick is needed: the name is worked out from the current weapon at the time of the call.
    GameModel::CurrentWeapon = c.weapon;
    EXPECT_EQ(player->ShootAnimationName(), c.name);
  }
}

TEST_F(PlayerFiringTest, WithoutAWeaponFirePressChangesNothing) {
  SpawnPlayer();
  input.hold_button("Fire1", Next(), Next() + 30);
  world().run_frames(30);
  EXPECT_FALSE(player->IsShooting());
  EXPECT_EQ(player->LastShotTime(), 0.0f);
  EXPECT_EQ(Playing(Top()), "Idle");
  EXPECT_EQ(GameModel::PlayerEnergy(), 1.0f);
}

TEST_F(PlayerFiringTest, FireKeysAndButtonStartAndStopMachineGunFire) {
  for (const char* key : {"LeftShift", "Z", ""}) {
    SCOPED_TRACE(key);
    SpawnPlayer();
    Arm(WeaponType::M16);
    // The range includes both ends, so fire is down for 30 frames: the single tick and the 29
    // after it. The tick that follows is the first one without fire, and firing has to stop in
    // that very frame.
    const std::int64_t first = Next();
    std::string(key).empty() ? input.hold_button("Fire1", first, first + 29)
                             : input.hold_key(key, first, first + 29);
    world().tick();
    EXPECT_TRUE(player->IsShooting());
    EXPECT_EQ(Playing(Top()), "ShootMachineGun");
    EXPECT_TRUE(player->object().find_child("Stickman/Weapons/M16/Model/Flash")->active_self());
    world().run_frames(29);
    EXPECT_TRUE(player->IsShooting());
    world().tick();
    EXPECT_FALSE(player->IsShooting());
    EXPECT_FALSE(player->object().find_child("Stickman/Weapons/M16/Model/Flash")->active_self());
    input.clear();
    world().destroy(&player->object());
    world().tick();
  }
}

TEST_F(PlayerFiringTest, TicksComeOnlyMoreThanThreeHundredthsApart) {
  struct Case {
    float frame_time;
    int frames;
    int ticks;
  };
  // The gap must exceed 0.03 s. Frames of 0.02 s reach 0.04 at the second one, so 20 frames give
  // 10 ticks; 0.035 s is enough every time, giving 20; at 1/60 s two frames make 0.033, so 30
  // frames give 15.
  for (const Case c : {Case{0.02f, 20, 10}, Case{0.035f, 20, 20}, Case{1.0f / 60.0f, 30, 15}}) {
    SCOPED_TRACE(c.frame_time);
    SpawnPlayer();
    Arm(WeaponType::MachineGun);
    input.hold_button("Fire1", Next(), Next() + c.frames + 5);
    // The first tick comes at the press (level time is well past 0.03 s by now).
    world().tick(c.frame_time);
    ASSERT_TRUE(player->IsShooting());
    float last = player->LastShotTime();
    EXPECT_NEAR(last, world().time().time_since_level_load(), 1e-4f);
    int ticks = 0;
    for (int i = 0; i < c.frames; ++i) {
      world().tick(c.frame_time);
      if (player->LastShotTime() != last) {
        ++ticks;
        EXPECT_GT(player->LastShotTime() - last, 0.03f);
        last = player->LastShotTime();
      }
    }
    EXPECT_EQ(ticks, c.ticks);
    input.clear();
    world().destroy(&player->object());
    world().tick();
  }
}

TEST_F(PlayerFiringTest, ATickExactlyThreeHundredthsAfterTheLastWaitsForTheNextFrame) {
  SpawnPlayer();
  Arm(WeaponType::MachineGun);
  input.hold_button("Fire1", Next(), Next() + 10);
  world().tick();
  ASSERT_TRUE(player->IsShooting());
  const float last = player->LastShotTime();
  ASSERT_EQ(last, world().time().time_since_level_load());
  // The level time (as the game reads it, in float) at which now - 0.03 equals the last tick.
  float due = last + 0.03f;
  // In float, adding 0.03 and taking it away again may miss `last` by a rounding step. The two
  // loops move `due` by single float steps, first down and then up, until the subtraction gives
  // `last` exactly.
  while (due - 0.03f > last)
    due = std::nextafter(due, 0.0f);
  while (due - 0.03f < last)
    due = std::nextafter(due, 1.0f);
  ASSERT_EQ(due - 0.03f, last);
  // Every frame time so far is a float and the clock a double, so this step lands on `due` exactly.
  const double clock = world().time().time();
  const auto step = static_cast<float>(static_cast<double>(due) - clock);
  world().tick(step);
  ASSERT_EQ(world().time().time_since_level_load(), due) << "the step did not land exactly";
  ASSERT_EQ(world().time().time_since_level_load() - 0.03f, last);
  EXPECT_EQ(player->LastShotTime(), last);
  // Adds about 0.001 s, which lifts the gap just above 0.03 s. Together with the unchanged time
  // before it, this shows that the comparison is strict.
  world().tick(1.0f / 1024.0f);
  EXPECT_EQ(player->LastShotTime(), world().time().time_since_level_load());
  EXPECT_GT(player->LastShotTime(), last);
}

// An enemy that only keeps score of its health.
class TargetEnemy : public EnemyBase {
 public:
  void SetHealth(float health) { _health = health; }
};

// Ticks come at most every 0.03 s, so at 60 frames a second only every other frame ticks: each tick
// deals the fire of the time since the last one, and a held second deals the weapon's damage of a
// second at any frame rate.
TEST_F(PlayerFiringTest, ASecondOfFireHitsTheAimedEnemyForTheWeaponsDamageOfASecondAtAnyFrameRate) {
  struct Case {
    float frame_time;
    int frames;
  };
  // The frame counts make up about a second each: 60 / 60 = 1, 29 * 0.035 = 1.015 and 50 * 0.02 =
  // 1. The rates cover a tick in every frame and one in every other frame.
  for (const Case c : {Case{1.0f / 60.0f, 60}, Case{0.035f, 29}, Case{0.02f, 50}}) {
    SCOPED_TRACE(c.frame_time);
    SpawnPlayer();
    engine::SceneObject& target = world().create_object("Target");
    target.set_tag("Enemy");
    // Straight ahead of the player, who faces +Z. With its height of 2 the box reaches from the
    // ground to y = 2, so level fire meets it.
    target.transform().set_position({0.0f, 1.0f, 10.0f});
    target.add_component<engine::BoxCollider>()->set_size({1.0f, 2.0f, 1.0f});
    TargetEnemy* enemy = target.add_component<TargetEnemy>();
    enemy->SetHealth(100.0f);
    world().tick();
    Arm(WeaponType::MachineGun);
    input.hold_button("Fire1", Next(), Next() + c.frames - 1);
    float last = player->LastShotTime();
    int ticks = 0;
    for (int i = 0; i < c.frames; ++i) {
      world().tick(c.frame_time);
      if (player->LastShotTime() != last) ++ticks;
      last = player->LastShotTime();
    }
    // Frames longer than the spacing tick each time, giving 29; the shorter ones need two frames
    // per tick, giving 30 and 25.
    EXPECT_EQ(ticks, c.frame_time > 0.03f ? c.frames : c.frames / 2);
    // The first tick, after a pause, covers at most one spacing and a frame.
    const float per_second = WeaponTables::DamageByWeapon().at(WeaponType::MachineGun);
    const float held = c.frame_time * static_cast<float>(c.frames);
    // The tolerance is the damage of one spacing plus one frame, since the first tick may cover
    // more time than was held and the last frames may not have been dealt yet. At 60 frames a
    // second that is about 0.047 s worth of damage.
    EXPECT_NEAR(100.0f - enemy->Health(), per_second * held, per_second * (0.03f + c.frame_time));
    input.clear();
    world().destroy(&target);
    world().destroy(&player->object());
    world().tick();
  }
}

TEST_F(PlayerFiringTest, PistolHeldFiresForAFifthOfASecondAndUsesNothing) {
  SpawnPlayer();
  Arm(WeaponType::Pistol1);
  // A recognisable amount to compare with at the end; a pistol must leave it alone.
  GameModel::WeaponAmmo = 7.0f;
  input.hold_button("Fire1", Next(), Next() + 120);
  world().tick();
  EXPECT_TRUE(player->IsShooting());
  EXPECT_EQ(Playing(Top()), "ShootPistol");
  RunSeconds(0.15f);
  EXPECT_TRUE(player->IsShooting());
  // Brings the time since the press to 0.25 s, past the stop at 0.2 s; the check before it was at
  // 0.15 s.
  RunSeconds(0.1f);
  EXPECT_FALSE(player->IsShooting());
  const float last_tick = player->LastShotTime();
  EXPECT_GT(last_tick, 0.0f);
  // Up to two seconds in total, with the button down throughout. A held pistol must not start a
  // second shot by itself.
  RunSeconds(1.75f);
  EXPECT_FALSE(player->IsShooting());
  EXPECT_EQ(player->LastShotTime(), last_tick);
  EXPECT_EQ(GameModel::WeaponAmmo, 7.0f);
  EXPECT_EQ(GameModel::PlayerEnergy(), 1.0f);
  EXPECT_EQ(GameModel::CurrentWeapon, WeaponType::Pistol1);
}

TEST_F(PlayerFiringTest, AnEarlierPressStopCutsALaterPressShort) {
  SpawnPlayer();
  Arm(WeaponType::Shotgun);
  const std::int64_t first = Next();
  input.hold_button("Fire1", first, first + 1);
  input.hold_button("Fire1", first + 9, first + 40);  // 0.15 s later, held on
  world().run_frames(10);
  EXPECT_TRUE(player->IsShooting());
  world().run_frames(4);  // 0.23 s after the first press, 0.08 s after the second
  // The stop booked by the first press falls due at 0.2 s and ends the second shot too. Counted
  // from its own press at 0.15 s, that shot would have lasted until 0.35 s, so it would still be
  // firing here.
  EXPECT_FALSE(player->IsShooting());
  world().run_frames(20);
  EXPECT_FALSE(player->IsShooting());
}

TEST_F(PlayerFiringTest, ShotgunPressesUseAmmoAndRunDryInTheFourth) {
  SpawnPlayer();
  Arm(WeaponType::Shotgun);
  for (int press = 1; press <= 4; ++press) {
    SCOPED_TRACE(press);
    EXPECT_EQ(GameModel::CurrentWeapon, WeaponType::Shotgun);
    // Held past the shot's own stop.
    input.hold_button("Fire1", Next(), Next() + 20);
    RunSeconds(0.5f);
    if (press < 4) {
      // A shot of 0.2 s uses 12 rounds, so 28, 16 and 4 are left after three presses, give or take
      // the round of a single frame. The fourth needs more than the 4 left and runs dry.
      EXPECT_NEAR(GameModel::WeaponAmmo, 40.0f - 12.0f * static_cast<float>(press), 1.01f);
    }
  }
  EXPECT_EQ(GameModel::CurrentWeapon, WeaponType::Pistol1);
}

TEST_F(PlayerFiringTest, RifleRunsDryAfterFiveSecondsAndFiringGoesOnWithThePistol) {
  SpawnPlayer();
  engine::SceneObject& hud = Place("UI/MissionHud", {0.0f, 0.0f, 0.0f});
  GameUIView* view = hud.get_component<GameUIView>();
  ASSERT_NE(view, nullptr);
  player->_gameView = view;
  world().tick();
  Arm(WeaponType::Ak47);
  ASSERT_EQ(GameModel::WeaponAmmo, 300.0f);
  // Switched on by hand and checked, so that finding it off later can be put down to the weapon
  // change.
  view->SetAmmoBarEnabled(true);
  engine::SceneObject* ammo_bar = hud.find_child("Game/AmmoBar");
  ASSERT_TRUE(ammo_bar->active_self());
  // Six seconds of fire outlast the 5.6 s the test runs, so the change of weapon happens with the
  // button held.
  input.hold_button("Fire1", Next(), Next() + 6 * 60);

  RunSeconds(4.9f);
  EXPECT_EQ(GameModel::CurrentWeapon, WeaponType::Ak47);
  // 300 rounds at 60 a second last 5 s; after 4.9 s 294 are used and 6 are left. Energy falls by
  // 0.002 a second over the same time.
  EXPECT_NEAR(GameModel::WeaponAmmo, 6.0f, 0.1f);
  EXPECT_NEAR(GameModel::PlayerEnergy(), 1.0f - 0.002f * 4.9f, 1e-4f);
  EXPECT_TRUE(ModelShown("Ak47"));
  EXPECT_TRUE(ammo_bar->active_self());

  RunSeconds(0.2f);
  EXPECT_EQ(GameModel::CurrentWeapon, WeaponType::Pistol1);
  EXPECT_TRUE(player->IsShooting());
  EXPECT_TRUE(ModelShown("Pistol1"));
  EXPECT_FALSE(ModelShown("Ak47"));
  EXPECT_FALSE(ammo_bar->active_self());
  const float energy = GameModel::PlayerEnergy();
  const float ammo = GameModel::WeaponAmmo;
  const float tick = player->LastShotTime();
  RunSeconds(0.5f);
  // About 0.6 s after the change the pistol is still firing, three times as long as a pistol press
  // lasts. Fire carried over from a rifle goes on with the button.
  EXPECT_TRUE(player->IsShooting());
  EXPECT_GT(player->LastShotTime(), tick);
  EXPECT_EQ(GameModel::PlayerEnergy(), energy);  // the pistol uses none
  EXPECT_EQ(GameModel::WeaponAmmo, ammo);
}

TEST_F(PlayerFiringTest, RifleRunDryWithFireHeldLeavesNeitherItsFlashNorItsGunfireBesideThePistol) {
  SpawnPlayer();
  Arm(WeaponType::M16);
  // The M16's effects as the weapon view knows them, wherever the content puts them.
  const WeaponFiring* m16 = nullptr;
  // Looks the effects up by weapon type, not by a path in the scene, and skips empty entries.
  for (const auto& ref : player->_weaponsView.get()->_weaponsFiringEffects) {
    if (ref.get() != nullptr && ref.get()->WeaponType == WeaponType::M16) m16 = ref.get();
  }
  ASSERT_NE(m16, nullptr);
  const engine::SceneObject* flash = m16->_firingEffect.get();
  const engine::AudioSource* gunfire = m16->object().get_component<engine::AudioSource>();
  ASSERT_NE(flash, nullptr);
  ASSERT_NE(gunfire, nullptr);
  input.hold_button("Fire1", Next(), Next() + 10 * 60);

  RunSeconds(1.0f);
  ASSERT_EQ(GameModel::CurrentWeapon, WeaponType::M16);
  // The flash and the gunfire have to be on while the M16 fires; without this, finding them off
  // later would say nothing.
  EXPECT_TRUE(flash->active_in_hierarchy());
  EXPECT_GT(gunfire->effective_volume(), 0.0f);
  EXPECT_TRUE(gunfire->is_playing());

  RunSeconds(6.0f);  // 400 rounds at 60 a second: dry after 6.7 s, fire still held
  ASSERT_EQ(GameModel::CurrentWeapon, WeaponType::Pistol1);
  ASSERT_TRUE(player->IsShooting());
  EXPECT_TRUE(ModelShown("Pistol1"));
  EXPECT_FALSE(player->object().find_child("Stickman/Weapons/M16/Model")->active_in_hierarchy());
  // Asks about the whole hierarchy, so it makes no difference whether the flash was switched off
  // itself or went with its model.
  EXPECT_FALSE(flash->active_in_hierarchy());
  // Stopped or silent both pass: what counts is that the M16 can no longer be heard beside the
  // pistol.
  EXPECT_FALSE(gunfire->is_playing() && gunfire->effective_volume() > 0.0f);
}

}  // namespace
}  // namespace fivezones::testing
