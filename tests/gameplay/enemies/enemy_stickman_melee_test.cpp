/*
 * Steps a simulated world frame by frame and checks the whole life of a melee enemy: set-up,
 * chase, sight, swing, hit, giving up, and death with its ragdoll and dropped weapon. Enemies come
 * from content templates, or from an edited copy of one, and the outcome is read from the playing
 * clip, the nav agent, the live objects and the GameModel statics. An enemy only gains a target
 * and its place in GameModel::Enemies on its second tick, so tests run a few frames before they
 * judge its behaviour. Reach and size are drawn at random at start, so distances are either taken
 * from AttackRange() or chosen to hold for every possible draw.
 */
#include "gameplay/enemies/enemy_stickman_melee.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "gameplay/objects/destroy_after_time.h"
#include "gameplay/objects/self_destroy_timer.h"
#include "gameplay/player/stickman_controller.h"
#include "model/enemy_type.h"
#include "model/game_model.h"
#include "platform/anim/clip_animation.h"
#include "platform/base/enum_names.h"
#include "platform/base/log_capture.h"
#include "platform/core/component_registry.h"
#include "platform/core/content_library.h"
#include "platform/core/world.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/character_body.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/rigidbody.h"
#include "support/game/play_fixture.h"

namespace fivezones::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A melee enemy whose ragdoll template path names nothing; content cannot say that (it checks
// template references when it loads), but a path can still go stale in code.
class MeleeWithLostRagdoll : public EnemyStickmanMelee {
 public:
  // The death test looks for this exact path in the log, so it has to win over the one the
  // template's JSON gives.
  void on_create() override { _ragdollPrefab.path = "Game/NoSuchRagdoll"; }
};

// Moves the player's body sideways at 3 m/s, turning back every frame so it stays in place.
class Strafe : public engine::Component {
 public:
  void on_update() override {
    if (auto* body = get_component<engine::CharacterBody>()) body->simple_move({0.0f, 0.0f, side * 3.0f});
    // Flipping after each move makes successive steps cancel. At 3 m/s and 1/60 s a step is about
    // 0.05 m, so the player stays inside the hit reach while its velocity still counts as moving.
    side = -side;
  }
  float side = 1.0f;
};

// Pairs a template with the EnemyType its kills must be counted under.
struct Kind {
  const char* path;
  EnemyType type;
};
constexpr Kind kKinds[] = {{"Game/EnemyMelee", EnemyType::Melee},
                           {"Game/EnemyMeleeSword", EnemyType::MeleeSword},
                           {"Game/EnemyMeleeKnight", EnemyType::MeleeKnight},
                           {"Game/EnemyAlien", EnemyType::Alien}};

class EnemyStickmanMeleeTest : public PlayFixture {
 protected:
  // The path must name a template whose root object carries an EnemyStickmanMelee. The EXPECTs
  // report a miss without stopping, since gtest allows ASSERT only in functions that return void.
  EnemyStickmanMelee& PlaceMelee(const std::string& path, const engine::Vec3& position,
                                 engine::SceneObject* parent = nullptr) {
    engine::SceneObject* object = world().instantiate(path, position, engine::quat_identity, parent);
    EXPECT_NE(object, nullptr) << path;
    auto* enemy = object->get_component<EnemyStickmanMelee>();
    EXPECT_NE(enemy, nullptr) << path;
    return *enemy;
  }

  // The melee template built from its content with `edit` applied first.
  EnemyStickmanMelee& BuildEdited(const std::string& path, const engine::Vec3& position,
                                  const std::function<void(nlohmann::json&)>& edit) {
    const nlohmann::json* source = world().content().find_template(path);
    EXPECT_NE(source, nullptr) << path;
    // A deep copy, so the edit never reaches the template held by the content library and later
    // enemies still build from the original.
    nlohmann::json entry = *source;
    entry["position"] = {position.x, position.y, position.z};
    edit(entry);
    // nlohmann::json reads a list of pairs that start with a string as an object, so these braces
    // give {"objects": [entry]}, a scene with a single root.
    const auto roots = world().build_objects(nlohmann::json{{"objects", {entry}}}, path);
    EXPECT_EQ(roots.size(), 1u);
    return *roots.front()->get_component<EnemyStickmanMelee>();
  }

  // Returns a reference into the given entry, so erasing or setting a key through it changes what
  // gets built. When nothing matches it records a failure and hands back the entry itself, as it
  // must return something.
  static nlohmann::json& MeleeEntry(nlohmann::json& entry) {
    for (auto& component : entry["components"]) {
      if (component["type"] == "EnemyStickmanMelee") return component;
    }
    ADD_FAILURE() << "no EnemyStickmanMelee in the template";
    return entry;
  }

  static bool Playing(EnemyStickmanMelee& enemy, const char* clip) {
    auto* animation = enemy.get_component<engine::ClipAnimation>();
    return animation != nullptr && animation->is_playing(clip);
  }

  // Compares addresses and never reads through the reference, which lets the kill test ask about
  // an enemy that has already died. A null Enemies list counts as not registered.
  static bool Registered(const EnemyStickmanMelee& enemy) {
    if (!GameModel::Enemies) return false;
    return std::any_of(GameModel::Enemies->begin(), GameModel::Enemies->end(),
                       [&](const auto& entry) { return entry.get() == &enemy; });
  }

  // The world may still list objects already marked destroyed, so these are skipped. The name must
  // match exactly.
  int LiveObjectsNamed(const std::string& name) {
    int count = 0;
    for (const auto& object : world().objects()) {
      if (!object->is_destroyed() && object->name() == name) ++count;
    }
    return count;
  }

  // Runs frames while putting both back where they stand after each one, so neither closes or
  // opens the gap (the enemy's agent may head for the player while it swings).
  void RunHolding(float seconds, engine::SceneObject& enemy, engine::SceneObject& player,
                  float frame = kFrame) {
    // The places to hold are read once, on entry, so move the player before calling, not during
    // the run.
    const engine::Vec3 enemy_at = enemy.transform().position();
    const engine::Vec3 player_at = player.transform().position();
    // The small margin keeps rounding in the summed time from adding a frame: 0.1 s at 1/60 s
    // gives six ticks, and a run of exactly kFrame gives one.
    for (float t = 0.0f; t < seconds - 1e-4f; t += frame) {
      world().tick(frame);
      // Put back after the tick, so each frame starts from the held gap even though either of them
      // may move within it.
      enemy.transform().set_position(enemy_at);
      player.transform().set_position(player_at);
    }
  }
};

TEST_F(EnemyStickmanMeleeTest, SetUpComesJustAfterStartAndSpeedGrowsWithKillsWithinBounds) {
  struct Case {
    float base;  // agent speed before set-up; negative keeps the template's
    int kills;
    float expected;
  };
  // The expected speeds fit base + kills + 0.1, held between 5.5 and 6.0. With 4.5 and one kill
  // that is 5.6; with 4.5 and none, 4.6 is raised to 5.5; with 4.5 and three, 7.6 is cut to 6.0.
  const Case cases[] = {
      {4.5f, 0, 5.5f}, {4.5f, 1, 5.6f}, {4.5f, 3, 6.0f},  {5.8f, 0, 5.9f},
      {7.0f, 0, 6.0f}, {1.0f, 2, 5.5f}, {-1.0f, 1, 5.6f},  // the plain melee template runs at 4.5
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "base " << c.base << ", kills " << c.kills);
    // gtest has already called SetUp before the body and calls TearDown after it, so the fixture
    // must accept either one twice in a row. The same holds for the other loops that open with
    // SetUp and close with TearDown.
    SetUp();
    StickmanController& player = PlacePlayer({10, 0, 0});
    GameModel::KilledEnemiesCount = c.kills;
    EnemyStickmanMelee& enemy = PlaceMelee("Game/EnemyMelee", {0, 0, 0});
    // Kill count and base speed both have to be in place before the second tick, when set-up works
    // out the final speed.
    if (c.base >= 0.0f) enemy.Agent()->set_speed(c.base);

    world().tick();  // starts: not set up yet
    EXPECT_FALSE(Registered(enemy));
    EXPECT_EQ(enemy.Target(), nullptr);
    world().tick();  // 1/60 s later: past the 0.01 s delay
    EXPECT_TRUE(Registered(enemy));
    EXPECT_EQ(enemy.Target(), &player.object());
    EXPECT_TRUE(enemy.TargetIsPlayer());
    EXPECT_NEAR(enemy.Agent()->speed(), c.expected, 1e-5f);
    TearDown();
  }
}

