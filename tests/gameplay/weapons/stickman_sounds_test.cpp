/*
 * Checks the two kinds of sound a stickman makes: hurt cries, which go through one source and are
 * dropped while it is busy, and gunshots, which are separate objects spawned at its position. The
 * fixture puts one stickman in a world and ticks once; each test then calls the component directly
 * and reads the outcome from the audio system's play records or from the live root objects. Frames
 * are advanced by hand, so clip lengths decide when a cry may repeat and when a spawned shot must
 * be gone.
 */
#include "gameplay/weapons/stickman_sounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/spawn_factory.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log_capture.h"
#include "platform/core/world.h"
#include "support/game/game_fixture.h"

namespace fivezones {
namespace {

class StickmanSoundsTest : public testing::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    stickman = world().instantiate("Game/Stickman", {3, 0, 4}, engine::quat_identity);
    ASSERT_NE(stickman, nullptr);
    sounds = stickman->get_component<StickmanSounds>();
    world().tick();
  }
  engine::Audio& audio() { return *world().system<engine::Audio>(); }
  // The live object of that name at the top of the scene (the stickman has a "Shotgun" child too).
  engine::SceneObject* Root(const std::string& name) {
    for (const auto& object : world().objects()) {
      if (!object->is_destroyed() && !object->parent() && object->name() == name) return object.get();
    }
    return nullptr;
  }
  // Live objects of that name at the top of the scene.
  int Roots(const std::string& name) {
    int count = 0;
    for (const auto& object : world().objects()) {
      if (!object->is_destroyed() && !object->parent() && object->name() == name) ++count;
    }
    return count;
  }

  engine::SceneObject* stickman = nullptr;
  StickmanSounds* sounds = nullptr;
};

TEST_F(StickmanSoundsTest, HurtSoundPlaysOnlyWhenTheSourceIsIdle) {
  sounds->PlayGetDamage();
  sounds->PlayGetDamage();
  EXPECT_EQ(audio().total_play_count(), 1);
  const std::string first = audio().plays().back().clip;
  EXPECT_TRUE(first == "Hurt1" || first == "Hurt2" || first == "Hurt3") << first;
  // Ten frames are about 0.17 s at 60 frames per second, less than the clip lasts, so this call
  // too is dropped and not queued for later.
  world().run_frames(10);
  sounds->PlayGetDamage();
  EXPECT_EQ(audio().total_play_count(), 1);
  world().run_frames(30);  // every hurt clip is over by now
  sounds->PlayGetDamage();
  EXPECT_EQ(audio().total_play_count(), 2);
}

TEST_F(StickmanSoundsTest, HurtSoundWithoutClipsIsSkipped) {
  sounds->_getDamageClips.clear();
  engine::LogCapture log;
  sounds->PlayGetDamage();
  EXPECT_EQ(audio().total_play_count(), 0);
  EXPECT_TRUE(log.contains("StickmanSounds on 'Stickman' lacks a hurt source or clips; the sound is skipped"))
      << log.text();
}

TEST_F(StickmanSoundsTest, OnlyPistolsAndTheShotgunSpawnASound) {
  struct Case {
    WeaponType weapon;
    int pistols;
    int shotguns;
  };
  const Case cases[] = {
      {WeaponType::None, 0, 0},       {WeaponType::Pistol1, 1, 0}, {WeaponType::Pistol2, 1, 0},
      {WeaponType::MachineGun, 0, 0}, {WeaponType::Sniper, 0, 0},  {WeaponType::Shotgun, 0, 1},
      {WeaponType::Ak47, 0, 0},       {WeaponType::Uzi, 0, 0},     {WeaponType::M16, 0, 0}};
  for (const Case& c : cases) {
    sounds->PlaySound(c.weapon);
    EXPECT_EQ(Roots("Pistol"), c.pistols) << engine::enum_name(c.weapon);
    EXPECT_EQ(Roots("Shotgun"), c.shotguns) << engine::enum_name(c.weapon);
    // One second outlasts either shot. The sum of 0 checked next also lets the following case
    // count from an empty scene.
    world().run_frames(60);  // the spawned sound removes itself
    EXPECT_EQ(Roots("Pistol") + Roots("Shotgun"), 0) << engine::enum_name(c.weapon);
  }
}

TEST_F(StickmanSoundsTest, SoundTemplatesPlayAtTheStickmanAndRemoveThemselves) {
  struct Case {
    WeaponType weapon;
    const char* name;
    const char* clip;
  };
  for (const Case& c : {Case{WeaponType::Pistol1, "Pistol", "PistolShot"},
                        Case{WeaponType::Shotgun, "Shotgun", "ShotgunShot"}}) {
    // Forgets the plays of the previous case, so a count of 1 belongs to this shot alone.
    audio().clear_plays();
    sounds->PlaySound(c.weapon);
    engine::SceneObject* spawned = Root(c.name);
    ASSERT_NE(spawned, nullptr) << c.name;
    EXPECT_EQ(spawned->transform().position(), stickman->transform().position());
    EXPECT_EQ(audio().play_count(c.clip), 1) << c.name;
    const float length = audio().clip(c.clip).length;
    ASSERT_GT(length, 0.0f);
    // The reference reads as null once the object is gone, where the raw pointer would dangle
    // after the frames below.
    const engine::Ref<engine::SceneObject> ref(spawned);
    // Converts seconds to frames at 60 per second: a 0.5 s clip gives 30, so the object must still
    // exist after 28 frames and be gone after 33.
    const int frames = static_cast<int>(std::lround(length * 60.0f));
    world().run_frames(frames - 2);
    EXPECT_NE(ref.get(), nullptr) << c.name << " went before its clip ended";
    world().run_frames(5);
    EXPECT_EQ(ref.get(), nullptr) << c.name << " outlived its clip";
  }
}

}  // namespace
}  // namespace fivezones
