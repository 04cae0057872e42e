#include "platform/physics/character_body.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using engine::BoxCollider;
using engine::CharacterBody;
using engine::SceneObject;
using engine::Vec3;

constexpr float skin = 0.08f;

// A 2 m tall, 0.5 m radius character whose origin is at its feet, on a floor whose top is y = 0.
class CharacterBodyTest : public ::testing::Test {
 public:
  void SetUp() override { box("Floor", {0, -0.5f, 0}, {40, 1, 40}); }

  SceneObject& box(const char* name, const Vec3& position, const Vec3& size, const Vec3& euler = {0, 0, 0}) {
    SceneObject& o = world->create_object(name);
    o.transform().set_position(position);
    o.transform().set_euler_angles(euler);
    o.add_component<BoxCollider>()->set_size(size);
    return o;
  }
  CharacterBody& character(const Vec3& feet) {
    SceneObject& o = world->create_object("Hero");
    o.transform().set_position(feet);
    auto* body = o.add_component<CharacterBody>();
    body->set_center({0, 1, 0});
    return *body;
  }
  // Frames of 1/60 s, each with one simple_move at `speed` (m/s).
  void walk(CharacterBody& body, const Vec3& speed, int frames) {
    for (int i = 0; i < frames; ++i) {
      body.simple_move(speed);
      world->tick();
    }
  }
  static Vec3 feet(const CharacterBody& body) { return body.transform().position(); }

  TestContent content;
  std::unique_ptr<engine::World> world = content.make_world();
};

TEST_F(CharacterBodyTest, FallsLandsAndWalksOnTheGround) {
  CharacterBody& hero = character({0, 2, 0});
  walk(hero, {0, 0, 0}, 3);
  EXPECT_FALSE(hero.is_grounded());
  EXPECT_LT(hero.velocity().y, 0.0f);
  walk(hero, {0, 0, 0}, 60);
  EXPECT_TRUE(hero.is_grounded());
  EXPECT_EQ(hero.collision_flags(), CharacterBody::collided_below);
  EXPECT_NEAR(feet(hero).y, skin, 0.01f);
  // Its own colliders on children never block it.
  SceneObject& hitbox = world->create_object("Hitbox", &hero.object());
  hitbox.transform().set_local_position({0, 1, 0});
  hitbox.add_component<BoxCollider>()->set_size({1.2f, 2, 1.2f});
  EXPECT_FALSE(hitbox.get_component<BoxCollider>()->is_static());
  walk(hero, {3, 0, 0}, 60);
  EXPECT_NEAR(feet(hero).x, 3.0f, 0.06f);
  EXPECT_NEAR(feet(hero).y, skin, 0.01f);
  EXPECT_TRUE(hero.is_grounded());
  EXPECT_NEAR(hero.velocity().x, 3.0f, 1e-3f);
  // The hitbox came along.
  EXPECT_NEAR(hitbox.get_component<BoxCollider>()->world_bounds().center().x, feet(hero).x, 1e-4f);
}