TEST_F(EnemyStickmanMeleeTest, StartDrawsSizeAndReachAndKeepsOneWeaponVariant) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.path);
    std::set<int> chosen;
    // Opened before the enemies are placed, so the final check for content errors covers building
    // them as well as the ragdoll.
    engine::LogCapture log;
    std::vector<EnemyStickmanMelee*> enemies;
    for (int i = 0; i < 12; ++i)
      enemies.push_back(&PlaceMelee(kind.path, {2.0f * i, 0, 0}));
    world().tick();
    for (EnemyStickmanMelee* enemy : enemies) {
      const engine::Vec3 scale = enemy->transform().local_scale();
      EXPECT_GE(scale.x, 0.45f);
      EXPECT_LE(scale.x, 0.85f);
      EXPECT_EQ(scale.y, scale.x);
      EXPECT_EQ(scale.z, scale.x);
      // With the scale between 0.45 and 0.85 the reach lies between 4.35 m and 5.55 m. Other tests
      // rely on these limits when they place a player at a fixed distance.
      EXPECT_NEAR(enemy->AttackRange(), 3.0f + 3.0f * scale.x, 1e-5f);

      ASSERT_GE(enemy->Weapons().size(), 2u);
      ASSERT_NE(enemy->ChosenWeapon(), nullptr);
      // Variants that were not chosen leave empty references in the list. It keeps its length, so
      // ChosenWeaponIndex() still points at the right slot.
      int alive = 0;
      for (const auto& weapon : enemy->Weapons())
        alive += weapon ? 1 : 0;
      EXPECT_EQ(alive, 1);
      EXPECT_EQ(enemy->Weapons()[static_cast<std::size_t>(enemy->ChosenWeaponIndex())].get(),
                enemy->ChosenWeapon());
      chosen.insert(enemy->ChosenWeaponIndex());
    }
    // If two variants were equally likely, twelve enemies would all agree about once in 2048
    // draws.
    EXPECT_GT(chosen.size(), 1u) << "every enemy kept the same variant";
    enemies.front()->GetDamage(10.0f, true);  // and its ragdoll
    world().tick();
    EXPECT_EQ(log.count("content error"), 0) << log.text();
  }
}

