/*
 * Steps a world frame by frame and checks what scripted input, trigger contacts and hits do to the
 * player: its pose, its two animation layers, the log and the static values in GameModel. Input is
 * booked ahead for frame numbers counted from Next(), so it has to be booked before the tick that
 * reads it, and the checks follow that tick. GameModel and the time scale outlive a single player.
 * Tests that loop over cases therefore put back what they changed, destroy the player and tick
 * once more before the next spawn.
 */
#include "gameplay/player/stickman_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "gameplay/player/player_test_support.h"
#include "model/game_model.h"
#include "model/weapon_tables.h"
#include "platform/audio/audio_source.h"
#include "platform/base/log_capture.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/character_body.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/services/application_stand_in.h"
#include "platform/services/services.h"
#include "platform/ui/ui_system.h"
#include "services/sounds_controller.h"

namespace fivezones::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

// ---- Turning ----

struct DragCase {
  const char* what;
  // Fractions of the screen width; a negative touch means no finger down.
  float touch_from, touch_to;
  // Filled in for touch cases too: in the first case the mouse rests at 0.9, so a turn of 60
  // degrees can come from the finger alone.
  float mouse_from, mouse_to;
  // Degrees, positive to the right: the share of the width dragged times 400. From 0.25 to 0.40 is
  // 0.15, which gives 60; from 0.60 to 0.45 gives -60. In the last case the touch would give -80
  // if it counted, while the mouse gives 60.
  float expected_turn;
};

TEST_F(PlayerTest, LookDragTurnsFourHundredDegreesPerScreenWidth) {
  const DragCase cases[] = {
      {"left-half touch", 0.25f, 0.40f, 0.9f, 0.9f, 60.0f},
      {"no touch: the mouse", -1.0f, -1.0f, 0.60f, 0.45f, -60.0f},
      {"right-half touch only: the mouse", 0.8f, 0.6f, 0.30f, 0.45f, 60.0f},
  };
  SpawnPlayer();
  const float width = static_cast<float>(world().system<engine::UiSystem>()->width());
  const float height = 300.0f;
  for (const DragCase& c : cases) {
    SCOPED_TRACE(c.what);
    input.clear();
    world().tick();  // the last case's finger lifts
    // Taken after the clearing tick, so that frame `start` is the one the next tick reads. Both
    // input sources jump to their end position at start + 2, which is after the drag has begun.
    const std::int64_t start = Next();
    // Two frames at the start position, then the rest at the end position.
    if (c.touch_from >= 0.0f) {
      input.touch(1, Vec2{c.touch_from * width, height}, start, start + 1);
      input.touch(1, Vec2{c.touch_to * width, height}, start + 2, start + 40);
    }
    input.on_frame([&c, start, width](engine::InputFrame& frame, std::int64_t index) {
      frame.mouse_position = {(index < start + 2 ? c.mouse_from : c.mouse_to) * width, 10.0f};
    });
    const float yaw_before = Yaw();
    // Frame `start` has to pass first, so that the pointer is already down at its start position
    // when the drag begins.
    world().tick();
    player->OnBeginPressLR();
    // Covers start + 1 (still at rest), start + 2 (the jump) and start + 3 (at rest again). The
    // last frame matters: a turn that applied the whole offset again in each frame would reach 120
    // degrees instead of 60.
    world().run_frames(3);
    EXPECT_NEAR(Yaw() - yaw_before, c.expected_turn, 0.05f);
    player->OnEndPressLR();
    // Back to yaw 0, which keeps the next case away from the seam at 180 degrees, where Yaw()
    // jumps to -180 and a plain difference would be off by 360.
    player->transform().set_rotation(engine::quat_identity);
  }
}

