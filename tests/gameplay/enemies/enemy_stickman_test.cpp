/*
 * Runs gunman enemies through simulated frames and checks how they set up, choose a target, chase,
 * see, shoot, change sides, die and drop their weapon. A test usually places the player first,
 * because a gunman set up without one gets no weapon or attack distance, then places the gunman
 * and runs two frames of set-up before forcing a weapon or a willingness to become a friend. From
 * there it advances the world tick by tick and reads the outcome from the gunman itself, from hits
 * the fixture records through GameModel events, or from counts of logged events. GameModel is
 * static and shared, so the fixture detaches its handlers after a run, and tests that loop over
 * cases rebuild the whole fixture between them.
 */
#include "gameplay/enemies/enemy_stickman.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "model/weapon_tables.h"
#include "platform/anim/animator.h"
#include "platform/anim/clip_animation.h"
#include "platform/base/enum_names.h"
#include "platform/base/log_capture.h"
#include "platform/core/world.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/character_body.h"
#include "platform/services/analytics_stand_in.h"
#include "platform/services/services.h"
#include "support/game/play_fixture.h"

namespace fivezones::testing {
namespace {

// The damage expected below is worked out with this step, so it holds only while tick() without an
// argument advances the world by the same time.
constexpr float kFrame = 1.0f / 60.0f;

// A still enemy of a hostile team that only records the hits it takes.
class TargetDummy : public EnemyBase {
 public:
  // The health is far above what a few seconds of fire take away, so the dummy outlives the test.
  // Team 1 differs from the team 0 of a recruited gunman, which makes it a target for friends.
  // healthBefore has to start at the same 1000, or the first drop would be wrong.
  TargetDummy() {
    _health = 1000.0f;
    Team = 1;
  }
  // Works out the loss from the health left after the previous hit, so health must already be
  // lowered when this runs. Going from 1000 to 999.5 records a drop of 0.5.
  void OnGetDamage(bool byPlayer) override {
    hits.push_back(byPlayer);
    drops.push_back(healthBefore - Health());
    healthBefore = Health();
  }
  std::vector<bool> hits;
  // Health lost at each hit, in hit order.
  std::vector<float> drops;

 private:
  float healthBefore = 1000.0f;
};

// Notes the stored gunman kill total each time a gunman kill is logged, so the order of the two
// shows.
class KillLogWatch : public engine::AnalyticsStandIn {
 public:
  using AnalyticsStandIn::log_event;
  // Reads the stored total before passing the event on, so the value belongs to the moment of
  // logging.
  void log_event(const std::string& name) override {
    if (name == GameModel::EventName("Killed Enemy Stickman"))
      storedAtLog.push_back(GameModel::StickmenKilled());
    // Without this call the override would swallow the event and the base class would have nothing
    // to count.
    AnalyticsStandIn::log_event(name);
  }
  std::vector<int> storedAtLog;
};

// Records what gunmen do to the player and how many of them die, and offers short ways to place
// actors and look up results.
class EnemyStickmanTest : public PlayFixture {
 protected:
  // The player's state at one hit. The damage of a hit is the difference between two neighbouring
  // health values, with 1 as the health before the first.
  struct Hit {
    float time;
    float health_after;
  };

  // The handlers capture this fixture while the events are static, so TearDown must remove them
  // under the same keys. The hit handler reads the health after the damage has been taken off.
  void SetUp() override {
    PlayFixture::SetUp();
    GameModel::PlayerHitByEnemy.Subscribe(this, "hit", [this] {
      hits.push_back({world().time().time_since_level_load(), GameModel::PlayerHealth()});
    });
    GameModel::GunStickmanKilled.Subscribe(this, "killed", [this] { ++gunmen_killed; });
  }
  // Looping tests call this by hand and then SetUp again on the same fixture object, so the
  // recorded hits and the kill count have to be reset here, or one case would leak into the next.
  void TearDown() override {
    GameModel::PlayerHitByEnemy.Unsubscribe(this, "hit");
    GameModel::GunStickmanKilled.Unsubscribe(this, "killed");
    hits.clear();
    gunmen_killed = 0;
    PlayFixture::TearDown();
  }

  // The gunman returned is not set up yet: it has no weapon and is not registered until
  // SetUpPlaced or two ticks have run.
  EnemyStickman& PlaceGunman(const engine::Vec3& position) {
    auto* gunman = Place("Game/EnemyGun", position).get_component<EnemyStickman>();
    EXPECT_NE(gunman, nullptr);
    return *gunman;
  }
  // Two frames: the first starts new gunmen, the second runs their set-up.
  void SetUpPlaced() { world().run_frames(2); }