TEST_F(EnemyStickmanMeleeTest, ChasesWhileFarSwingsOnceCloseAndIdlesBeyondNotice) {
  StickmanController& player = PlacePlayer({0, 0, 20});
  EnemyStickmanMelee& enemy = PlaceMelee("Game/EnemyMelee", {0, 0, 0});
  RunSeconds(0.1f);
  EXPECT_TRUE(Playing(enemy, "Run"));
  EXPECT_FALSE(Playing(enemy, "Attack"));
  EXPECT_NEAR(enemy.Agent()->destination().z, 20.0f, 0.5f);

  bool swung = false;
  // Six seconds is ample: from 20 m to the shortest reach of 4.35 m is 15.65 m, which takes about
  // 2.9 s at 5.5 m/s.
  for (int frame = 0; frame < 6 * 60 && !swung; ++frame) {
    world().tick();
    swung = Playing(enemy, "Attack");
  }
  ASSERT_TRUE(swung);
  const float d = std::abs(20.0f - enemy.transform().position().z);
  EXPECT_LE(d, enemy.AttackRange() + 0.5f);
  EXPECT_GT(d, EnemyStickmanMelee::HitReach);  // swings start well before the hit reach

  // The player steps beyond the notice distance plus the chase margin: the swing turns back into
  // a chase, which gives up the next frame.
  player.transform().set_position({0, 0, 140});
  world().tick();
  EXPECT_TRUE(Playing(enemy, "Run"));
  world().tick();
  EXPECT_TRUE(Playing(enemy, "Idle"));
  EXPECT_TRUE(enemy.Agent()->is_stopped());
}

