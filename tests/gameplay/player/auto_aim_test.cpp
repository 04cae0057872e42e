/*
 * Checks the aiming and firing of the player's gun against scenes built from capsules, boxes and
 * walls. FindAimedEnemy sends a stack of level rays forward from the shooter, lowest first, and
 * answers with the enemy met by the first ray that finds one. FireTick damages that enemy and
 * leaves an impact matching its blood type, or marks the surface ahead when no enemy is found.
 * Tables of cases rebuild the world for each row, so no object carries over from one to the next.
 */
#include "gameplay/player/auto_aim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "gameplay/enemies/enemy_base.h"
#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "model/game_world.h"
#include "platform/base/log_capture.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/render/particle_system.h"
#include "support/game/play_fixture.h"

namespace fivezones::testing {
namespace {

using engine::Vec3;

// An enemy that only keeps score of the damage it takes.
class TargetEnemy : public EnemyBase {
 public:
  // Hits that are not flagged as the player's leave the count unchanged.
  void OnGetDamage(bool byPlayer) override { hits_by_player += byPlayer ? 1 : 0; }
  // Writes the field directly, so setting up health does not count as a hit.
  void SetHealth(float health) { _health = health; }
  int hits_by_player = 0;
};

class AutoAimTest : public PlayFixture {
 protected:
  // A bare shooter (not the player) at `position`, turned `yaw` degrees about the vertical axis.
  engine::Transform& AddShooter(const Vec3& position, float yaw = 0.0f) {
    engine::SceneObject& shooter = world().create_object("Shooter");
    shooter.transform().set_position(position);
    shooter.transform().set_euler_angles({0.0f, yaw, 0.0f});
    return shooter.transform();
  }

  // An enemy tagged "Enemy" whose own upright capsule (radius 0.5 m, 2 m tall) stands on `base`.
  TargetEnemy& AddEnemy(const Vec3& base, const std::string& name = "Enemy") {
    engine::SceneObject& object = world().create_object(name);
    object.set_tag("Enemy");
    object.transform().set_position(base);
    auto* capsule = object.add_component<engine::CapsuleCollider>();
    capsule->set_radius(0.5f);
    capsule->set_height(2.0f);
    // Lifts the capsule by half its height, so its foot is at `base`: a base at y 9.8 spans 9.8 to
    // 11.8.
    capsule->set_center({0.0f, 1.0f, 0.0f});
    auto* enemy = object.add_component<TargetEnemy>();
    // Far above the damage dealt in these tests, so an enemy survives and its exact loss can be
    // read.
    enemy->SetHealth(1000.0f);
    return *enemy;
  }

  // An untagged enemy whose only collider is a box `size` tall and 1 m wide on a grandchild tagged
  // "EnemyHitZone" (under an intermediate child without an enemy), its bottom at `base`.
  TargetEnemy& AddHitZoneEnemy(const Vec3& base, float height = 2.0f) {
    // The enemy script sits on the root and the collider two levels below it, so a hit has to be
    // traced up through the parents. The root itself has no tag.
    engine::SceneObject& root = world().create_object("ZonedEnemy");
    root.transform().set_position(base);
    auto* enemy = root.add_component<TargetEnemy>();
    enemy->SetHealth(1000.0f);
    engine::SceneObject& spine = world().create_object("Spine", &root);
    engine::SceneObject& zone = world().create_object("Chest", &spine);
    zone.set_tag("EnemyHitZone");
    // Raised by half its height, so the box runs from `base` upwards: a height of 24 at y 0 spans
    // 0 to 24.
    zone.transform().set_local_position({0.0f, height / 2.0f, 0.0f});
    zone.add_component<engine::BoxCollider>()->set_size({1.0f, height, 1.0f});
    return *enemy;
  }

  // Objects named `name` (an impact template's root name) now in the world.
  std::vector<engine::SceneObject*> ObjectsNamed(const std::string& name) {
    std::vector<engine::SceneObject*> found;
    for (const auto& object : world().objects()) {
      // A destroyed object can still be in the list until the world has removed it, so it is
      // skipped.
      if (!object->is_destroyed() && object->name() == name) found.push_back(object.get());
    }
    return found;
  }

