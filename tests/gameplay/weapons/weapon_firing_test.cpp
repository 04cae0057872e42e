/*
 * Checks the firing effects that sit on each weapon model: a looping gunfire sound, a flash and
 * thrown shells. Held shows a weapon through the stickman's view and lets a frame pass, after
 * which a test switches firing on and off and follows volume, playback and flags frame by frame.
 * The sound is silenced by fading its volume while the loop runs on, whereas hiding the model
 * stops playback outright.
 */
#include "gameplay/weapons/weapon_firing.h"

#include <gtest/gtest.h>

#include "gameplay/weapons/stickman_weapons_view.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/base/enum_names.h"
#include "platform/core/world.h"
#include "support/game/game_fixture.h"

namespace fivezones {
namespace {

// The weapons of the game's shared stickman.
class WeaponFiringTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    stickman = world().instantiate("Game/Stickman", {0, 0, 0}, engine::quat_identity);
    ASSERT_NE(stickman, nullptr);
    world().tick();
  }
  // The effects sit on the weapon's model, which shows only while the stickman holds that weapon.
  engine::SceneObject* Model(const char* weapon) {
    // The path also finds models that are hidden, which lets a test inspect a weapon the stickman
    // doesn't hold.
    return stickman->find_child(std::string("Weapons/") + weapon + "/Model");
  }
  WeaponFiring* Firing(const char* weapon) { return Model(weapon)->get_component<WeaponFiring>(); }
  engine::AudioSource* Gunfire(const char* weapon) {
    return Model(weapon)->get_component<engine::AudioSource>();
  }
  // Holds the weapon, so its model shows, and lets a frame pass.
  WeaponFiring* Held(WeaponType weapon) {
    stickman->get_component<StickmanWeaponsView>()->SetWeapon(weapon);
    world().tick();
    // The enum value's name doubles as the object's name, so WeaponType::Uzi leads to
    // "Weapons/Uzi/Model".
    return Firing(std::string(engine::enum_name(weapon)).c_str());
  }

  engine::SceneObject* stickman = nullptr;
};

TEST_F(WeaponFiringTest, StartsSilentWithEffectsOff) {
  engine::AudioSource* audio = Gunfire("Ak47");
  ASSERT_NE(audio, nullptr);
  EXPECT_FALSE(audio->is_playing());
  EXPECT_FALSE(stickman->find_child("Weapons/Ak47/Model/Flash")->active_self());
  EXPECT_EQ(Firing("Ak47")->WeaponType, WeaponType::Ak47);
}

TEST_F(WeaponFiringTest, GunfireFadesToSilenceIn125MsAndKeepsLooping) {
  WeaponFiring* firing = Held(WeaponType::M16);
  engine::AudioSource* audio = Gunfire("M16");
  firing->SetFiringEnabled(true);
  EXPECT_TRUE(audio->is_playing());
  EXPECT_FLOAT_EQ(audio->volume(), 0.25f);
  world().run_frames(10);
  firing->SetFiringEnabled(false);
  EXPECT_FLOAT_EQ(audio->volume(), 0.25f);  // the fade runs in the frames after
  // At 60 frames per second, seven frames fall just short of the 0.125 s fade and the eighth
  // passes it, which pins the duration to within one frame.
  world().run_frames(7);                    // 0.117 s
  EXPECT_GT(audio->volume(), 0.0f);
  world().tick();  // 0.133 s
  EXPECT_FLOAT_EQ(audio->volume(), 0.0f);
  // Silence comes from the volume alone. The source keeps playing, so the next burst can carry on
  // in the loop without a new start.
  EXPECT_TRUE(audio->is_playing());
  world().run_frames(30);
  EXPECT_FLOAT_EQ(audio->volume(), 0.0f);
  EXPECT_TRUE(audio->is_playing());
}