// Sight matters only for picking the player up again, but it must not be blocked by the enemy's
// own colliders, only by the world between them.
TEST_F(EnemyStickmanMeleeTest, SightIsBlockedByWallsButNotByTheEnemyItself) {
  StickmanController& player = PlacePlayer({10, 0, 30});
  EnemyStickmanMelee& open = PlaceMelee("Game/EnemyMelee", {-10, 0, 0});
  EnemyStickmanMelee& walled = PlaceMelee("Game/EnemyMelee", {10, 0, 0});
  // The wall stands halfway along the straight line from the walled enemy to the player. The open
  // enemy's line crosses z = 15 at x = 0, well to the side of it.
  AddWall({10, 2, 15}, {4, 4, 1});
  // Only the walled enemy is held, because running on could bring it round the wall and into view.
  // The open one may move, as its way to the player is clear.
  RunHolding(0.5f, walled.object(), player.object());
  EXPECT_TRUE(open.CanSeeTarget());
  // Less than the 0.5 s that was run, leaving room for the frames before the enemy has a target.
  EXPECT_GT(open.TimeSeeingTarget(), 0.3f);
  EXPECT_FALSE(walled.CanSeeTarget());
  EXPECT_EQ(walled.TimeSeeingTarget(), 0.0f);

  // A box on the line from the eye to the player, clear of the eye: looked past when it belongs to
  // the enemy, blocking when the same box stands on its own.
  struct Screen {
    const char* name;
    engine::Vec3 enemyAt;
    bool own;
    bool sees;
  };
  const Screen screens[] = {{"own box", {-10, 0, 60}, true, true}, {"free box", {30, 0, 0}, false, false}};
  std::vector<EnemyStickmanMelee*> screened;
  for (const Screen& screen : screens)
    screened.push_back(&PlaceMelee("Game/EnemyMelee", screen.enemyAt));
  const engine::Vec3 player_at = player.transform().position();
  const auto on_line = [&](std::size_t i) {
    const engine::Vec3 eye = screens[i].enemyAt + engine::Vec3{0, 2, 0};
    // Half the diagonal of a 0.6 m cube is about 0.52 m, so a box centred one metre away cannot
    // contain the eye, however it is turned.
    return eye + glm::normalize(player_at - eye);  // a metre from the eye
  };
  std::vector<engine::SceneObject*> boxes;
  for (std::size_t i = 0; i < screened.size(); ++i) {
    engine::SceneObject& box =
        world().create_object("SightScreen", screens[i].own ? &screened[i]->object() : nullptr);
    box.add_component<engine::BoxCollider>()->set_size({0.6f, 0.6f, 0.6f});
    boxes.push_back(&box);
  }
  // Everything is put back before each frame; the boxes too, as an enemy turns its children with it.
  const auto run_held = [&](float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
      for (std::size_t i = 0; i < screened.size(); ++i) {
        // The enemy goes first and its box second. The other way round, moving the enemy would
        // carry its child box off the line.
        screened[i]->transform().set_position(screens[i].enemyAt);
        boxes[i]->transform().set_position(on_line(i));
      }
      player.transform().set_position(player_at);
      world().tick();
    }
  };
  run_held(0.6f);
  auto* physics = world().system<engine::PhysicsWorld>();
  ASSERT_NE(physics, nullptr);
  for (std::size_t i = 0; i < screened.size(); ++i) {
    SCOPED_TRACE(screens[i].name);
    const engine::Vec3 eye = screens[i].enemyAt + engine::Vec3{0, 2, 0};
    engine::RaycastHit first;
    // A plain physics query, which knows nothing of ownership, has to meet the box first in both
    // cases. Without this check the own box could pass simply by standing off the line.
    ASSERT_TRUE(physics->raycast(eye, player_at - eye, engine::PhysicsWorld::unlimited,
                                 engine::default_query_mask, &first));
    EXPECT_EQ(first.object, boxes[i]);  // the box is what the eye meets first
    EXPECT_EQ(screened[i]->CanSeeTarget(), screens[i].sees);
    if (screens[i].sees) {
      EXPECT_GT(screened[i]->TimeSeeingTarget(), 0.4f);
    } else {
      EXPECT_EQ(screened[i]->TimeSeeingTarget(), 0.0f);
    }
  }
}

TEST_F(EnemyStickmanMeleeTest, SwingHitsOnlyATargetWithinTwoMetresAtTheCheck) {
  struct Case {
    float distance;
    bool hit;
  };
  for (const Case c : {Case{1.5f, true}, Case{3.0f, false}}) {
    SCOPED_TRACE(::testing::Message() << "player at " << c.distance << " m");
    SetUp();
    StickmanController& player = PlacePlayer({c.distance, 0, 0});
    EnemyStickmanMelee& enemy = PlaceMelee("Game/EnemyMelee", {0, 0, 0});
    int hits_raised = 0;
    // The handler captures a local by reference, so it has to be unsubscribed under the same owner
    // and name before hits_raised goes out of scope at the end of the round.
    GameModel::PlayerHitByEnemy.Subscribe(this, "Count", [&] { ++hits_raised; });

    // Both within the swing reach (4.35 m at the least); positions are held every frame.
    RunHolding(0.1f, enemy.object(), player.object());
    EXPECT_TRUE(Playing(enemy, "Attack"));
    EXPECT_EQ(GameModel::PlayerHealth(), 1.0f);  // the check comes 0.2 s into the swing
    RunHolding(3.0f, enemy.object(), player.object());
    if (c.hit) {
      EXPECT_LT(GameModel::PlayerHealth(), 1.0f);
      // Three hits are asked for so that a swing which lands once and never repeats would fail.
      EXPECT_GE(hits_raised, 3);  // one per swing
      EXPECT_GE(LiveObjectsNamed("BloodImpact"), 1);
    } else {
      EXPECT_EQ(GameModel::PlayerHealth(), 1.0f);
      EXPECT_EQ(hits_raised, 0);
      EXPECT_EQ(LiveObjectsNamed("BloodImpact"), 0);
    }
    GameModel::PlayerHitByEnemy.Unsubscribe(this, "Count");
    TearDown();
  }
}