TEST_F(PlayerTest, EndedDragTurnsNoMore) {
  SpawnPlayer();
  const float width = static_cast<float>(world().system<engine::UiSystem>()->width());
  input.touch(1, Vec2{0.1f * width, 50.0f}, Next(), Next() + 1);
  input.touch(1, Vec2{0.3f * width, 50.0f}, Next() + 2, Next() + 10);
  world().tick();
  player->OnBeginPressLR();
  // The drag ends before the finger moves at the third booked frame. Were it still active, the
  // move of 0.2 of the width would turn the player by 80 degrees.
  player->OnEndPressLR();
  world().run_frames(5);
  EXPECT_NEAR(Yaw(), 0.0f, 1e-3f);
}

TEST_F(PlayerTest, Fire2TurnsAroundUnlessTimeStands) {
  struct Case {
    float time_scale;
    float expected_yaw;
  };
  for (const Case c : {Case{1.0f, 180.0f}, Case{0.0f, 0.0f}}) {
    SCOPED_TRACE(c.time_scale);
    SpawnPlayer();
    // Set only after SpawnPlayer, whose ten settling frames need running time. It goes back to 1
    // before the player is destroyed, so the next case settles normally too.
    world().time().set_time_scale(c.time_scale);
    input.press_button("Fire2", Next());
    world().tick();
    // A half turn may read as 180 or -180 because Yaw() comes from atan2, hence the absolute
    // value.
    EXPECT_NEAR(std::abs(Yaw()), c.expected_yaw, 0.05f);
    world().time().set_time_scale(1.0f);
    world().destroy(&player->object());
    world().tick();
  }
}

// ---- Jumping ----

TEST_F(PlayerTest, JumpLiftsOnceFromTheGroundOnly) {
  SpawnPlayer();
  ASSERT_TRUE(player->Body()->is_grounded());
  const float ground = player->transform().position().y;
  // Held for half a second: one lift at the press, nothing after.
  input.hold_button("Jump", Next(), Next() + 29);
  world().tick();
  // A lift of 6 m/s over one frame of 1/60 s is 0.1 m.
  EXPECT_NEAR(player->transform().position().y - ground, 6.0f / 60.0f, 0.01f);
  EXPECT_TRUE(player->IsJumping());
  EXPECT_EQ(Playing(Legs()), "JumpStart");
  float highest = 0.0f;
  // These 29 ticks use up the rest of the 30 held frames. A second lift from the held button would
  // push the height above the first 0.1 m, so the highest point is tracked and not just the last
  // one.
  for (int i = 0; i < 29; ++i) {
    world().tick();
    highest = std::max(highest, player->transform().position().y - ground);
  }
  EXPECT_LT(highest, 0.1f);
  // Falling from high up, a press adds nothing.
  player->transform().set_position({0.0f, 5.0f, 0.0f});
  // A few frames of falling let the body notice that it has left the ground; until then
  // is_grounded() could still hold the state from before the move.
  world().run_frames(3);
  ASSERT_FALSE(player->Body()->is_grounded());
  const float before = player->transform().position().y;
  input.press_button("Jump", Next());
  world().tick();
  EXPECT_LT(player->transform().position().y, before);
  // Landed, it jumps again.
  world().run_frames(90);
  ASSERT_TRUE(player->Body()->is_grounded());
  EXPECT_FALSE(player->IsJumping());
  const float landed = player->transform().position().y;
  input.press_button("Jump", Next());
  world().tick();
  EXPECT_NEAR(player->transform().position().y - landed, 0.1f, 0.01f);
}