  // Compares addresses, so it finds this very gunman and not one like it. The list itself may not
  // exist, which counts as not registered.
  static bool Registered(const EnemyBase& enemy) {
    if (!GameModel::Enemies) return false;
    return std::any_of(GameModel::Enemies->begin(), GameModel::Enemies->end(),
                       [&](const auto& entry) { return entry.get() == &enemy; });
  }
  // Destroyed objects can still be in the world's list, so they are skipped. Matching by suffix
  // finds a dropped weapon without knowing its kind, as in a name ending in "DROPPED!!".
  std::vector<engine::SceneObject*> ObjectsNamed(const std::string& name, bool suffix = false) {
    std::vector<engine::SceneObject*> found;
    for (const auto& object : world().objects()) {
      if (object->is_destroyed()) continue;
      const std::string& n = object->name();
      const bool match = suffix ? n.size() >= name.size() && n.ends_with(name) : n == name;
      if (match) found.push_back(object.get());
    }
    return found;
  }
  // Turns the readable text into the name used for logging, so tests don't depend on how that name
  // is built.
  int Events(const char* text) { return EventsNamed(GameModel::EventName(text)); }
  // Stands for the player's press of the speech button. Gunmen answer within the call, so tests
  // check the result without a tick.
  void Raise() { GameModel::RaiseFriendlySpeech(); }
  static engine::SceneObject& Bubble(EnemyStickman& gunman) {
    return gunman._friendSpeechAnimator.get()->object();
  }
  static engine::Vec3 HitZoneScale(EnemyStickman& gunman) {
    return gunman._enemyHitZone.get()->transform().local_scale();
  }
  // A recruited friend of the player, set up where it stands.
  EnemyStickman& PlaceFriend(const engine::Vec3& position) {
    // The player must already stand less than 50 from this position, with no other friend less
    // than 100 from the player, or the speech fails to recruit and the expectation below reports
    // it.
    EnemyStickman& friend_gunman = PlaceGunman(position);
    SetUpPlaced();
    friend_gunman.SetCanBecomeFriendForTests(true);
    Raise();
    EXPECT_TRUE(friend_gunman.IsFriendlyToPlayer());
    return friend_gunman;
  }
  // The box is 2 high and centred 1 above the origin, so it reaches from the dummy's feet at 0 up
  // to 2. AddEnemy puts the dummy in the list of enemies, where a friendly gunman can find it.
  TargetDummy& PlaceDummy(const engine::Vec3& position) {
    auto& object = world().create_object("Dummy");
    object.transform().set_position(position);
    auto* box = object.add_component<engine::BoxCollider>();
    box->set_size({0.8f, 2.0f, 0.8f});
    box->set_center({0.0f, 1.0f, 0.0f});
    auto* dummy = object.add_component<TargetDummy>();
    GameModel::AddEnemy(dummy);
    return *dummy;
  }