// The same world seed draws the same numbers in each case, so the first hit differs only by the
// target's speed and the frame time at the check.
TEST_F(EnemyStickmanMeleeTest, HitScalesWithFrameTimeAndAMovingTargetTakesThirtyPercent) {
  struct Case {
    const char* name;
    bool moving;
    float frame;
    float factor;  // of the standing, 1/60 s case
  };
  const Case cases[] = {{"standing", false, kFrame, 1.0f},
                        {"moving", true, kFrame, 0.3f},
                        {"standing, 1/30 s frames", false, 2.0f * kFrame, 2.0f}};
  float reference = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    StickmanController& player = PlacePlayer({1.5f, 0, 0});
    if (c.moving) player.object().add_component<Strafe>();
    EnemyStickmanMelee& enemy = PlaceMelee("Game/EnemyMelee", {0, 0, 0});
    float first_hit = 0.0f;
    // Stops at the first loss of health, so a single hit is measured and not a sum. It relies on
    // the player starting each case at full health, 1.0.
    for (int frame = 0; frame < 120 && first_hit == 0.0f; ++frame) {
      world().tick(c.frame);
      // Only the enemy is put back. The strafing player has to keep moving under its own control,
      // and its steps cancel out anyway.
      enemy.transform().set_position({0, 0, 0});
      first_hit = 1.0f - GameModel::PlayerHealth();
    }
    ASSERT_GT(first_hit, 0.0f);
    // A hit takes at most twice the frame time: about 0.033 when standing at 1/60 s, 0.01 when
    // moving, and 0.067 at 1/30 s frames.
    EXPECT_LE(first_hit, 2.0f * c.frame * (c.moving ? 0.3f : 1.0f) + 1e-6f);
    if (c.moving) {
      // Confirms that the strafe really registers as movement; otherwise the 0.3 factor would not
      // be what is tested.
      EXPECT_GT(glm::length(player.MovementVelocity()), 2.0f);
    }
    // The first case supplies the reference for the others, so the standing 1/60 s case must stay
    // at the top of the table.
    if (reference == 0.0f) reference = first_hit;
    EXPECT_NEAR(first_hit, reference * c.factor, 1e-5f);
    TearDown();
  }
}

// The template's notice distance is 100 m; a chase runs on up to 20 m beyond it.
TEST_F(EnemyStickmanMeleeTest, AChaseGivesUpTwentyMetresBeyondTheNoticeDistance) {
  struct Case {
    float distance;
    bool chases;
  };
  for (const Case c : {Case{119.5f, true}, Case{120.5f, false}}) {
    SCOPED_TRACE(::testing::Message() << "player " << c.distance << " m away");
    SetUp();
    BuildGround(150.0f);
    StickmanController& player = PlacePlayer({0, 0, 30});
    EnemyStickmanMelee& enemy = PlaceMelee("Game/EnemyMelee", {0, 0, 0});
    RunSeconds(0.1f);
    // The chase has to be running before the player moves away, because both tested distances lie
    // beyond the 100 m at which an enemy takes notice.
    ASSERT_TRUE(Playing(enemy, "Run"));
    // The enemy has already run a little way from the origin, so the real gap is slightly less
    // than c.distance. That run-up must stay under half a metre, or 120.5 would fall inside the
    // 120 m band.
    player.transform().set_position({0, 0, c.distance});
    RunHolding(0.2f, enemy.object(), player.object());
    EXPECT_EQ(Playing(enemy, "Run"), c.chases);
    EXPECT_EQ(Playing(enemy, "Idle"), !c.chases);
    TearDown();
  }
}