TEST_F(PlayerTest, AStillFallPlaysJumpStopAndLandingEndsTheJump) {
  SpawnPlayer();
  const float ground = player->transform().position().y;
  player->transform().set_position({0.0f, ground + 3.0f, 0.0f});
  // The first frame off the ground shows JumpStart and the following ones JumpStop, so this frame
  // is checked on its own before the loop. No button is pressed: standing still and losing the
  // ground is enough for IsJumping().
  world().tick();
  ASSERT_FALSE(player->Body()->is_grounded());
  EXPECT_TRUE(player->IsJumping());
  EXPECT_EQ(Playing(Legs()), "JumpStart");
  int airborne = 0;
  // The limit of 120 frames ends the loop if the player never lands. The landing frame leaves
  // through the break, since by then the clip and the jump state have already changed.
  while (!player->Body()->is_grounded() && airborne < 120) {
    world().tick();
    if (player->Body()->is_grounded()) break;
    ++airborne;
    SCOPED_TRACE(airborne);
    ASSERT_LT(player->MovementVelocity().y, 0.0f);
    EXPECT_TRUE(player->IsJumping());
    EXPECT_EQ(Playing(Legs()), "JumpStop");
  }
  // Shows that the checks inside the loop really ran for a good number of frames; landing at once
  // would have skipped them.
  ASSERT_GT(airborne, 10);
  ASSERT_TRUE(player->Body()->is_grounded());
  EXPECT_FALSE(player->IsJumping());
  EXPECT_EQ(Playing(Legs()), "Idle");
}

TEST_F(PlayerTest, JumpPressedOnTheLandingFrameGivesNoLift) {
  SpawnPlayer();
  const float ground = player->transform().position().y;
  player->transform().set_position({0.0f, ground + 1.0f, 0.0f});
  // Builds up the jump state and some downward speed, so that the short drop below ends within a
  // single frame.
  world().run_frames(5);
  ASSERT_TRUE(player->IsJumping());
  ASSERT_FALSE(player->Body()->is_grounded());
  // Just above the ground while falling: the next frame lands.
  player->transform().set_position({0.0f, ground + 0.01f, 0.0f});
  input.press_button("Jump", Next());
  world().tick();
  ASSERT_TRUE(player->Body()->is_grounded());
  // A lift would raise it 0.1 m.
  EXPECT_LE(player->transform().position().y, ground + 0.011f);
  EXPECT_FALSE(player->IsJumping());
  // Waits a little longer in case the press was stored and gave its lift a frame or more after the
  // landing.
  world().run_frames(10);
  EXPECT_LE(player->transform().position().y, ground + 0.011f);
}

TEST_F(PlayerTest, AFallOrJumpWhileMovingTakesJumpStartAsTheLegsDefaultAndIsNoJump) {
  struct Case {
    const char* what;
    bool jump;  // a jump press on the ground, else a drop from 3 m
  };
  for (const Case c : {Case{"drop", false}, Case{"jump press", true}}) {
    SCOPED_TRACE(c.what);
    SpawnPlayer();
    // Held for 201 frames, which outlasts the 10 of running, the one leaving the ground and the
    // 120 the loop allows. The player is thus still moving when it lands, and Run is the clip to
    // expect there.
    input.set_axis("Vertical", 1.0f, Next(), Next() + 200);
    world().run_frames(10);
    ASSERT_TRUE(player->Body()->is_grounded());
    ASSERT_GT(glm::length(player->MovementVelocity()), 1.0f);
    // Each case starts with a new player because the default clip does not return to Idle on
    // landing, as the last check on it shows. A reused player would fail here in the second case.
    EXPECT_EQ(Legs()->default_clip(), "Idle");
    EXPECT_EQ(Playing(Legs()), "Run");
    if (c.jump) {
      input.press_button("Jump", Next());
    } else {
      // Relative to the current position, since the player has already run some way from where it
      // was placed.
      player->transform().set_position(player->transform().position() + Vec3{0.0f, 3.0f, 0.0f});
    }
    world().tick();
    ASSERT_FALSE(player->Body()->is_grounded());
    EXPECT_EQ(Legs()->default_clip(), "JumpStart");
    EXPECT_EQ(Playing(Legs()), "JumpStart");
    // Same clip as in a standing jump, but the state differs: with the player moving, leaving the
    // ground makes JumpStart the default clip of the legs and IsJumping() stays false, even after
    // a jump press.
    EXPECT_FALSE(player->IsJumping());
    int airborne = 0;
    while (!player->Body()->is_grounded() && airborne < 120) {
      world().tick();
      ++airborne;
      EXPECT_FALSE(player->IsJumping()) << airborne;
    }
    ASSERT_TRUE(player->Body()->is_grounded());
    EXPECT_EQ(Playing(Legs()), "Run");
    EXPECT_EQ(Legs()->default_clip(), "JumpStart");
    input.clear();
    world().destroy(&player->object());
    world().tick();
  }
}