TEST_F(CharacterBodyTest, SolidThingsStopItButTriggersDoNot) {
  struct Case {
    const char* name;
    // Puts something whose near face is at x = 3.
    std::function<void(CharacterBodyTest&)> place;
    bool blocks;
  };
  const Case cases[] = {
      {"wall",
       [](CharacterBodyTest& t) {
         t.box("Wall", {3.5f, 1, 0}, {1, 4, 10});
       },
       true},
      {"another character",
       [](CharacterBodyTest& t) {
         t.character({3.5f, skin, 0});
       },
       true},
      {"a kinematic body",
       [](CharacterBodyTest& t) {
         t.box("Crate", {3.5f, 0.5f, 0}, {1, 1, 10}).add_component<engine::Rigidbody>()->set_kinematic(true);
       },
       true},
      {"a dynamic body, which it does not push",
       [](CharacterBodyTest& t) {
         t.box("Crate", {3.5f, 0.5f, 0}, {1, 1, 10}).add_component<engine::Rigidbody>();
       },
       true},
      {"a trigger",
       [](CharacterBodyTest& t) {
         t.box("Zone", {3.5f, 1, 0}, {1, 4, 10}).get_component<BoxCollider>()->set_trigger(true);
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    world = content.make_world();
    SetUp();
    c.place(*this);
    CharacterBody& hero = character({0, skin, 0});
    walk(hero, {4, 0, 0}, 90);
    if (c.blocks) {
      EXPECT_NEAR(feet(hero).x, 3.0f - 0.5f - skin, 0.02f);
      EXPECT_TRUE(hero.collision_flags() & CharacterBody::collided_sides);
      EXPECT_NEAR(hero.velocity().x, 0.0f, 0.05f);
    } else {
      EXPECT_NEAR(feet(hero).x, 6.0f, 0.1f);
    }
    EXPECT_TRUE(hero.is_grounded());
  }
}

// A collider destroyed by itself stays in the physics world until the frame ends, but from the moment
// of destroy it blocks neither a move nor a character's ray.
TEST_F(CharacterBodyTest, AColliderDestroyedThisFrameNoLongerBlocks) {
  CharacterBody& hero = character({0, skin, 0});
  walk(hero, {0, 0, 0}, 2);
  SceneObject& wall = box("Wall", {3.5f, 1, 0}, {1, 4, 10});
  auto& physics = *world->system<engine::PhysicsWorld>();
  engine::SweepHit hit;
  ASSERT_TRUE(physics.solid_raycast({0, 1, 0}, {6, 0, 0}, &hero, &hit));
  EXPECT_EQ(hit.collider, wall.get_component<BoxCollider>());
  world->destroy(wall.get_component<BoxCollider>());
  EXPECT_FALSE(physics.solid_raycast({0, 1, 0}, {6, 0, 0}, &hero, &hit));
  hero.move({5, 0, 0});
  EXPECT_NEAR(feet(hero).x, 5.0f, 1e-3f);
  EXPECT_EQ(hero.collision_flags() & CharacterBody::collided_sides, 0u);
}

// Runs a function from its on_disable, which a destroyed component gets at the end of the frame.
class OnDisable : public engine::Component {
 public:
  void on_disable() override {
    if (action) action();
  }
  std::function<void()> action;
};

// The last hooks of what was destroyed alone run one after another; while they do, a collider
// destroyed in the same frame whose own hook has not come yet must neither block nor be hit.
TEST_F(CharacterBodyTest, AColliderWaitingForItsLastHooksNoLongerBlocks) {
  CharacterBody& hero = character({0, skin, 0});
  walk(hero, {0, 0, 0}, 2);
  SceneObject& wall = box("Wall", {3.5f, 1, 0}, {1, 4, 10});
  auto& physics = *world->system<engine::PhysicsWorld>();
  auto* watcher = world->create_object("Watcher").add_component<OnDisable>();
  bool ray_hit = true;
  bool blocked = true;
  watcher->action = [&] {
    engine::SweepHit hit;
    ray_hit = physics.solid_raycast({0, 1, 0}, {6, 0, 0}, &hero, &hit);
    hero.move({5, 0, 0});
    blocked = (hero.collision_flags() & CharacterBody::collided_sides) != 0;
  };
  // The watcher first, so its hook runs while the wall still waits for its own.
  world->destroy(watcher);
  world->destroy(wall.get_component<BoxCollider>());
  world->tick();
  EXPECT_FALSE(ray_hit);
  EXPECT_FALSE(blocked);
  EXPECT_NEAR(feet(hero).x, 5.0f, 1e-3f);
}

TEST_F(CharacterBodyTest, SlidesAlongAWallItMeetsAtAnAngle) {
  box("Wall", {3.5f, 1, 0}, {1, 4, 40});
  CharacterBody& hero = character({2, skin, 0});
  walk(hero, {3, 0, 3}, 60);
  EXPECT_NEAR(feet(hero).x, 3.0f - 0.5f - skin, 0.02f);
  // Along the wall it keeps the part of the motion that runs parallel to it.
  EXPECT_NEAR(feet(hero).z, 3.0f, 0.1f);
  // A wall turned 45 degrees lets it slide along it as well.
  const SceneObject& slanted = box("Slanted", {-3, 1, 0}, {1, 4, 40}, {0, 45, 0});
  CharacterBody& other = character({-1, skin, 0});
  walk(other, {-3, 0, 0}, 60);
  // It keeps clear of the wall (half its thickness plus the radius and skin) while moving along it.
  EXPECT_NEAR(slanted.transform().inverse_transform_point(feet(other)).x, 0.5f + 0.5f + skin, 0.02f);
  EXPECT_GT(std::abs(feet(other).z), 1.0f);
}

TEST_F(CharacterBodyTest, SlidesRoundAnotherCharacterWithoutPushingIt) {
  CharacterBody& standing = character({3, skin, 0});
  CharacterBody& hero = character({0, skin, -0.3f});
  float closest = 10.0f;
  for (int i = 0; i < 120; ++i) {
    hero.simple_move({3, 0, 0});
    world->tick();
    const Vec3 apart = feet(hero) - feet(standing);
    closest = std::min(closest, std::hypot(apart.x, apart.z));
  }
  // Two radii and its skin apart at the closest, then round it and on.
  EXPECT_GE(closest, 1.0f + skin - 0.01f);
  EXPECT_GT(feet(hero).x, 4.0f);
  EXPECT_EQ(feet(standing), Vec3(3, skin, 0));
}

TEST_F(CharacterBodyTest, MeetsWhatWasMovedThisFrameWhereItIsNow) {
  struct Case {
    const char* name;
    // Puts something far off; the test then moves it to x = 3.5 by its transform.
    std::function<SceneObject&(CharacterBodyTest&)> place;
  };
  const Case cases[] = {
      {"a collider on no body (an agent's)",
       [](CharacterBodyTest& t) -> SceneObject& {
         SceneObject& o = t.world->create_object("Agent");
         o.transform().set_position({3.5f, 0, 20});
         auto* capsule = o.add_component<engine::CapsuleCollider>();
         capsule->set_radius(0.5f);
         capsule->set_height(2.0f);
         capsule->set_center({0, 1, 0});
         return o;
       }},
      {"a kinematic body",
       [](CharacterBodyTest& t) -> SceneObject& {
         SceneObject& o = t.box("Crate", {3.5f, 0.5f, 20}, {1, 1, 1});
         o.add_component<engine::Rigidbody>()->set_kinematic(true);
         return o;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    world = content.make_world();
    SetUp();
    CharacterBody& hero = character({2.2f, skin, 0});
    SceneObject& other = c.place(*this);
    walk(hero, {0, 0, 0}, 10);
    // Moved after this frame's physics steps, just before the character moves.
    other.transform().set_position(other.transform().position() - Vec3(0, 0, 20));
    hero.move({0.5f, 0, 0});
    EXPECT_NEAR(feet(hero).x, 3.0f - 0.5f - skin, 0.02f);
  }
}

TEST_F(CharacterBodyTest, ABodyOfItsOwnThatItCarriesShowsInQueriesWhereItMovedTo) {
  CharacterBody& hero = character({0, skin, 0});
  SceneObject& shield = box("Shield", {0, 3.5f, 0}, {1, 1, 1});
  shield.set_parent(&hero.object());
  shield.add_component<engine::Rigidbody>()->set_kinematic(true);
  engine::PhysicsWorld& physics = *world->system<engine::PhysicsWorld>();
  walk(hero, {0, 0, 0}, 10);
  EXPECT_TRUE(physics.raycast({0, 10, 0}, {0, -1, 0}, 7.0f));
  hero.move({2, 0, 0});
  // The shield is its own body, not one of the hero's colliders, and came along all the same.
  EXPECT_FALSE(physics.raycast({0, 10, 0}, {0, -1, 0}, 7.0f));
  EXPECT_TRUE(physics.raycast({2, 10, 0}, {0, -1, 0}, 7.0f));
}

TEST_F(CharacterBodyTest, ClimbsAStepUpToItsStepOffsetButNotATallerOne) {
  struct Case {
    float height;
    float speed;  // m/s
    bool climbs;
  };
  const Case cases[] = {
      {0.2f, 3.0f, true}, {0.29f, 3.0f, true}, {0.2f, 0.5f, true}, {0.6f, 3.0f, false}, {1.0f, 3.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.height << " m at " << c.speed << " m/s");
    world = content.make_world();
    SetUp();
    box("Step", {4, c.height / 2, 0}, {4, c.height, 10});
    CharacterBody& hero = character({0, skin, 0});
    walk(hero, {c.speed, 0, 0}, static_cast<int>(4.0f / c.speed * 60.0f));
    if (c.climbs) {
      EXPECT_NEAR(feet(hero).y, c.height + skin, 0.02f);
      EXPECT_GT(feet(hero).x, 3.0f);
    } else {
      EXPECT_NEAR(feet(hero).y, skin, 0.02f);
      EXPECT_NEAR(feet(hero).x, 2.0f - 0.5f - skin, 0.02f);
    }
    EXPECT_TRUE(hero.is_grounded());
  }
}

TEST_F(CharacterBodyTest, WalksUpSlopesUnderItsLimitAndStandsOnThem) {
  struct Case {
    float degrees;
    // Set after its first moves, under the default of 45 degrees.
    float limit;
    bool climbs;
  };
  for (const Case c : {Case{20.0f, 45.0f, true}, Case{40.0f, 45.0f, true}, Case{60.0f, 45.0f, false},
                       Case{40.0f, 30.0f, false}}) {
    SCOPED_TRACE(::testing::Message() << c.degrees << " degrees, limit " << c.limit);
    world = content.make_world();
    SetUp();
    // A long plank turned about Z, its surface rising towards +x from about x = 1.
    const float a = glm::radians(c.degrees);
    const Vec3 centre(1.0f + 5.0f * std::cos(a) + 0.5f * std::sin(a), 5.0f * std::sin(a) - 0.5f * std::cos(a),
                      0);
    box("Ramp", centre, {10, 1, 10}, {0, 0, c.degrees});
    CharacterBody& hero = character({-1, skin, 0});
    walk(hero, {0, 0, 0}, 2);
    hero.set_slope_limit(c.limit);
    walk(hero, {2, 0, 0}, 180);
    const float height = feet(hero).y;
    if (c.climbs) {
      // About 4 m up the slope.
      EXPECT_NEAR(height, 4.0f * std::tan(a), 0.3f);
      // Left standing, it stays where it is.
      const Vec3 there = feet(hero);
      walk(hero, {0, 0, 0}, 60);
      EXPECT_NEAR(feet(hero).x, there.x, 0.01f);
      EXPECT_NEAR(feet(hero).y, there.y, 0.01f);
      EXPECT_TRUE(hero.is_grounded());
    } else {
      EXPECT_LT(height, 0.3f);
    }
  }
}

TEST_F(CharacterBodyTest, MoveReportsCeilingsAndWorksWithItsOwnGravity) {
  box("Ceiling", {0, 3.0f, 0}, {10, 1, 10});
  CharacterBody& hero = character({0, skin, 0});
  hero.move({0, -0.1f, 0});
  EXPECT_TRUE(hero.is_grounded());
  const unsigned flags = hero.move({0, 1, 0});
  EXPECT_TRUE(flags & CharacterBody::collided_above);
  EXPECT_FALSE(hero.is_grounded());
  // Its top stops `skin` below the ceiling at y = 2.5.
  EXPECT_NEAR(feet(hero).y, 2.5f - 2.0f - skin, 0.01f);
  // Game code may fall by its own gravity through move().
  for (int i = 0; i < 30; ++i)
    hero.move({0, -0.05f, 0});
  EXPECT_TRUE(hero.is_grounded());
  EXPECT_NEAR(feet(hero).y, skin, 0.01f);
}

TEST_F(CharacterBodyTest, DisabledBodyDoesNotMoveAndIsNotInTheWorld) {
  CharacterBody& hero = character({0, skin, 0});
  hero.set_enabled(false);
  EXPECT_EQ(hero.move({1, 0, 0}), CharacterBody::collided_none);
  EXPECT_EQ(feet(hero).x, 0.0f);
  EXPECT_FALSE(world->system<engine::PhysicsWorld>()->raycast({0, 1, -5}, {0, 0, 1}, 10));
  hero.set_enabled(true);
  EXPECT_TRUE(world->system<engine::PhysicsWorld>()->raycast({0, 1, -5}, {0, 0, 1}, 10));
}

}  // namespace
}  // namespace fivezones::testing