// A chase that gives up still swings at a player no more than half a metre beyond the reach. With
// a notice distance of -20 m no distance is inside the chase band, so every chase gives up at once.
TEST_F(EnemyStickmanMeleeTest, AChaseThatGivesUpSwingsAtAPlayerHalfAMetreBeyondTheReach) {
  struct Case {
    float beyondReach;
    bool swings;
  };
  for (const Case c : {Case{0.4f, true}, Case{0.6f, false}}) {
    SCOPED_TRACE(::testing::Message() << "player " << c.beyondReach << " m beyond the reach");
    SetUp();
    StickmanController& player = PlacePlayer({0, 0, 30});
    EnemyStickmanMelee& enemy = PlaceMelee("Game/EnemyMelee", {0, 0, 0});
    enemy.SetMinDetectDist(-20.0f);
    world().tick();  // starts: the reach is drawn
    // The reach differs from enemy to enemy, so the distance is built from the drawn value. A
    // reach of 4.35 m puts the limit at 4.85 m, between the tested 4.75 m and 4.95 m. Set-up comes
    // only in the next tick, so no chase has begun before this move.
    player.transform().set_position({0, 0, enemy.AttackRange() + c.beyondReach});
    RunHolding(0.1f, enemy.object(), player.object());
    EXPECT_EQ(Playing(enemy, "Attack"), c.swings);
    EXPECT_EQ(Playing(enemy, "Idle"), !c.swings);
    TearDown();
  }
}

TEST_F(EnemyStickmanMeleeTest, SwingsGoOnUntilThePlayerIsAMetreBeyondTheReach) {
  StickmanController& player = PlacePlayer({1.5f, 0, 0});
  EnemyStickmanMelee& enemy = PlaceMelee("Game/EnemyMelee", {0, 0, 0});
  RunHolding(0.1f, enemy.object(), player.object());
  ASSERT_TRUE(Playing(enemy, "Attack"));

  player.transform().set_position({enemy.AttackRange() + 0.9f, 0, 0});
  int swinging_frames = 0;
  for (int frame = 0; frame < 90; ++frame) {  // longer than a swing: the next one starts too
    // One tick per call, so that the clip can be looked at after every single frame.
    RunHolding(kFrame, enemy.object(), player.object());
    ASSERT_FALSE(Playing(enemy, "Run")) << "frame " << frame;
    swinging_frames += Playing(enemy, "Attack") ? 1 : 0;
  }
  // Leaves five of the 90 frames for the change from one swing to the next, when the clip may not
  // be reported as playing.
  EXPECT_GE(swinging_frames, 85);

  player.transform().set_position({enemy.AttackRange() + 1.1f, 0, 0});
  RunHolding(kFrame, enemy.object(), player.object());
  EXPECT_TRUE(Playing(enemy, "Run"));
}

TEST_F(EnemyStickmanMeleeTest, SwingOfAnEnemyKilledBeforeItsCheckDealsNothing) {
  PlacePlayer({1.5f, 0, 0});
  EnemyStickmanMelee& enemy = PlaceMelee("Game/EnemyMelee", {0, 0, 0});
  // A Ref turns false once its object is destroyed, which the plain reference cannot show.
  engine::Ref<engine::SceneObject> object = &enemy.object();
  for (int frame = 0; frame < 30 && !Playing(enemy, "Attack"); ++frame)
    world().tick();
  ASSERT_TRUE(Playing(enemy, "Attack"));
  // Half of the 0.2 s between the start of a swing and its hit check, so the enemy dies with the
  // check still pending.
  RunSeconds(0.1f);
  enemy.GetDamage(100.0f, true);
  EXPECT_FALSE(object);
  // Runs well past the moment when the check would have come, so a check that outlived its enemy
  // would show as lost health.
  RunSeconds(1.0f);
  EXPECT_EQ(GameModel::PlayerHealth(), 1.0f);
}

TEST_F(EnemyStickmanMeleeTest, IdleWaitsWhileThePlayerIsInactiveAndAChaseGoesOn) {
  StickmanController& player = PlacePlayer({0, 0, 15});
  EnemyStickmanMelee& enemy = PlaceMelee("Game/EnemyMelee", {0, 0, 0});
  RunSeconds(0.1f);
  ASSERT_TRUE(Playing(enemy, "Run"));

  GameModel::IsPlayerActive = false;
  const float before = enemy.transform().position().z;
  RunSeconds(0.5f);
  EXPECT_TRUE(Playing(enemy, "Run"));  // a chase goes on while it has a target
  // At 5.5 m/s half a second covers about 2.75 m, and the player is still more than 10 m off, so
  // no swing interrupts the chase.
  EXPECT_GT(enemy.transform().position().z, before + 0.5f);

  enemy.ShootAttack();  // idle, as the animation content may ask
  const engine::Vec3 idle_at = enemy.transform().position();
  RunSeconds(1.0f);
  EXPECT_TRUE(Playing(enemy, "Idle"));
  EXPECT_LT(glm::distance(enemy.transform().position(), idle_at), 0.05f);

  // The idle enemy picks the player up again only once this flag is back, which is what the
  // following Run check shows.
  GameModel::IsPlayerActive = true;
  RunSeconds(0.1f);
  EXPECT_TRUE(Playing(enemy, "Run"));
  EXPECT_EQ(enemy.Target(), &player.object());
}