// ---- Animation layers ----

TEST_F(PlayerTest, LayersFollowTheAxes) {
  struct Case {
    const char* what;
    float vertical, horizontal;
    bool firing;
    const char* legs;
    const char* top;
    bool running;
  };
  // IsRunning() and the clips are separate results. With 0.05 forward and 0.7 sideways the player
  // counts as running while both layers stay on Idle, and firing does not change the top layer
  // there either. Backing at -0.5 plays the same Run clip as going forward.
  const Case cases[] = {
      {"standing", 0.0f, 0.0f, false, "Idle", "Idle", false},
      {"turning in place", 0.05f, 0.7f, false, "Idle", "Idle", true},
      {"turning in place while firing", 0.05f, 0.7f, true, "Idle", "Idle", true},
      {"turning left in place", 0.05f, -0.7f, false, "Idle", "Idle", true},
      {"backing", -0.5f, 0.0f, false, "Run", "Run", true},
      {"running and turning", 0.8f, 0.5f, false, "Run", "Run", true},
  };
  WeaponTables::Init();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SpawnPlayer();
    if (c.firing) {
      GameModel::EquipWeapon(WeaponType::Ak47);
      GameModel::CurrentWeapon = WeaponType::Ak47;
      input.hold_button("Fire1", Next(), Next() + 30);
    }
    input.set_axis("Vertical", c.vertical, Next(), Next() + 30);
    input.set_axis("Horizontal", c.horizontal, Next(), Next() + 30);
    world().run_frames(20);
    EXPECT_EQ(player->IsShooting(), c.firing);
    EXPECT_EQ(Playing(Legs()), c.legs);
    EXPECT_EQ(Playing(Top()), c.top);
    EXPECT_EQ(player->IsRunning(), c.running);
    // The speed follows the size of the vertical axis even while Run is not playing: 0 when
    // standing, 0.05 when turning in place, and 0.5, not -0.5, when backing.
    EXPECT_FLOAT_EQ(Legs()->clip("Run")->speed(), std::abs(c.vertical));
    EXPECT_FLOAT_EQ(Top()->clip("Run")->speed(), std::abs(c.vertical));
    input.clear();
    // A static value that would otherwise arm the player of the next case.
    GameModel::CurrentWeapon = WeaponType::None;
    world().destroy(&player->object());
    world().tick();
  }
}

TEST_F(PlayerTest, RunningOnTheGroundUsesEnergy) {
  SpawnPlayer();
  // Both ends of the range count, so this is 60 frames, or one second of running, at a cost of
  // 0.001. One frame costs about 0.000017, more than the tolerance of 0.00001, so a single frame
  // too many or too few shows. The second run of 60 frames has no input and must cost nothing.
  input.set_axis("Vertical", -0.5f, Next(), Next() + 59);
  world().run_frames(60);
  EXPECT_NEAR(GameModel::PlayerEnergy(), 1.0f - 0.001f, 1e-5f);
  world().run_frames(60);
  EXPECT_NEAR(GameModel::PlayerEnergy(), 1.0f - 0.001f, 1e-5f);
}

TEST_F(PlayerTest, JumpClipsPlayAtHalfSpeedAndStopAllAnimationsStopsBothLayers) {
  SpawnPlayer();
  EXPECT_FLOAT_EQ(Legs()->clip("JumpStart")->speed(), 0.5f);
  EXPECT_FLOAT_EQ(Legs()->clip("JumpStop")->speed(), 0.5f);
  // Both layers have to be playing beforehand, or the checks after the stop would prove nothing.
  ASSERT_TRUE(Legs()->is_playing());
  ASSERT_TRUE(Top()->is_playing());
  player->StopAllAnimations();
  EXPECT_FALSE(Legs()->is_playing());
  EXPECT_FALSE(Top()->is_playing());
}