  // Counts all three impact kinds together, so a total of one beside one match by name shows that
  // no second kind was spawned as well.
  int ImpactCount() {
    return static_cast<int>(ObjectsNamed("BloodImpact").size() + ObjectsNamed("ZombieBloodImpact").size() +
                            ObjectsNamed("BulletImpact").size());
  }
};

// True when two rotations turn every vector alike.
bool SameRotation(const engine::Quat& a, const engine::Quat& b) {
  // A quaternion and its negative describe the same rotation, hence the absolute value. The limit
  // allows a difference of about 1.6 degrees.
  return std::abs(glm::dot(a, b)) > 0.9999f;
}

TEST_F(AutoAimTest, FindsTheEnemyMetByTheLowestRayThatMeetsOne) {
  // The shooter stands at y 20 facing +z: its rays run at heights 11..27, one metre apart.
  struct Case {
    const char* name;
    // Builds the scene and returns the enemy the search must find (null: none).
    std::function<EnemyBase*()> build;
    float shooter_yaw = 0.0f;
  };
  const std::vector<Case> cases = {
      {"lowest ray (k -9) alone reaches a capsule spanning y 9.8..11.8",
       [this]() -> EnemyBase* {
         // The ray at 11 passes through the capsule, and the next one, at 12, is already above its
         // top at 11.8.
         return &AddEnemy({0, 9.8f, 30});
       }},
      {"a capsule wholly below the lowest ray",
       [this]() -> EnemyBase* {
         // The top is at 10.5, half a metre under the lowest ray at 11.
         AddEnemy({0, 8.5f, 30});
         return nullptr;
       }},
      {"highest ray (k +7) alone reaches a capsule spanning y 26.2..28.2",
       [this]() -> EnemyBase* {
         // The capsule begins just above the ray at 26, which leaves the one at 27 to find it.
         return &AddEnemy({0, 26.2f, 30});
       }},
      {"a capsule wholly above the highest ray",
       [this]() -> EnemyBase* {
         // The foot at 27.5 is above the last ray at 27.
         AddEnemy({0, 27.5f, 30});
         return nullptr;
       }},
      {"a hit zone on a grandchild stands for the enemy above it",
       [this]() -> EnemyBase* {
         return &AddHitZoneEnemy({0, 15, 30});
       }},
      {"the lower of two enemies wins even when the higher is nearer",
       [this]() -> EnemyBase* {
         // This one spans 22 to 24 and is 20 metres nearer, but the rays that could meet it come
         // after those that meet the enemy at 12 to 14.
         AddEnemy({0, 22, 10});
         return &AddEnemy({0, 12, 30});
       }},
      {"a disabled enemy ends the search with nothing",
       [this]() -> EnemyBase* {
         // Its low rays are tried first, and meeting the disabled enemy stops the search, so the
         // enabled one at 20 to 22 is not reached.
         AddEnemy({0, 12, 30}).set_enabled(false);
         AddEnemy({0, 20, 30});
         return nullptr;
       }},
      {"an Enemy tag without an enemy lets the higher rays go on",
       [this]() -> EnemyBase* {
         // The box spans 11 to 13 and carries the tag but no enemy script. Unlike a disabled enemy
         // it does not end the search, so rays above it find the enemy at 18 to 20.
         engine::SceneObject& prop = world().create_object("TaggedProp");
         prop.set_tag("Enemy");
         prop.transform().set_position({0, 12, 20});
         prop.add_component<engine::BoxCollider>()->set_size({2, 2, 2});
         return &AddEnemy({0, 18, 30});
       }},
      {"a wall takes the low rays, the enemy towers over it",
       [this]() -> EnemyBase* {
         AddWall({0, 10, 15}, {10, 20, 1});  // top at y 20
         // The enemy reaches y 24, so rays from 21 upwards clear the wall's top at 20 and hit it.
         return &AddHitZoneEnemy({0, 0, 30}, 24.0f);
       }},
      {"a wall hides an enemy no taller than itself",
       [this]() -> EnemyBase* {
         AddWall({0, 10, 15}, {10, 20, 1});
         // Its top at 19 is below the wall's top at 20, so every ray low enough to hit it meets
         // the wall first.
         AddHitZoneEnemy({0, 0, 30}, 19.0f);
         return nullptr;
       }},
      {"an enemy within 400 m",
       [this]() -> EnemyBase* {
         return &AddEnemy({0, 19, 390});
       }},
      {"an enemy beyond 400 m",
       [this]() -> EnemyBase* {
         // Even the near side, half a metre closer, is 400.5 away and out of range.
         AddEnemy({0, 19, 401});
         return nullptr;
       }},
      {"an enemy behind the shooter",
       [this]() -> EnemyBase* {
         AddEnemy({0, 19, -30});
         return nullptr;
       }},
      {"the rays follow the shooter's facing",
       [this]() -> EnemyBase* {
         // A yaw of 90 degrees turns forward from +z to +x, so this enemy is now to the side and
         // the one at x 30 is ahead.
         AddEnemy({0, 19, 30});
         return &AddEnemy({30, 19, 0});
       },
       90.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The world has to be fresh before build() runs, because the lambdas create their objects in
    // whatever world() returns at that moment.
    SetUp();
    engine::Transform& shooter = AddShooter({0, 20, 0}, c.shooter_yaw);
    EnemyBase* expected = c.build();
    EXPECT_EQ(AutoAim::FindAimedEnemy(world(), shooter), expected);
    TearDown();
  }
}

TEST_F(AutoAimTest, HitZoneTakesItsNearestEnemyAncestor) {
  TargetEnemy& outer = AddHitZoneEnemy({0, 19, 30});
  // Spine lies between the hit zone and the root, so walking up from the zone meets this enemy
  // before the outer one.
  auto* inner = outer.object().find_child("Spine")->add_component<TargetEnemy>();
  EXPECT_EQ(AutoAim::FindAimedEnemy(world(), AddShooter({0, 20, 0})), inner);
}

TEST_F(AutoAimTest, HitImpactFollowsTheBloodTypeAndDamageGoesToTheEnemy) {
  struct Case {
    BloodType blood;
    const char* impact;
    bool blood_point;
  };
  const Case cases[] = {
      {BloodType::RedBlood, "BloodImpact", true},
      {BloodType::ZombieBlood, "ZombieBloodImpact", false},
      {BloodType::None, "BulletImpact", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.impact);
    SetUp();
    StickmanController& player = PlacePlayer({0, 0, 0});
    player.transform().set_euler_angles({0, 10, 0});
    // Built from the player's own forward, which is turned by 10 degrees, so the enemy stands
    // exactly 20 metres ahead.
    const Vec3 base = player.transform().position() + player.transform().forward() * 20.0f;
    TargetEnemy& enemy = AddEnemy(base);
    enemy.BloodType = c.blood;
    // Without a BloodPoint the impact belongs at the enemy's own position; with one it moves 1.5
    // up to that point. The zombie row covers the first case.
    Vec3 expected_at = base;
    if (c.blood_point) {
      engine::SceneObject& point = world().create_object("BloodPoint", &enemy.object());
      point.transform().set_local_position({0, 1.5f, 0});
      enemy.BloodPoint = &point;
      expected_at = base + Vec3{0, 1.5f, 0};
    }

    EXPECT_EQ(AutoAim::FireTick(world(), player.transform(), 2.5f), &enemy);
    // 1000 less the 2.5 of this tick.
    EXPECT_FLOAT_EQ(enemy.Health(), 997.5f);
    EXPECT_EQ(enemy.hits_by_player, 1);
    EXPECT_EQ(ImpactCount(), 1);
    const auto impacts = ObjectsNamed(c.impact);
    ASSERT_EQ(impacts.size(), 1u);
    const engine::Transform& impact = impacts.front()->transform();
    EXPECT_NEAR(glm::distance(impact.position(), expected_at), 0.0f, 1e-4f);
    // On a hit the impact takes the shooter's rotation as it is, while a mark on a wall is turned
    // round to face back.
    EXPECT_TRUE(SameRotation(impact.rotation(), player.transform().rotation()));
    TearDown();
  }
}

TEST_F(AutoAimTest, WithoutAPlayerAHitDamagesButLeavesNoImpact) {
  ASSERT_FALSE(GameModel::Player);
  TargetEnemy& enemy = AddEnemy({0, 0, 20});
  enemy.BloodType = BloodType::RedBlood;
  // The shooter is a plain object, so damage and the returned enemy do not depend on a player; the
  // missing impact is the only difference.
  EXPECT_EQ(AutoAim::FireTick(world(), AddShooter({0, 0, 0}), 4.0f), &enemy);
  EXPECT_FLOAT_EQ(enemy.Health(), 996.0f);
  EXPECT_EQ(ImpactCount(), 0);
}

TEST_F(AutoAimTest, MissMarksTheFirstSurfaceAheadFacingBack) {
  StickmanController& player = PlacePlayer({0, 0, 0});
  player.transform().set_euler_angles({0, 20, 0});
  AddWall({0, 1, 20}, {60, 6, 1});  // near face at z 19.5

  EXPECT_EQ(AutoAim::FireTick(world(), player.transform(), 1.0f), nullptr);
  const auto marks = ObjectsNamed("BulletImpact");
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(ImpactCount(), 1);
  const engine::Transform& mark = marks.front()->transform();
  const Vec3 from = player.transform().position();
  const Vec3 forward = player.transform().forward();
  // Finds where the forward line crosses the wall's near face: the gap in z divided by forward.z
  // gives the length along the ray. From z 0 with a yaw of 20 degrees that is 19.5 / 0.94, about
  // 20.75.
  const Vec3 expected_at = from + forward * ((19.5f - from.z) / forward.z);
  EXPECT_NEAR(glm::distance(mark.position(), expected_at), 0.0f, 1e-3f);
  // The player's yaw of 20 plus a half turn.
  EXPECT_TRUE(SameRotation(mark.rotation(), engine::quat_from_euler({0, 200, 0})));
  EXPECT_NEAR(glm::distance(mark.forward(), -forward), 0.0f, 1e-4f);
}

TEST_F(AutoAimTest, MissLeavesNoMarkOnLayerTenOrInOpenSpace) {
  struct Case {
    const char* name;
    bool wall;
    int wall_layer;
  };
  const Case cases[] = {
      {"a wall on the no-marks layer", true, AutoAim::NoMarksLayer},
      {"nothing within range", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    StickmanController& player = PlacePlayer({0, 0, 0});
    // Same wall size and place as in the test above that does leave a mark, so the layer alone
    // makes the difference.
    if (c.wall) AddWall({0, 1, 20}, {60, 6, 1}).set_layer(c.wall_layer);
    EXPECT_EQ(AutoAim::FireTick(world(), player.transform(), 1.0f), nullptr);
    EXPECT_EQ(ImpactCount(), 0);
    TearDown();
  }
}

TEST_F(AutoAimTest, ImpactsPlayAndRemoveThemselves) {
  // The bare player of the fixture lacks its required references; the impacts are what is checked.
  StickmanController& player = PlacePlayer({0, 0, 0});
  // Begins after the player is placed, so anything logged while placing it is not captured.
  engine::LogCapture cap;
  AddWall({0, 1, 20}, {60, 6, 1});
  AutoAim::FireTick(world(), player.transform(), 1.0f);
  // At z 10 the enemy stands in front of the wall, so the first shot marked the wall and the next
  // two hit the enemy.
  TargetEnemy& red = AddEnemy({0, 0, 10});
  red.BloodType = BloodType::RedBlood;
  AutoAim::FireTick(world(), player.transform(), 1.0f);
  // Changing the blood type between shots gives one impact of each kind, which the lookups by name
  // below depend on.
  red.BloodType = BloodType::ZombieBlood;
  AutoAim::FireTick(world(), player.transform(), 1.0f);
  EXPECT_EQ(ImpactCount(), 3);
  // The particle systems need a tick before they have emitted anything.
  world().tick();
  for (const char* name : {"BulletImpact", "BloodImpact", "ZombieBloodImpact"}) {
    SCOPED_TRACE(name);
    const auto impacts = ObjectsNamed(name);
    ASSERT_EQ(impacts.size(), 1u);
    auto* particles = impacts.front()->get_component<engine::ParticleSystem>();
    ASSERT_NE(particles, nullptr);
    EXPECT_GT(particles->emitted_count(), 0);
  }
  // Nothing in the test destroys the impacts, so a count of zero after three seconds means that
  // they removed themselves.
  RunSeconds(3.0f);
  EXPECT_EQ(ImpactCount(), 0);
  EXPECT_EQ(cap.count("content error"), 0) << cap.text();
}

TEST_F(AutoAimTest, ATickGoesOnWhenNothingCanBeSpawned) {
  StickmanController& player = PlacePlayer({0, 0, 0});
  TargetEnemy& enemy = AddEnemy({0, 0, 10});
  enemy.BloodType = BloodType::RedBlood;
  engine::LogCapture cap;
  GameWorld::Bind(nullptr);  // the factory has nowhere to spawn
  EXPECT_EQ(AutoAim::FireTick(world(), player.transform(), 1.0f), &enemy);
  // The damage is dealt although no impact could be spawned.
  EXPECT_FLOAT_EQ(enemy.Health(), 999.0f);
  // With the enemy gone, the next shot misses and takes the other path, the mark on the wall,
  // which must cope with the missing world too.
  world().destroy(&enemy.object());
  world().tick();
  AddWall({0, 1, 20}, {60, 6, 1});
  EXPECT_EQ(AutoAim::FireTick(world(), player.transform(), 1.0f), nullptr);
  EXPECT_EQ(ImpactCount(), 0);
  // The failure is reported in the log, while both FireTick calls still return their normal
  // result.
  EXPECT_TRUE(cap.contains("no world to spawn"));
}

}  // namespace
}  // namespace fivezones::testing