TEST_F(EnemyStickmanMeleeTest, PlayerKillCountsOnceUnderItsKindAfterTheTotal) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.path);
    SetUp();
    PlacePlayer({30, 0, 0});
    EnemyStickmanMelee& enemy = PlaceMelee(kind.path, {0, 0, 0});
    RunSeconds(0.05f);
    ASSERT_TRUE(Registered(enemy));
    engine::Ref<engine::SceneObject> object = &enemy.object();

    std::vector<std::pair<int, int>> seen;  // total and kind count when the kill event is raised
    GameModel::EnemyKilled.Subscribe(this, "Seen", [&] {
      seen.emplace_back(GameModel::KilledEnemiesCount, GameModel::GetKills(kind.type));
    });
    // One hit of 10 is enough to kill, so the second and third land on an enemy that is already
    // dead and must change nothing.
    for (int i = 0; i < 3; ++i)
      enemy.GetDamage(10.0f, true);  // several hits in one frame
    GameModel::EnemyKilled.Unsubscribe(this, "Seen");

    // The single entry shows that the event is raised once; {1, 0} shows that the total has
    // already risen by then while the count for the kind has not.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{1, 0}}));
    EXPECT_EQ(GameModel::KilledEnemiesCount, 1);
    for (EnemyType other : kAllEnemyTypes) {
      EXPECT_EQ(GameModel::GetKills(other), other == kind.type ? 1 : 0) << engine::enum_name(other);
    }
    EXPECT_FALSE(Registered(enemy));
    EXPECT_FALSE(object);
    EXPECT_EQ(world().find_all<DestroyAfterTime>().size(), 1u);
    EXPECT_EQ(LiveObjectsNamed("RagdollMelee"), 1);
    TearDown();
  }
}

TEST_F(EnemyStickmanMeleeTest, DeathLeavesAScaledRagdollForFifteenSecondsAndAWeaponThatStays) {
  struct Case {
    const char* name;
    bool by_player;
  };
  for (const Case c : {Case{"by the player", true}, Case{"by another enemy", false}}) {
    SCOPED_TRACE(c.name);
    SetUp();
    PlacePlayer({30, 0, 0});
    // A parent other than the scene root shows where the dropped weapon goes: it must end up
    // beside the enemy, not under the ragdoll or at the top of the scene.
    engine::SceneObject& group = world().create_object("Group");
    EnemyStickmanMelee& enemy = PlaceMelee("Game/EnemyMeleeKnight", {0, 0, 0}, &group);
    RunSeconds(0.05f);
    // Scale, weapon and height are read beforehand because the enemy is gone once GetDamage
    // returns.
    const float scale = enemy.transform().local_scale().x;
    engine::Ref<engine::SceneObject> weapon = enemy.ChosenWeapon();
    ASSERT_TRUE(weapon);

    const float held_at = weapon.get()->transform().position().y;
    enemy.GetDamage(100.0f, c.by_player);
    EXPECT_EQ(GameModel::KilledEnemiesCount, c.by_player ? 1 : 0);
    EXPECT_EQ(GameModel::GetKills(EnemyType::MeleeKnight), c.by_player ? 1 : 0);
    EXPECT_EQ(GameModel::Enemies->size(), 0u);

    const auto timers = world().find_all<DestroyAfterTime>();
    ASSERT_EQ(timers.size(), 1u);
    engine::SceneObject& ragdoll_object = timers.front()->object();
    const engine::Ref<engine::SceneObject> ragdoll = &ragdoll_object;
    EXPECT_EQ(timers.front()->TimerMax, 15.0f);
    // The enemy's random size has to carry over, or the body would visibly change size at the
    // moment of death.
    EXPECT_EQ(ragdoll_object.transform().local_scale(), (engine::Vec3{scale, scale, scale}));

    const engine::SceneObject* dropped = weapon.get();
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(dropped->parent(), &group);
    EXPECT_NE(dropped->get_component<engine::Rigidbody>(), nullptr);
    EXPECT_NE(dropped->get_component<engine::BoxCollider>(), nullptr);
    EXPECT_EQ(dropped->get_component<SelfDestroyTimer>(), nullptr);

    RunSeconds(15.5f);
    EXPECT_FALSE(ragdoll);
    // Fetched again through the Ref, since the earlier raw pointer would say nothing about whether
    // the weapon outlived those 15.5 seconds.
    dropped = weapon.get();
    ASSERT_NE(dropped, nullptr);
    EXPECT_LT(dropped->transform().position().y, held_at);  // it fell free
    TearDown();
  }
}