// ---- Gold and animals ----

TEST_F(PlayerTest, EachGoldPickupAddsHalfToOneAndAHalf) {
  SpawnPlayer();
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    const float before = GameModel::GoldCollected;
    engine::SceneObject& coins = Place("Game/GoldCoins", player->transform().position());
    // Taken while the coins still exist. The pickup destroys them, after which the plain reference
    // must not be used, whereas the Ref can still be asked and reads empty.
    const engine::Ref<engine::SceneObject> coins_ref(&coins);
    world().run_frames(3);
    const float added = GameModel::GoldCollected - before;
    EXPECT_GE(added, 0.5f);
    EXPECT_LT(added, 1.5f);
    EXPECT_TRUE(coins_ref.empty());
  }
  EXPECT_NE(world().find_object("GoldCoinsFx"), nullptr);
  world().run_frames(120);
  EXPECT_EQ(world().find_object("GoldCoinsFx"), nullptr);  // the effect removes itself
}

TEST_F(PlayerTest, APickupTakenThisFrameIsNotCountedAgain) {
  SpawnPlayer();
  // Both pickups lie 20 m from the player, so physics makes no contact of its own and the contacts
  // sent by hand below are the ones that count.
  engine::SceneObject& coins = Place("Game/GoldCoins", {20.0f, 0.0f, 0.0f});
  engine::SceneObject& kitten = Place("Game/Kitten", {-20.0f, 0.0f, 0.0f});
  world().tick();
  engine::Collider* coins_volume = coins.get_component<engine::Collider>();
  engine::Collider* kitten_volume = kitten.get_component<engine::Collider>();
  ASSERT_NE(coins_volume, nullptr);
  ASSERT_NE(kitten_volume, nullptr);
  // Two contacts of the player's body with each in one frame.
  for (int i = 0; i < 2; ++i) {
    // No tick runs between the two rounds, so the second contact arrives before the world has had
    // a frame to remove what the first one took.
    world().send_trigger_enter(player->object(), *coins_volume);
    world().send_trigger_enter(player->object(), *kitten_volume);
  }
  const float gold = GameModel::GoldCollected;
  EXPECT_GE(gold, 0.5f);
  EXPECT_LT(gold, 1.5f);
  EXPECT_EQ(GameModel::AnimalsSaved, 1);
  // The frame in which the taken objects go must not add anything either.
  world().tick();
  EXPECT_EQ(GameModel::GoldCollected, gold);
  EXPECT_EQ(GameModel::AnimalsSaved, 1);
}

TEST_F(PlayerTest, AnimalsCountEverywhereButSoundOnlyInZonesZeroAndThree) {
  struct Case {
    int zone;
    bool sound;
  };
  for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}, Case{3, true}, Case{4, false}}) {
    SCOPED_TRACE(c.zone);
    GameModel::SetLastPlayedZone(c.zone);
    SpawnPlayer();
    // A sound board without sounds says so whenever it is asked for the kitten sound.
    world().create_object("Sounds").add_component<SoundsController>();
    world().tick();
    // Starts after the spawn and the first tick, so the count covers what is logged from the
    // pickup on.
    engine::LogCapture log;
    const int saved = GameModel::AnimalsSaved;
    Place("Game/Kitten", player->transform().position());
    world().run_frames(3);
    EXPECT_EQ(GameModel::AnimalsSaved, saved + 1);
    EXPECT_EQ(log.count("has no _kittens"), c.sound ? 1 : 0) << log.text();
    EXPECT_NE(world().find_object("KittenFx"), nullptr);
    EXPECT_EQ(world().find_object("Kitten"), nullptr);
    world().destroy(&player->object());
    // The board goes as well, so that the next case finds one board and not the old one beside its
    // own.
    world().destroy(world().find_object("Sounds"));
    world().tick();
  }
}