TEST_F(WeaponFiringTest, FiringAgainRestoresTheVolumeWithoutRestartingTheLoop) {
  WeaponFiring* firing = Held(WeaponType::Uzi);
  engine::AudioSource* audio = Gunfire("Uzi");
  engine::Audio& mixer = *world().system<engine::Audio>();
  firing->SetFiringEnabled(true);
  world().run_frames(20);
  firing->SetFiringEnabled(false);
  world().run_frames(4);  // still fading
  // No frame runs between this reading and the one after firing resumes, so equal times prove that
  // the loop was not rewound.
  const float loop_time = audio->time();
  ASSERT_GT(loop_time, 0.0f);
  firing->SetFiringEnabled(true);
  EXPECT_FLOAT_EQ(audio->volume(), 0.25f);
  EXPECT_FLOAT_EQ(audio->time(), loop_time);
  world().tick();
  // Had the fade still been running, this frame would have lowered the volume again.
  EXPECT_FLOAT_EQ(audio->volume(), 0.25f);  // the fade is over
  // Two bursts, one start: the second only raised the volume of the loop already playing.
  EXPECT_EQ(mixer.play_count("GunfireLoop"), 1);
}

TEST_F(WeaponFiringTest, WeaponWithoutGunfireWorksWithShellsAndFlash) {
  WeaponFiring* firing = Held(WeaponType::Pistol1);
  // This weapon has no audio source on its model, so switching firing must cope with a null one
  // and still drive the other effects.
  ASSERT_EQ(Gunfire("Pistol1"), nullptr);
  const engine::ParticleSystem* shells = firing->_shells.get();
  ASSERT_NE(shells, nullptr);
  firing->SetFiringEnabled(true);
  EXPECT_TRUE(stickman->find_child("Weapons/Pistol1/Model/Flash")->active_self());
  EXPECT_TRUE(shells->emission_enabled());
  world().run_frames(3);
  firing->SetFiringEnabled(false);
  world().run_frames(3);
  EXPECT_FALSE(stickman->find_child("Weapons/Pistol1/Model/Flash")->active_self());
  EXPECT_FALSE(shells->emission_enabled());
}

TEST_F(WeaponFiringTest, FiringAskedInTheFrameItsModelFirstShowsStaysOn) {
  // Shown and fired before the model's effects had their first frame (a pickup taken with fire held).
  stickman->get_component<StickmanWeaponsView>()->SetWeapon(WeaponType::M16);
  // Called without a tick after SetWeapon, unlike in Held. The first frame of the effects, which
  // starts them switched off, must not undo this request.
  Firing("M16")->SetFiringEnabled(true);
  world().run_frames(3);
  EXPECT_TRUE(Model("M16")->find_child("Flash")->active_in_hierarchy());
  EXPECT_TRUE(Gunfire("M16")->is_playing());
  EXPECT_FLOAT_EQ(Gunfire("M16")->volume(), 0.25f);
}

TEST_F(WeaponFiringTest, EffectsGoOutWithTheirModelAndStayOutWhenItShowsAgain) {
  auto* view = stickman->get_component<StickmanWeaponsView>();
  Held(WeaponType::M16)->SetFiringEnabled(true);
  // Both pointers are taken while the model shows and stay usable afterwards, because switching
  // weapons hides the model and doesn't destroy it.
  engine::SceneObject* flash = Model("M16")->find_child("Flash");
  const engine::ParticleSystem* shells = Firing("M16")->_shells.get();
  ASSERT_TRUE(flash->active_in_hierarchy());
  view->SetWeapon(WeaponType::Pistol1);
  world().tick();
  EXPECT_FALSE(flash->active_in_hierarchy());
  EXPECT_FALSE(shells->emission_enabled());
  EXPECT_FALSE(Gunfire("M16")->is_playing());
  view->SetWeapon(WeaponType::M16);
  world().tick();
  // The model is active again here, so a false result can only come from the flash itself being
  // off. Without a reset on hiding, the weapon would come back already firing.
  EXPECT_FALSE(flash->active_in_hierarchy());
  EXPECT_FALSE(shells->emission_enabled());
}

}  // namespace
}  // namespace fivezones