  std::vector<Hit> hits;
  int gunmen_killed = 0;
};

// One frame lasts about 0.0167 s, longer than the hundredth of a second of delay, so a gunman
// started in the first tick is set up in the second.
TEST_F(EnemyStickmanTest, SetsUpAHundredthOfASecondAfterStartWithSeededDraws) {
  const StickmanController& player = PlacePlayer({0, 0, 30});
  std::vector<EnemyStickman*> wave;
  wave.reserve(12);
  // Twelve gunmen stand 4 apart in a row, from x = -22 to -22 + 4 * 11 = 22.
  for (int i = 0; i < 12; ++i)
    wave.push_back(&PlaceGunman({-22.0f + 4.0f * static_cast<float>(i), 0, 0}));
  world().tick();
  for (EnemyStickman* gunman : wave) {
    EXPECT_FALSE(gunman->IsSetUp());
    EXPECT_FALSE(Registered(*gunman));
    // The size is drawn at the start, before set-up, and is the same along the three axes.
    const float scale = gunman->transform().local_scale().x;
    EXPECT_GE(scale, 1.0f);
    EXPECT_LE(scale, 1.4f);
    EXPECT_EQ(gunman->transform().local_scale(), engine::Vec3(scale));
  }
  world().tick();
  std::set<WeaponType> weapons;
  for (EnemyStickman* gunman : wave) {
    EXPECT_TRUE(gunman->IsSetUp());
    EXPECT_TRUE(Registered(*gunman));
    EXPECT_TRUE(gunman->IsChasing());
    EXPECT_TRUE(gunman->TargetIsPlayer());
    EXPECT_EQ(gunman->Target(), &player.object());
    const float speed = gunman->get_component<engine::NavAgent>()->speed();
    // Exact comparison works here because the drawn speeds are whole numbers, which a float holds
    // without rounding.
    EXPECT_TRUE(speed == 7.0f || speed == 8.0f || speed == 9.0f) << speed;
    EXPECT_NE(gunman->Weapon(), WeaponType::None);
    EXPECT_NE(gunman->Weapon(), WeaponType::Sniper);
    weapons.insert(gunman->Weapon());
    const float distance = gunman->AttackDistance();
    EXPECT_EQ(distance, std::floor(distance));
    EXPECT_GE(distance, 2.0f);
    EXPECT_LE(distance, 11.0f);
    EXPECT_FALSE(Bubble(*gunman).active_self());
  }
  // One wave set up in one frame still draws different weapons.
  EXPECT_GT(weapons.size(), 1u);
}

// Set-up goes ahead without a player but skips the draws, and a player who comes later does not
// make up for them: the gunman gives chase while still unarmed.
TEST_F(EnemyStickmanTest, WithoutAPlayerKeepsItsTemplateWeaponAndSearchesUntilOneComes) {
  EnemyStickman& gunman = PlaceGunman({0, 0, 0});
  RunSeconds(0.1f);
  EXPECT_TRUE(gunman.IsSetUp());
  EXPECT_TRUE(Registered(gunman));
  EXPECT_EQ(gunman.Weapon(), WeaponType::None);
  EXPECT_EQ(gunman.AttackDistance(), 0.0f);
  EXPECT_FALSE(gunman.CanBecomeFriend());
  EXPECT_TRUE(gunman.IsIdle());
  EXPECT_EQ(gunman.Target(), nullptr);

  const StickmanController& player = PlacePlayer({12, 0, 0});
  // A single tick is enough, because an idle gunman without a target searches every frame.
  world().tick();
  EXPECT_EQ(gunman.Target(), &player.object());
  EXPECT_TRUE(gunman.IsChasing());
  RunSeconds(0.5f);
  EXPECT_LT(gunman.transform().position().x, 11.0f);
  EXPECT_EQ(gunman.Weapon(), WeaponType::None);

  // Unarmed, it has nothing to drop even with the player close.
  engine::LogCapture log;
  // Full health is 1, so a damage of 2 kills at once.
  gunman.GetDamage(2.0f, true);
  world().tick();
  EXPECT_TRUE(ObjectsNamed("DROPPED!!", true).empty());
  // A pickup is named after its weapon, so this name in the log would mean that a drop was tried
  // with no weapon in hand.
  EXPECT_FALSE(log.contains("PickupNone"));
}

TEST_F(EnemyStickmanTest, ChasesThenStopsToShootOnceCloseAndSeeingThenChasesAgain) {
  StickmanController& player = PlacePlayer({0, 0, 25});
  EnemyStickman& gunman = PlaceGunman({0, 0, 0});
  SetUpPlaced();
  std::vector<std::string> steps;
  // The limit is 8 s. The slowest case, speed 7 with an attack distance of 2, has about 23 to walk
  // and needs some 3.3 s.
  for (int frame = 0; frame < 8 * 60 && !gunman.IsAttacking(); ++frame) {
    world().tick();
    const std::string step = gunman.IsAttacking() ? "attack" : gunman.IsIdle() ? "idle" : "chase";
    // Records changes of state and not frames, so a long chase is one entry and the short idle
    // between chase and attack still shows.
    if (steps.empty() || steps.back() != step) steps.push_back(step);
  }
  EXPECT_EQ(steps, (std::vector<std::string>{"chase", "idle", "attack"}));
  const float distance = glm::distance(gunman.transform().position(), player.transform().position());
  EXPECT_LE(distance, gunman.AttackDistance() + 2.0f);
  EXPECT_GE(gunman.TimeSeeingTarget(), 0.3f);
  EXPECT_TRUE(gunman.CanSeeTarget());

  // Attack distances go up to 11 and an attack holds for 2 more, so the limit is at most 13. The
  // gunman has walked less than 25, which leaves the player over 35 away.
  player.transform().set_position({0, 0, 60});
  world().run_frames(3);
  EXPECT_TRUE(gunman.IsChasing());
}

// Sight is cut by a collider whose object has no parent, while one that belongs to another object
// is looked through. Both halves use the same box in the same place, so the parent alone makes the
// difference.
TEST_F(EnemyStickmanTest, AWallAtTheSceneRootBlocksSightButAChildColliderDoesNot) {
  AddWall({0, 1.5f, 0}, {40, 3, 0.4f}, "Wall");
  BuildGround(20.0f);
  PlacePlayer({0, 0, 1.5f});
  EnemyStickman& gunman = PlaceGunman({0, 0, -1.0f});
  SetUpPlaced();
  RunSeconds(1.0f);
  EXPECT_FALSE(gunman.CanSeeTarget());
  // The time of sight has to stay at zero and not merely below the limit, or glimpses could add up
  // to an attack.
  EXPECT_EQ(gunman.TimeSeeingTarget(), 0.0f);
  EXPECT_FALSE(gunman.IsAttacking());
  EXPECT_TRUE(hits.empty());

  // The same wall as a part of some object: seen through.
  world().destroy(world().find_object("Wall"));
  // The parent is what matters here: it makes the panel a child and no longer an object at the
  // scene root.
  auto& props = world().create_object("Props");
  auto& part = world().create_object("Panel", &props);
  part.transform().set_position({0, 1.5f, 0});
  part.add_component<engine::BoxCollider>()->set_size({40, 3, 0.4f});
  RunSeconds(1.0f);
  EXPECT_TRUE(gunman.CanSeeTarget());
  EXPECT_TRUE(gunman.IsAttacking());
  EXPECT_FALSE(hits.empty());
}

// Checks two patterns of fire. Pistol and rifle kinds deal one frame's fire per run of the shot
// clip, the others deal small ticks that cover the time since the last one.
TEST_F(EnemyStickmanTest, EachWeaponKindDamagesThePlayerAtItsOwnPace) {
  const WeaponType weapons[] = {WeaponType::Pistol1, WeaponType::Pistol2,    WeaponType::Shotgun,
                                WeaponType::Uzi,     WeaponType::MachineGun, WeaponType::Ak47,
                                WeaponType::M16};
  bool first = true;
  for (WeaponType weapon : weapons) {
    SCOPED_TRACE(std::string(engine::enum_name(weapon)));
    // The test framework has already called SetUp for the first weapon and calls TearDown after
    // the last, so the loop rebuilds the fixture only in between.
    if (!first) {
      TearDown();
      SetUp();
    }
    first = false;
    BuildGround(20.0f);
    PlacePlayer({0, 0, 2});
    EnemyStickman& gunman = PlaceGunman({0, 0, 0});
    SetUpPlaced();
    // Set after set-up, because set-up draws a weapon of its own.
    gunman.SetWeaponForTests(weapon);
    RunSeconds(3.0f);
    ASSERT_GE(hits.size(), 2u);
    // The player takes half of the weapon's damage per second. A friend's fire at an enemy is not
    // halved.
    const float per_second = WeaponTables::GetDamage(weapon) * 0.5f;
    const ShootAnimationKind kind = WeaponTables::GetShootKind(weapon);
    if (kind == ShootAnimationKind::Pistol || kind == ShootAnimationKind::Rifle) {
      // One hit of a frame's fire per run of the shot clip.
      const float clip = gunman._characterAnimationTop.get()->clip(gunman.ShootAnimationName())->length();
      float health = 1.0f;
      for (std::size_t i = 0; i < hits.size(); ++i) {
        // Each hit is compared with the health left by the one before, so a wrong hit in the
        // middle can't be hidden by a correct total.
        EXPECT_NEAR(health - hits[i].health_after, per_second * kFrame, 1e-5f);
        health = hits[i].health_after;
        if (i == 0) continue;
        const float gap = hits[i].time - hits[i - 1].time;
        EXPECT_GE(gap, clip - 1e-4f);
        // A new shot can start only on a frame, so the gap may exceed the clip by a few frames but
        // may not be shorter than it.
        EXPECT_LE(gap, clip + 3.0f * kFrame);
      }
    } else {
      // Continuous fire: a tick once more than 0.03 s passed, never two in one frame, dealing the
      // fire since the last tick; the first covers one interval and a frame.
      EXPECT_NEAR(1.0f - hits[0].health_after, per_second * (0.03f + kFrame), 1e-5f);
      for (std::size_t i = 1; i < hits.size(); ++i) {
        const float gap = hits[i].time - hits[i - 1].time;
        EXPECT_GT(gap, 0.03f);
        // At this frame time one frame (0.0167 s) is below the interval and two (0.0333 s) are
        // above it, so a tick is due every second frame.
        EXPECT_LT(gap, 2.0f * kFrame + 1e-4f);
        EXPECT_NEAR(hits[i - 1].health_after - hits[i].health_after, per_second * gap, 1e-5f);
      }
    }
  }
}

// Both are put back where they stand before each frame, so only the time of sight decides.
TEST_F(EnemyStickmanTest, ItStartsShootingOnceItHasSeenThePlayerForThreeTenthsOfASecond) {
  StickmanController& player = PlacePlayer({0, 0, 1.5f});  // within any attack distance drawn
  EnemyStickman& gunman = PlaceGunman({0, 0, 0});
  SetUpPlaced();
  gunman.SetWeaponForTests(WeaponType::Pistol1);  // a single shot hurts as the attack starts
  // The world's clock already includes the set-up frames, so the delay is measured from here.
  const float set_up_at = world().time().time_since_level_load();
  const engine::Vec3 gunman_at = gunman.transform().position();
  // Sixty frames are one second, ample for a delay of 0.3 s. The loop ends with the first hit, so
  // the time read below belongs to that shot.
  for (int frame = 0; frame < 60 && hits.empty(); ++frame) {
    gunman.transform().set_position(gunman_at);
    player.transform().set_position({0, 0, 1.5f});
    world().tick();
  }
  ASSERT_FALSE(hits.empty());
  // Sight counts from the first chase step after set-up; the attack starts the frame after the
  // chase stops.
  const float first_shot = hits.front().time - set_up_at;
  EXPECT_GE(first_shot, 0.3f);
  // Twenty frames make 0.333 s and twenty-one make 0.35 s. The limit of about 0.342 s lies between
  // them, so float rounding does not decide the result.
  EXPECT_LE(first_shot, 0.3f + 2.5f * kFrame);
}

// The attack ends farther out than it begins. With an attack distance of 5, a player at 6.9 is
// still shot at and one at 7.1 is chased.
TEST_F(EnemyStickmanTest, AnAttackGoesOnUntilThePlayerIsTwoMetresBeyondTheAttackDistance) {
  StickmanController& player = PlacePlayer({0, 0, 1.5f});
  EnemyStickman& gunman = PlaceGunman({0, 0, 0});
  SetUpPlaced();
  gunman.SetWeaponForTests(WeaponType::M16);
  const engine::Vec3 gunman_at = gunman.transform().position();
  // Puts both back before every tick, so the gunman's own steps and any push between the bodies
  // can't change the distance under test.
  const auto run_held = [&](int frames, const engine::Vec3& player_at) {
    for (int frame = 0; frame < frames; ++frame) {
      gunman.transform().set_position(gunman_at);
      player.transform().set_position(player_at);
      world().tick();
    }
  };
  for (int frame = 0; frame < 60 && !gunman.IsAttacking(); ++frame)
    run_held(1, {0, 0, 1.5f});
  ASSERT_TRUE(gunman.IsAttacking());

  const engine::Vec3 within{0, 0, gunman.AttackDistance() + 1.9f};
  const std::size_t hits_before = hits.size();
  for (int frame = 0; frame < 30; ++frame) {
    run_held(1, within);
    ASSERT_TRUE(gunman.IsAttacking()) << "frame " << frame;
  }
  // Thirty frames are half a second, so ten hits mean at least one in every three frames.
  EXPECT_GE(hits.size(), hits_before + 10);  // still shooting

  run_held(1, {0, 0, gunman.AttackDistance() + 2.1f});
  EXPECT_TRUE(gunman.IsChasing());
  // Counted after the frame in which the chase resumed, so the check below covers only frames
  // spent chasing.
  const std::size_t hits_when_chasing = hits.size();
  run_held(30, {0, 0, gunman.AttackDistance() + 2.1f});
  EXPECT_EQ(hits.size(), hits_when_chasing);
}

// Measures a standing hit first and then a hit on the moving player, each covering two frames of
// fire, so that the two differ by the factor alone.
TEST_F(EnemyStickmanTest, ARunningPlayerTakesAQuarterOfTheDamage) {
  StickmanController& player = PlacePlayer({0, 0, 2});
  EnemyStickman& gunman = PlaceGunman({0, 0, 0});
  SetUpPlaced();
  gunman.SetWeaponForTests(WeaponType::MachineGun);
  for (int frame = 0; frame < 3 * 60 && hits.empty(); ++frame)
    world().tick();
  ASSERT_FALSE(hits.empty());
  // A tick every other frame, each dealing two frames' fire.
  const float standing = WeaponTables::GetDamage(WeaponType::MachineGun) * 0.5f * 2.0f * kFrame;
  // Two frames bring exactly one more tick. That second hit is the one measured, since the first
  // covers about 0.047 s of fire and not 0.033 s.
  world().run_frames(2);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_NEAR(hits[0].health_after - hits[1].health_after, standing, 1e-5f);

  hits.clear();
  const float before = GameModel::PlayerHealth();
  // Each move is 3 / 60 = 0.05 to one side and the next goes back, so the player has a running
  // speed but stays in place and in range.
  for (int frame = 0; frame < 20; ++frame) {
    // 3 m/s sideways, back and forth.
    player.Body()->move({(frame % 2 == 0 ? 1.0f : -1.0f) * 3.0f * kFrame, 0, 0});
    // Checked between the move and the tick, because the tick is when the damage is worked out
    // from the player's movement.
    ASSERT_GT(glm::length(player.MovementVelocity()), 2.0f);
    world().tick();
  }
  ASSERT_FALSE(hits.empty());
  EXPECT_NEAR(before - hits.front().health_after, standing * 0.25f, 1e-5f);
}

// Ticks come only more than 0.03 s apart, so how many fall in a second depends on the frame rate;
// what a second of fire deals does not.
TEST_F(EnemyStickmanTest, ASecondOfContinuousFireHurtsThePlayerAlikeAtThirtySixtyAndAHundredTwentyFrames) {
  bool first = true;
  for (const int rate : {30, 60, 120}) {
    SCOPED_TRACE(::testing::Message() << rate << " frames a second");
    if (!first) {
      TearDown();
      SetUp();
    }
    first = false;
    const float frame = 1.0f / static_cast<float>(rate);
    BuildGround(20.0f);
    PlacePlayer({0, 0, 1.5f});  // within any attack distance drawn
    EnemyStickman& gunman = PlaceGunman({0, 0, 0});
    SetUpPlaced();
    gunman.SetWeaponForTests(WeaponType::MachineGun);
    // Gives up after 3 s of simulated time at any rate, since the number of frames grows with the
    // rate.
    for (int i = 0; i < 3 * rate && !gunman.IsAttacking(); ++i)
      world().tick(frame);
    ASSERT_TRUE(gunman.IsAttacking());
    world().tick(frame);  // the first tick of the attack, covering at most an interval and a frame
    // Taken after the first tick of the attack, whose longer span of fire would otherwise count
    // towards the second being measured.
    const float before = GameModel::PlayerHealth();
    for (int i = 0; i < rate; ++i)
      world().tick(frame);
    ASSERT_TRUE(gunman.IsAttacking());
    const float per_second = WeaponTables::GetDamage(WeaponType::MachineGun) * 0.5f;
    // The interval of 0.03 s is first passed after 1, 2 and 4 frames at these rates, which is 1/30
    // s each time. A second thus holds about 30 ticks at each rate, and one frame's fire is
    // allowed for where the second begins and ends.
    EXPECT_NEAR(before - GameModel::PlayerHealth(), per_second, per_second * frame + 1e-4f);
  }
}

// Follows one friend from choosing a hostile target, through shooting it, to losing it and finding
// another. The player keeps running during the fire, to show that the reductions made for a player
// as target don't apply here.
TEST_F(EnemyStickmanTest, AFriendShootsHostileEnemiesNotForThePlayerAndSearchesAgainWhenTheyGo) {
  StickmanController& player = PlacePlayer({-20, 0, 0});
  EnemyStickman& friend_gunman = PlaceFriend({0, 0, 0});
  friend_gunman.SetWeaponForTests(WeaponType::Uzi);
  TargetDummy& dummy = PlaceDummy({0, 0, 3});
  // Called directly so that the choice can be checked before any frame has run.
  friend_gunman.FindClosestTarget();
  EXPECT_EQ(friend_gunman.Target(), &dummy.object());
  // Fire from one hit to the next takes the weapon's whole damage for that time: no player's share,
  // and no cut while the player runs, at either frame time.
  const float damage = WeaponTables::GetDamage(WeaponType::Uzi);
  // With a damage of zero the comparison further down would hold without proving anything.
  ASSERT_GT(damage, 0.0f);
  for (const float frame : {kFrame, 2.0f * kFrame}) {
    SCOPED_TRACE(::testing::Message() << "frames of " << frame << " s");
    float first_hit = -1.0f;
    float last_hit = -1.0f;
    float dealt_after_first = 0.0f;
    // Starts from the drops already recorded, so hits made at the previous frame time are not
    // counted again.
    std::size_t seen = dummy.drops.size();
    // Rounds because 1 / frame may come out just under 60 or 30, and cutting it off would lose a
    // frame.
    for (int i = 0; i < static_cast<int>(std::lround(1.0f / frame)); ++i) {
      // 3 m/s sideways, back and forth.
      player.Body()->move({(i % 2 == 0 ? 1.0f : -1.0f) * 3.0f * frame, 0, 0});
      ASSERT_GT(glm::length(player.MovementVelocity()), 2.0f);
      world().tick(frame);
      for (; seen < dummy.drops.size(); ++seen) {
        last_hit = world().time().time_since_level_load();
        // The first hit starts the clock and its damage is left out, because it pays for fire from
        // before that moment. A negative time means no hit yet.
        if (first_hit < 0.0f) {
          first_hit = last_hit;
        } else {
          dealt_after_first += dummy.drops[seen];
        }
      }
    }
    // A longer span takes in many hits, so the rate is not judged from one or two.
    ASSERT_GT(last_hit - first_hit, 0.5f);
    // Hits from 0.1 s to 0.9 s, for example, must add up to 0.8 times the damage per second.
    EXPECT_NEAR(dealt_after_first, damage * (last_hit - first_hit), 1e-3f);
  }
  ASSERT_GE(dummy.hits.size(), 10u);
  EXPECT_TRUE(std::none_of(dummy.hits.begin(), dummy.hits.end(), [](bool by_player) { return by_player; }));
  EXPECT_TRUE(hits.empty());
  EXPECT_EQ(GameModel::PlayerHealth(), 1.0f);

  // The target is gone: idle, searching every frame until another hostile enemy registers.
  world().destroy(&dummy.object());
  // A destroyed object goes at the end of a frame, so the second frame is the one in which the
  // friend can find its target gone.
  world().run_frames(2);
  EXPECT_TRUE(friend_gunman.IsIdle());
  EXPECT_EQ(friend_gunman.Target(), nullptr);
  TargetDummy& next = PlaceDummy({3, 0, 0});
  world().tick();
  EXPECT_EQ(friend_gunman.Target(), &next.object());
}

TEST_F(EnemyStickmanTest, ADestroyedPlayerSendsItIdleAndItFindsTheNextOne) {
  StickmanController& player = PlacePlayer({0, 0, 20});
  EnemyStickman& gunman = PlaceGunman({0, 0, 0});
  SetUpPlaced();
  world().tick();
  EXPECT_TRUE(gunman.IsChasing());
  world().destroy(&player.object());
  // The player's object goes at the end of the first of these frames, and the gunman reacts in the
  // next.
  world().run_frames(2);
  EXPECT_TRUE(gunman.IsIdle());
  EXPECT_EQ(gunman.Target(), nullptr);
  const StickmanController& next = PlacePlayer({15, 0, 0});
  world().run_frames(2);
  EXPECT_EQ(gunman.Target(), &next.object());
  EXPECT_TRUE(gunman.IsChasing());
}

TEST_F(EnemyStickmanTest, FriendlySpeechRecruitsByDistanceChanceAndFriendSpacing) {
  struct Case {
    const char* name;
    float distance;  // from the player when the button is pressed
    bool can_become_friend;
    float other_friend;    // another friend's distance from the player; negative: none
    bool destroyed_entry;  // a destroyed enemy still listed
    // The events expected from the press. Made is counted as a difference, since placing the other
    // friend logs one as well.
    int made, refused;
  };
  // The pairs sit on both sides of each limit. A gunman at 49 is asked and one at 50 is not;
  // another friend at 99 from the player prevents recruiting and one at 100 does not.
  const Case cases[] = {
      {"at 50 nothing happens", 50.0f, true, -1.0f, false, 0, 0},
      {"unwilling", 49.0f, false, -1.0f, false, 0, 1},
      {"another friend within 100", 49.0f, true, 99.0f, false, 0, 1},
      {"another friend at 100", 49.0f, true, 100.0f, false, 1, 0},
      {"destroyed entries are skipped", 10.0f, true, -1.0f, true, 1, 0},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!first) {
      TearDown();
      SetUp();
    }
    first = false;
    PlacePlayer({-50, 0, 0});
    if (c.other_friend >= 0.0f) {
      EnemyStickman& other = PlaceFriend({-40, 0, 0});
      // The other friend is recruited 10 from the player and moved afterwards, because at 99 or
      // 100 it would be out of reach of the speech itself. For 99 it ends up at x = 49.
      other.transform().set_position({-50.0f + c.other_friend, 0, 0});
    }
    if (c.destroyed_entry) {
      EnemyStickman& gone = PlaceGunman({-45, 0, 0});
      SetUpPlaced();
      world().destroy(&gone.object());
      world().tick();
      // Makes sure that the list still has an entry after the gunman is destroyed, without which
      // the case would test nothing.
      ASSERT_FALSE(GameModel::Enemies->empty());
    }
    // Shares the player's x, so its z is exactly the distance between them.
    EnemyStickman& gunman = PlaceGunman({-50.0f, 0, c.distance});
    SetUpPlaced();
    gunman.SetCanBecomeFriendForTests(c.can_become_friend);
    const int made_before = Events("Made Friend");
    Raise();
    EXPECT_EQ(Events("Made Friend") - made_before, c.made);
    EXPECT_EQ(Events("Unsuccessfully tried to make a friend"), c.refused);
    EXPECT_EQ(gunman.IsFriendlyToPlayer(), c.made == 1);
    if (c.made == 1) {
      // A friend's hit zone is much narrower than the 4.27 it has as an enemy.
      EXPECT_EQ(HitZoneScale(gunman), (engine::Vec3{0.75f, 5.0f, 0.75f}));
      // Within the first 2 s of the level the bubble stays hidden.
      EXPECT_FALSE(Bubble(gunman).active_self());
    }
  }
}

// The gunman that answers first becomes a friend 10 from the player, well within 100, and so rules
// out the other in the same press.
TEST_F(EnemyStickmanTest, OnePressRecruitsOneOfTwoCloseGunmen) {
  PlacePlayer({0, 0, 0});
  EnemyStickman& a = PlaceGunman({10, 0, 0});
  EnemyStickman& b = PlaceGunman({-10, 0, 0});
  SetUpPlaced();
  a.SetCanBecomeFriendForTests(true);
  b.SetCanBecomeFriendForTests(true);
  Raise();
  // Says that exactly one was recruited without saying which, so the test does not depend on the
  // order of answers.
  EXPECT_NE(a.IsFriendlyToPlayer(), b.IsFriendlyToPlayer());
  EXPECT_EQ(Events("Made Friend"), 1);
  EXPECT_EQ(Events("Unsuccessfully tried to make a friend"), 1);
}

TEST_F(EnemyStickmanTest, TheBubbleShowsAtMostOnceEveryTwoSecondsAndIsNeverHiddenByTheGunman) {
  PlacePlayer({0, 0, 0});
  EnemyStickman& gunman = PlaceGunman({10, 0, 0});
  SetUpPlaced();
  gunman.SetCanBecomeFriendForTests(true);
  // Passes the first 2 s of the level, in which the bubble would stay hidden.
  RunSeconds(2.1f);
  Raise();
  ASSERT_TRUE(gunman.IsFriendlyToPlayer());
  engine::SceneObject& bubble = Bubble(gunman);
  EXPECT_TRUE(bubble.active_self());
  EXPECT_EQ(gunman._friendSpeechAnimator.get()->current_state(0), "EnemyFriendSpeech");
  RunSeconds(3.0f);
  EXPECT_TRUE(bubble.active_self());

  // The gunman leaves the bubble showing, so the test hides it by hand to be able to see whether
  // the next press shows it again.
  bubble.set_active(false);
  Raise();
  EXPECT_TRUE(bubble.active_self());  // more than 2 s since the last show
  bubble.set_active(false);
  RunSeconds(1.0f);
  Raise();
  EXPECT_FALSE(bubble.active_self());
  // Now 2.1 s have passed since the last show. The refused press at 1 s must not have started the
  // wait anew, or the bubble would still be hidden here.
  RunSeconds(1.1f);
  Raise();
  EXPECT_TRUE(bubble.active_self());
  // The later presses reach a gunman who is already a friend, so they show the bubble but recruit
  // nobody.
  EXPECT_EQ(Events("Made Friend"), 1);
}

TEST_F(EnemyStickmanTest, AFriendHitByThePlayerTurnsHostileAndTheDamageCounts) {
  PlacePlayer({0, 0, 0});
  EnemyStickman& gunman = PlaceFriend({10, 0, 0});
  EXPECT_EQ(gunman.Target(), nullptr);  // all on team 0: a friend has nobody to shoot
  // Damage that does not come from the player lowers the health but leaves the friendship alone.
  gunman.GetDamage(0.25f, false);
  EXPECT_TRUE(gunman.IsFriendlyToPlayer());
  gunman.GetDamage(0.25f, true);
  EXPECT_FALSE(gunman.IsFriendlyToPlayer());
  // Both hits count, including the one that ends the friendship: 1 - 0.25 - 0.25 = 0.5, which a
  // float holds exactly.
  EXPECT_EQ(gunman.Health(), 0.5f);
  EXPECT_EQ(HitZoneScale(gunman), (engine::Vec3{4.27f, 5.0f, 4.27f}));
  EXPECT_TRUE(gunman.TargetIsPlayer());
  EXPECT_EQ(Events("Made Friend an Enemy"), 1);
}

TEST_F(EnemyStickmanTest, ItNoLongerAnswersSpeechOnceDisabledAndEnabledAgain) {
  PlacePlayer({0, 0, 0});
  EnemyStickman& gunman = PlaceGunman({10, 0, 0});
  SetUpPlaced();
  gunman.SetCanBecomeFriendForTests(true);
  gunman.set_enabled(false);
  world().tick();
  gunman.set_enabled(true);
  world().tick();
  // The gunman is willing and only 10 from the player, so nothing but the time it was disabled can
  // keep it from answering.
  Raise();
  EXPECT_FALSE(gunman.IsFriendlyToPlayer());
  EXPECT_EQ(Events("Made Friend"), 0);
}

// A dead gunman stays in the world until the frame ends and can be hit again, so each effect of
// its death has to happen once however many hits follow.
TEST_F(EnemyStickmanTest, IsKilledOnceWhenSeveralHitsLandInOneFrame) {
  PlacePlayer({0, 0, 10});
  EnemyStickman& gunman = PlaceGunman({0, 0, 0});
  SetUpPlaced();
  // The stored total may not start at zero, so the test looks at how much it grows.
  const int stored_before = GameModel::StickmenKilled();
  auto watch = std::make_unique<KillLogWatch>();
  // The reference is taken before ownership moves to the services, and it stays good as long as
  // they keep the object.
  const KillLogWatch& log_watch = *watch;
  world().services().set_analytics(std::move(watch));
  // The kill is logged, stored, announced as a gunman's, counted in the play (which announces it
  // as an enemy's), then counted by kind, in that order.
  std::vector<std::string> journal;
  // Reads the counters at the moment of the call, so each journal line shows which steps had been
  // done when its event was raised.
  const auto counts = [&] {
    return "logged " + std::to_string(Events("Killed Enemy Stickman")) + ", stored +" +
           std::to_string(GameModel::StickmenKilled() - stored_before) + ", total " +
           std::to_string(GameModel::KilledEnemiesCount) + ", by kind " +
           std::to_string(GameModel::GetKills(EnemyType::Gun));
  };
  GameModel::GunStickmanKilled.Subscribe(this, "order",
                                         [&] { journal.push_back("gunman killed: " + counts()); });
  GameModel::EnemyKilled.Subscribe(this, "order", [&] { journal.push_back("enemy killed: " + counts()); });
  gunman.GetDamage(2.0f, true);
  gunman.GetDamage(2.0f, true);
  gunman.GetDamage(2.0f, false);
  // These handlers refer to local variables of the test and must be gone before it returns.
  GameModel::GunStickmanKilled.Unsubscribe(this, "order");
  GameModel::EnemyKilled.Unsubscribe(this, "order");
  // A single entry with the old total shows both that the kill was logged once and that logging
  // came before storing.
  EXPECT_EQ(log_watch.storedAtLog, std::vector<int>{stored_before});
  EXPECT_EQ(journal, (std::vector<std::string>{
                         "gunman killed: logged 1, stored +1, total 0, by kind 0",
                         "enemy killed: logged 1, stored +1, total 1, by kind 0",
                     }));
  EXPECT_FALSE(Registered(gunman));
  // Its object goes at the end of the frame; until then it does not answer the button either.
  gunman.SetCanBecomeFriendForTests(true);
  // The gunman is willing and in reach, so an answer of either kind would show that it still
  // listens after its death.
  Raise();
  EXPECT_EQ(Events("Made Friend"), 0);
  EXPECT_EQ(Events("Unsuccessfully tried to make a friend"), 0);
  world().tick();
  EXPECT_TRUE(ObjectsNamed("EnemyGun").empty());
  // Handling the death more than once in the frame would leave several ragdolls or pickups here.
  EXPECT_EQ(ObjectsNamed("Ragdoll").size(), 1u);
  EXPECT_EQ(ObjectsNamed("DROPPED!!", true).size(), 1u);
  EXPECT_EQ(Events("Killed Enemy Stickman"), 1);
  EXPECT_EQ(GameModel::StickmenKilled(), stored_before + 1);
  EXPECT_EQ(GameModel::KilledEnemiesCount, 1);
  EXPECT_EQ(GameModel::GetKills(EnemyType::Gun), 1);
  EXPECT_EQ(gunmen_killed, 1);
}

// The drop depends on the player being closer than 30 and not on who made the kill, while the kill
// event is logged for the player's kills alone.
TEST_F(EnemyStickmanTest, DropsItsWeaponOnlyWhenThePlayerIsNearAndItHasOne) {
  struct Case {
    const char* name;
    float player_distance;
    bool set_up;
    bool by_player;
    bool drops;
  };
  const Case cases[] = {
      {"player kill within 30", 29.0f, true, true, true},
      {"kill by a friend within 30", 10.0f, true, false, true},
      {"player at 30", 30.0f, true, true, false},
      {"killed before set-up", 10.0f, false, true, false},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!first) {
      TearDown();
      SetUp();
    }
    first = false;
    PlacePlayer({0, 0, 0});
    EnemyStickman& gunman = PlaceGunman({0, 0, c.player_distance});
    world().tick();
    // The first tick only starts the gunman and the second sets it up. Without the second it still
    // has no weapon to drop.
    if (c.set_up) world().tick();
    const WeaponType weapon = gunman.Weapon();
    // Read before the kill, because the gunman and its drop point are gone after the next tick.
    const engine::Vec3 drop_at = gunman._weaponDropPos.get()->transform().position();
    engine::LogCapture log;
    gunman.GetDamage(2.0f, c.by_player);
    world().tick();
    const auto dropped = ObjectsNamed("DROPPED!!", true);
    EXPECT_EQ(Events("Killed Enemy Stickman"), c.by_player ? 1 : 0);
    EXPECT_FALSE(log.contains("PickupNone"));
    if (!c.drops) {
      EXPECT_TRUE(dropped.empty());
      continue;
    }
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped.front()->name(), "Pickup" + std::string(engine::enum_name(weapon)) + "DROPPED!!");
    EXPECT_LT(glm::distance(dropped.front()->transform().position(), drop_at), 1e-4f);
  }
}

}  // namespace
}  // namespace fivezones::testing