TEST_F(PlayerTest, OtherTriggersAreIgnored) {
  SpawnPlayer();
  engine::SceneObject& zone = world().create_object("Zone");
  zone.set_tag("Untagged");
  // Right on top of the player, so the contact does happen and it is the missing tag that makes
  // the player ignore it.
  zone.transform().set_position(player->transform().position());
  zone.add_component<engine::BoxCollider>()->set_trigger(true);
  world().run_frames(3);
  EXPECT_FALSE(zone.is_destroyed());
  EXPECT_EQ(GameModel::GoldCollected, 0.0f);
  EXPECT_EQ(GameModel::AnimalsSaved, 0);
}

// ---- Damage and death ----

int CountLiving(engine::World& world, const std::string& name) {
  int n = 0;
  // Goes through the whole list because find_object returns a single object and would hide a
  // second one of the same name. Objects already marked as destroyed are left out.
  for (const auto& object : world.objects())
    n += !object->is_destroyed() && object->name() == name ? 1 : 0;
  return n;
}

TEST_F(PlayerTest, HealthExactlyZeroLivesBelowZeroDies) {
  struct Case {
    const char* what;
    float damage;
    bool drain;
    bool dies;
  };
  // Health starts at 1 after the reset. Damage of 1.0 leaves exactly 0 and the player lives; 1.001
  // leaves about -0.001 and it dies. Hits and drains share this limit.
  const Case cases[] = {
      {"hit to exactly 0", 1.0f, false, false},
      {"hit below 0", 1.001f, false, true},
      {"drain to exactly 0", 1.0f, true, false},
      {"drain below 0", 1.5f, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameModel::ResetPlayState();
    SpawnPlayer({3.0f, 0.0f, 4.0f});
    const engine::Ref<engine::SceneObject> object(&player->object());
    c.drain ? GameModel::DrainPlayerHealth(c.damage) : GameModel::DamagePlayer(c.damage);
    world().tick();
    EXPECT_EQ(object.empty(), c.dies);
    EXPECT_EQ(GameModel::IsPlayerActive, !c.dies);
    EXPECT_EQ(GameModel::Player.empty(), c.dies);
    // A survivor has to be removed by hand, or two players would stand in the next case.
    if (!object.empty()) world().destroy(object.get());
    world().tick();
  }
}

TEST_F(PlayerTest, DeathLeavesOneRagdollOneEventAndTheCamera) {
  SpawnPlayer({3.0f, 0.0f, 4.0f});
  // A heading other than 0, so that the ragdoll's rotation shows it was copied from the player and
  // is not just the default.
  player->transform().set_euler_angles({0.0f, 90.0f, 0.0f});
  const Vec3 stood = player->transform().position();
  engine::Camera* camera = player->_camera.get();
  ASSERT_NE(camera, nullptr);
  const engine::Ref<engine::Camera> camera_ref(camera);
  int died = 0;
  // The subscription is keyed by the address and the name, and the same pair removes it at the
  // end. It has to go before `died` does, because the static event would keep a callback that
  // refers to a dead local.
  GameModel::PlayerDied.Subscribe(&died, "Count", [&died] { ++died; });
  // Several hits land in one frame before the player's object goes.
  for (int i = 0; i < 3; ++i)
    GameModel::DamagePlayer(0.6f);
  // Health goes from 1 to 0.4 to -0.2, so the second hit kills. The third hit and this drain reach
  // a dead player whose object is still there until the next tick, and must not cause a second
  // death.
  GameModel::DrainPlayerHealth(0.5f);
  // Checked before the tick: the flag falls within the hit itself, not when the object goes.
  EXPECT_FALSE(GameModel::IsPlayerActive);
  world().tick();
  GameModel::DamagePlayer(1.0f);  // after it is gone
  world().tick();

  EXPECT_EQ(died, 1);
  EXPECT_EQ(EventsNamed(GameModel::EventName("Died")), 1);
  EXPECT_EQ(CountLiving(world(), "Ragdoll"), 1);
  engine::SceneObject* ragdoll = world().find_object("Ragdoll");
  ASSERT_NE(ragdoll, nullptr);
  EXPECT_NEAR(glm::length(ragdoll->transform().position() - stood), 0.0f, 0.05f);
  EXPECT_NEAR(ragdoll->transform().euler_angles().y, 90.0f, 0.1f);
  EXPECT_TRUE(GameModel::Player.empty());
  EXPECT_FALSE(GameModel::IsPlayerActive);
  const engine::Camera* kept_camera = camera_ref.get();
  ASSERT_NE(kept_camera, nullptr);
  EXPECT_EQ(kept_camera->object().parent(), nullptr);
  GameModel::PlayerDied.Unsubscribe(&died, "Count");
}

TEST_F(PlayerTest, OnDeathTheCameraMovesToThePlayersParent) {
  engine::SceneObject& holder = world().create_object("Holder");
  holder.transform().set_position({5.0f, 0.0f, -2.0f});
  SpawnPlayer({5.0f, 0.0f, -2.0f});
  // The parent is set after the spawn and stands away from the origin, so a camera that kept its
  // local position under the new parent would visibly jump.
  player->object().set_parent(&holder);
  world().tick();
  engine::Camera* camera = player->_camera.get();
  ASSERT_NE(camera, nullptr);
  const engine::Ref<engine::Camera> camera_ref(camera);
  // A copy, because the player and its hierarchy are gone by the time it is compared.
  const Vec3 seen_from = camera->transform().position();
  GameModel::DamagePlayer(1.5f);
  world().tick();
  EXPECT_TRUE(GameModel::Player.empty());
  const engine::Camera* kept_camera = camera_ref.get();
  ASSERT_NE(kept_camera, nullptr);
  EXPECT_EQ(kept_camera->object().parent(), &holder);
  EXPECT_NEAR(glm::length(kept_camera->transform().position() - seen_from), 0.0f, 1e-3f);
}

TEST_F(PlayerTest, HitsPlayTheHurtSoundAndDrainsDoNot) {
  SpawnPlayer();
  engine::AudioSource* hurt = player->object().find_child("Stickman")->get_component<engine::AudioSource>();
  ASSERT_NE(hurt, nullptr);
  // The drain comes first, since the sound of a hit would still be playing afterwards. No tick
  // lies between the calls and the checks: the sound starts within DamagePlayer.
  GameModel::DrainPlayerHealth(0.1f);
  EXPECT_FALSE(hurt->is_playing());
  GameModel::DamagePlayer(0.1f);
  EXPECT_TRUE(hurt->is_playing());
}

// ---- Start weapon ----

TEST_F(PlayerTest, StartPistolOnlyInEasyMode) {
  for (const bool easy : {false, true}) {
    SCOPED_TRACE(easy);
    GameModel::ResetPlayState();
    GameModel::SetEasyMode(easy);
    SpawnPlayer();
    std::vector<WeaponType> changed;
    // Subscribed after the spawn, so the list holds just what TryAddStartWeapon() announces: one
    // change to Pistol1 in easy mode, none otherwise.
    GameModel::WeaponChanged.Subscribe(&changed, "Record",
                                       [&changed](WeaponType w) { changed.push_back(w); });
    player->TryAddStartWeapon();
    EXPECT_EQ(GameModel::CurrentWeapon, easy ? WeaponType::Pistol1 : WeaponType::None);
    EXPECT_EQ(changed, easy ? std::vector<WeaponType>{WeaponType::Pistol1} : std::vector<WeaponType>{});
    GameModel::WeaponChanged.Unsubscribe(&changed, "Record");
    world().destroy(&player->object());
    world().tick();
  }
}

// ---- Missing content ----

TEST_F(PlayerTest, ABarePlayerReportsEachMissingReferenceOnceAndPlaysOn) {
  // Runs from before the player is placed, so reports made during its setup are counted too.
  engine::LogCapture log;
  StickmanController& bare = PlacePlayer({0.0f, 0.0f, 0.0f});
  WeaponTables::Init();
  GameModel::EquipWeapon(WeaponType::Uzi);
  GameModel::CurrentWeapon = WeaponType::Uzi;
  // Firing and running together for 21 of the 30 frames makes the player need its weapons and both
  // layers again and again, and the frames after that cover the release. A count of exactly 1 then
  // shows that a report is not repeated per frame.
  input.hold_button("Fire1", Next(), Next() + 20);
  input.set_axis("Vertical", 1.0f, Next(), Next() + 20);
  world().run_frames(30);
  GameModel::DamagePlayer(0.5f);
  // Brings health to about -0.1. The first hit covers being hurt, this one dying, including the
  // handling of the missing camera.
  GameModel::DamagePlayer(0.6f);
  world().tick();
  EXPECT_TRUE(GameModel::Player.empty());
  EXPECT_EQ(CountLiving(world(), "Ragdoll"), 1);
  for (const char* field :
       {"_characterAnimationTop", "_characterAnimationLegs", "_weaponsView", "_sounds", "_camera"}) {
    EXPECT_EQ(log.count(std::string("StickmanController on 'Player': ") + field + " is missing"), 1)
        << field << "\n"
        << log.text();
  }
  (void)bare;
}

TEST_F(PlayerTest, TheContentPlayerLacksNothing) {
  engine::LogCapture log;
  SpawnPlayer();
  WeaponTables::Init();
  for (WeaponType weapon : {WeaponType::Pistol1, WeaponType::Shotgun, WeaponType::Uzi}) {
    GameModel::EquipWeapon(weapon);
    GameModel::CurrentWeapon = weapon;
    // Per weapon, the 40 frames pass through firing at a stand, firing on the move from the
    // eleventh frame, then a jump after the release, so clips of all these states get asked for.
    input.hold_button("Fire1", Next(), Next() + 20);
    input.set_axis("Vertical", 0.5f, Next() + 10, Next() + 20);
    input.press_button("Jump", Next() + 25);
    world().run_frames(40);
  }
  GameModel::DamagePlayer(0.2f);
  player->StopAllAnimations();
  EXPECT_FALSE(log.contains("is missing")) << log.text();
  EXPECT_FALSE(log.contains("no clip")) << log.text();
  EXPECT_FALSE(log.contains("content error")) << log.text();
}

// ---- Development run ----

TEST_F(PlayerTest, DevelopmentRunKeysSetTheTimeScale) {
  struct Case {
    bool editor;
    float scale_before;
    const char* key;
    float scale_after_press;
    float scale_later;
  };
  // The fire key at full speed leaves the scale at 1 right after the press and brings it to 0
  // within the next 20 frames, which is why two moments are checked. With the editor flag off,
  // neither key changes anything.
  const Case cases[] = {
      {true, 0.5f, "A", 1.0f, 1.0f},
      {false, 0.5f, "A", 0.5f, 0.5f},
      // A fire press at full speed pauses shortly after; at another speed it restores full speed.
      {true, 1.0f, "Z", 1.0f, 0.0f},
      {true, 0.5f, "Z", 1.0f, 1.0f},
      {false, 1.0f, "Z", 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + (c.editor ? " editor" : " shipped") + " " +
                 std::to_string(c.scale_before));
    world().services().application_stand_in()->set_editor(c.editor);
    SpawnPlayer();
    world().time().set_time_scale(c.scale_before);
    input.press_key(c.key, Next());
    world().tick();
    EXPECT_EQ(world().time().time_scale(), c.scale_after_press);
    world().run_frames(20);
    EXPECT_EQ(world().time().time_scale(), c.scale_later);
    // A case can end with time standing still, and the next player could not settle on the ground
    // like that.
    world().time().set_time_scale(1.0f);
    world().destroy(&player->object());
    world().tick();
  }
}

}  // namespace
}  // namespace fivezones::testing