TEST_F(EnemyStickmanMeleeTest, WithoutAKeptWeaponNothingDropsAndTheDeathGoesOn) {
  PlacePlayer({30, 0, 0});
  // Two ways to have no weapon at death: this enemy never had a list to choose from, while the
  // other one loses its weapon after choosing it.
  EnemyStickmanMelee& bare = BuildEdited("Game/EnemyMelee", {0, 0, 0},
                                         [](nlohmann::json& entry) { MeleeEntry(entry).erase("_weapons"); });
  EnemyStickmanMelee& robbed = PlaceMelee("Game/EnemyMelee", {5, 0, 0});
  RunSeconds(0.05f);
  EXPECT_EQ(bare.ChosenWeaponIndex(), -1);
  EXPECT_EQ(bare.ChosenWeapon(), nullptr);
  ASSERT_NE(robbed.ChosenWeapon(), nullptr);
  world().destroy(robbed.ChosenWeapon());
  EXPECT_EQ(robbed.ChosenWeapon(), nullptr);

  bare.GetDamage(10.0f, true);
  robbed.GetDamage(10.0f, true);
  RunSeconds(0.1f);
  EXPECT_EQ(GameModel::GetKills(EnemyType::Melee), 2);
  EXPECT_EQ(world().find_all<DestroyAfterTime>().size(), 2u);
  // A dropped weapon gets a Rigidbody of its own, so a third one here would mean that something
  // was dropped.
  EXPECT_TRUE(world().find_all<engine::Rigidbody>().size() == 2u);  // the two ragdolls only
  EXPECT_EQ(LiveObjectsNamed("EnemyMelee"), 0);
}

TEST_F(EnemyStickmanMeleeTest, WithoutARagdollTemplateTheDeathIsLoggedOnceAndGoesOn) {
  world().registry().add<MeleeWithLostRagdoll>("MeleeWithLostRagdoll");
  struct Case {
    const char* name;
    std::function<void(nlohmann::json&)> edit;
    const char* logged;
  };
  // Erasing the key leaves the reference empty. Changing the component type builds the subclass
  // above, whose path is set but leads nowhere.
  const Case cases[] = {
      {"empty reference", [](nlohmann::json& e) { MeleeEntry(e).erase("_ragdollPrefab"); },
       "no ragdoll template ''"},
      {"path with no template", [](nlohmann::json& e) { MeleeEntry(e)["type"] = "MeleeWithLostRagdoll"; },
       "no ragdoll template 'Game/NoSuchRagdoll'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlacePlayer({30, 0, 0});
    EnemyStickmanMelee& enemy = BuildEdited("Game/EnemyMelee", {0, 0, 0}, c.edit);
    // The log line names the object, so a distinct name ties the message to this enemy and also
    // lets the later count find it.
    enemy.object().set_name("Lost");
    RunSeconds(0.05f);
    engine::Ref<engine::SceneObject> weapon = enemy.ChosenWeapon();
    ASSERT_TRUE(weapon);

    // Started after set-up, so only messages from the death are counted. Three hits must still
    // give a single line.
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i)
      enemy.GetDamage(10.0f, true);
    RunSeconds(0.1f);
    EXPECT_EQ(log.count(std::string("EnemyStickmanMelee on 'Lost': ") + c.logged), 1) << log.text();
    EXPECT_TRUE(world().find_all<DestroyAfterTime>().empty());
    EXPECT_EQ(GameModel::GetKills(EnemyType::Melee), 1);
    EXPECT_EQ(LiveObjectsNamed("Lost"), 0);
    // The weapon drops even though no ragdoll could be made, so the two steps must not depend on
    // each other.
    const engine::SceneObject* dropped = weapon.get();
    ASSERT_NE(dropped, nullptr);
    EXPECT_NE(dropped->get_component<engine::Rigidbody>(), nullptr);
    TearDown();
    SetUp();
    // The class is registered through the world's registry, so it is added again after each SetUp
    // and before the next build. Ending the round with SetUp also leaves a live fixture for
    // gtest's own closing TearDown.
    world().registry().add<MeleeWithLostRagdoll>("MeleeWithLostRagdoll");
  }
}

}  // namespace
}  // namespace fivezones::testing
