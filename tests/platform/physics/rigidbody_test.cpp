/*
 * Drives rigid bodies through whole world ticks and reads the outcome back from the transform, the
 * velocity and the colliders. The fixture supplies a fresh world plus helpers that add a ball or a
 * floor, and steps() advances time in fixed slices of 0.02 s. Tests set state or queue forces
 * first and then step, because a body's motion is worked out during the tick. Expected values
 * follow the stepped sums and not the smooth formulas, so a different step length or order of
 * integration would change them.
 */
#include "platform/physics/rigidbody.h"

#include <gtest/gtest.h>

#include "platform/base/log_capture.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/sphere_collider.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using engine::ForceMode;
using engine::Rigidbody;
using engine::SceneObject;
using engine::Vec3;

class RigidbodyTest : public ::testing::Test {
 protected:
  // The ball has radius 0.5, so at rest on ground() its centre is at y = 0.5. Tests that study
  // forces or drag pass false for gravity, which leaves their own input as the sole cause of
  // motion.
  SceneObject& ball(const Vec3& position, bool gravity = true) {
    SceneObject& o = world->create_object("Ball");
    o.transform().set_position(position);
    o.add_component<engine::SphereCollider>()->set_radius(0.5f);
    o.add_component<Rigidbody>()->set_use_gravity(gravity);
    return o;
  }
  // The box is 1 thick and centred at y = -0.5, which puts its top face at y = 0. It has no
  // Rigidbody, so it stays put as a static collider.
  void ground() {
    SceneObject& o = world->create_object("Ground");
    o.transform().set_position({0, -0.5f, 0});
    o.add_component<engine::BoxCollider>()->set_size({20, 1, 20});
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i)
      world->tick(0.02f);
  }

  // Declared before world because world is built from it; members are destroyed in reverse order,
  // so the world goes first.
  TestContent content;
  std::unique_ptr<engine::World> world = content.make_world();
};

// The sum starts at 1 because each step updates the velocity before the position. That gives a
// drop of about 5.003 m, where the smooth formula gives 4.905 m; the tolerance of 0.01 tells the
// two apart.
TEST_F(RigidbodyTest, FallsUnderGravityAndTheTransformFollows) {
  SceneObject& o = ball({0, 20, 0});
  steps(50);  // one second
  // Stepped integration: 9.81 * 0.02^2 * (1 + 2 + ... + 50) metres.
  EXPECT_NEAR(o.transform().position().y, 20.0f - 9.81f * 0.0004f * 1275.0f, 1e-2f);
  EXPECT_NEAR(o.get_component<Rigidbody>()->velocity().y, -9.81f, 1e-2f);
  EXPECT_NEAR(o.transform().position().x, 0.0f, 1e-4f);
}

TEST_F(RigidbodyTest, LandsAndRestsOnTheGround) {
  ground();
  SceneObject& o = ball({0, 3, 0});
  // Falling 2.5 m takes about 0.7 s, so 3 s leaves ample time to settle.
  steps(150);
  EXPECT_NEAR(o.transform().position().y, 0.5f, 0.02f);
  EXPECT_NEAR(o.get_component<Rigidbody>()->velocity().y, 0.0f, 0.05f);
}

TEST_F(RigidbodyTest, ForceModesChangeTheVelocityAtTheNextStepOnly) {
  struct Case {
    ForceMode mode;
    float speed;  // m/s along x after one step, for 10 units on a 2 kg body
  };
  // With a mass of 2 and a step of 0.02 the speeds are 0.1, 0.2, 5 and 10: mass divides force and
  // impulse, and the step length scales force and acceleration.
  const Case cases[] = {
      {ForceMode::force, 10.0f / 2.0f * 0.02f},
      {ForceMode::acceleration, 10.0f * 0.02f},
      {ForceMode::impulse, 10.0f / 2.0f},
      {ForceMode::velocity_change, 10.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // A new world for each mode keeps earlier balls, which start at the same point, from colliding
    // with this one. Pointers into the previous world die here.
    world = content.make_world();
    auto* body = ball({0, 0, 0}, false).get_component<Rigidbody>();
    body->set_mass(2.0f);
    body->add_force({10, 0, 0}, c.mode);
    EXPECT_EQ(body->velocity().x, 0.0f);  // waits for the step
    steps(1);
    EXPECT_NEAR(body->velocity().x, c.speed, 1e-4f);
    // A second step without a new add_force must leave the speed alone, which shows that a queued
    // force is used up by one step.
    steps(1);
    EXPECT_NEAR(body->velocity().x, c.speed, 1e-4f);
  }
}

TEST_F(RigidbodyTest, RelativeForceUsesTheObjectsOwnAxes) {
  SceneObject& o = ball({0, 0, 0}, false);
  o.transform().set_euler_angles({0, 90, 0});
  auto* body = o.get_component<Rigidbody>();
  body->add_relative_force({0, 0, 3}, ForceMode::velocity_change);
  steps(1);
  const Vec3 expected = o.transform().forward() * 3.0f;
  EXPECT_NEAR(body->velocity().x, expected.x, 1e-3f);
  EXPECT_NEAR(body->velocity().z, expected.z, 1e-3f);
  // Guards the test itself: had the turn not moved forward onto the x axis, a force applied along
  // world axes would pass the two checks above.
  EXPECT_GT(std::abs(expected.x), 2.9f);
}

TEST_F(RigidbodyTest, KinematicBodyIgnoresForcesAndGravityAndGoesWhereItsTransformSays) {
  SceneObject& o = ball({0, 5, 0});
  auto* body = o.get_component<Rigidbody>();
  body->set_kinematic(true);
  // This impulse must be dropped and not stored: x is still 3 at the end, after the body has
  // become dynamic again.
  body->add_force({100, 0, 0}, ForceMode::impulse);
  steps(20);
  EXPECT_EQ(o.transform().position(), Vec3(0, 5, 0));
  EXPECT_EQ(body->velocity(), Vec3(0.0f));
  o.transform().set_position({3, 5, 0});
  steps(1);
  EXPECT_EQ(o.transform().position(), Vec3(3, 5, 0));
  // Dynamic again, it falls from where it is.
  body->set_kinematic(false);
  // Ten steps drop it 9.81 * 0.0004 * 55 = 0.22 m, to about 4.78.
  steps(10);
  EXPECT_LT(o.transform().position().y, 4.9f);
  EXPECT_NEAR(o.transform().position().x, 3.0f, 1e-4f);
}

TEST_F(RigidbodyTest, AddedAtRunTimeToAnObjectWithACollider) {
  ground();
  // The collider comes first and is static until the body arrives; a second collider comes after.
  SceneObject& crate = world->create_object("Crate");
  crate.transform().set_position({0, 4, 0});
  crate.add_component<engine::BoxCollider>();
  steps(5);
  EXPECT_TRUE(crate.get_component<engine::BoxCollider>()->is_static());
  crate.add_component<Rigidbody>();
  EXPECT_FALSE(crate.get_component<engine::BoxCollider>()->is_static());
  EXPECT_EQ(crate.get_component<engine::BoxCollider>()->attached_rigidbody(),
            crate.get_component<Rigidbody>());
  auto* foot = crate.add_component<engine::BoxCollider>();
  // The second box hangs 1 below the first, and both must move as parts of one body. If the late
  // collider were left out, the crate would come to rest at 0.5 instead of 1.5.
  foot->set_center({0, -1, 0});
  steps(150);
  // Resting on the lower box: its bottom at y = crate - 1.5.
  EXPECT_NEAR(crate.transform().position().y, 1.5f, 0.03f);
  // A ray finds the moving body where it now is, and names its body.
  engine::RaycastHit hit;
  // The crate's centre rests at 1.5 and its upper box reaches 0.5 above that, so the ray from y =
  // 10 meets it at 2.0.
  ASSERT_TRUE(world->system<engine::PhysicsWorld>()->raycast({0, 10, 0}, {0, -1, 0}, 100,
                                                             engine::default_query_mask, &hit));
  EXPECT_EQ(hit.object, &crate);
  EXPECT_EQ(hit.rigidbody, crate.get_component<Rigidbody>());
  EXPECT_NEAR(hit.point.y, 2.0f, 0.03f);
}

TEST_F(RigidbodyTest, SettingTheTransformMovesTheBody) {
  SceneObject& o = ball({0, 0, 0}, false);
  auto* body = o.get_component<Rigidbody>();
  body->set_velocity({1, 0, 0});
  steps(10);
  EXPECT_NEAR(o.transform().position().x, 0.2f, 1e-3f);
  o.transform().set_position({10, 0, 0});
  // Ten steps at 1 m/s add 0.2 m to the new position; the move neither stops the body nor gets
  // overwritten by its old place.
  steps(10);
  EXPECT_NEAR(o.transform().position().x, 10.2f, 1e-3f);
  EXPECT_NEAR(body->velocity().x, 1.0f, 1e-4f);
}

TEST_F(RigidbodyTest, DragSlowsTheBody) {
  auto* body = ball({0, 0, 0}, false).get_component<Rigidbody>();
  body->set_drag(1.0f);
  body->set_velocity({10, 0, 0});
  // The implicit form leaves about 3.72 m/s. Multiplying by 0.98 at each step would leave 3.64,
  // which the tolerance rejects.
  steps(50);
  // v / (1 + 0.02)^50
  EXPECT_NEAR(body->velocity().x, 10.0f / std::pow(1.02f, 50.0f), 1e-2f);
}

TEST_F(RigidbodyTest, ContentSetsItsFieldsAndBadMassIsReported) {
  engine::LogCapture capture;
  ASSERT_TRUE(world->load_objects(R"({"objects": [
    {"name": "Ball", "components": [{"type": "SphereCollider"},
      {"type": "Rigidbody", "mass": 3, "use_gravity": false, "is_kinematic": true, "drag": 0.5}]},
    {"name": "Bad", "position": [5, 0, 0], "components": [{"type": "Rigidbody", "mass": 0}]}]})",
                                  "test scene"));
  const auto* body = world->find_object("Ball")->get_component<Rigidbody>();
  EXPECT_EQ(body->mass(), 3.0f);
  EXPECT_FALSE(body->use_gravity());
  EXPECT_TRUE(body->is_kinematic());
  EXPECT_EQ(body->drag(), 0.5f);
  EXPECT_TRUE(capture.contains("Rigidbody on Bad: mass 0 must be above 0"));
  steps(10);
  // A body of no mass still falls, as one of 1 kg.
  EXPECT_LT(world->find_object("Bad")->transform().position().y, 0.0f);
}

TEST_F(RigidbodyTest, DestroyedOrDisabledBodyLeavesItsCollidersStatic) {
  SceneObject& o = ball({0, 10, 0});
  auto* collider = o.get_component<engine::SphereCollider>();
  o.get_component<Rigidbody>()->set_enabled(false);
  EXPECT_TRUE(collider->is_static());
  steps(10);
  EXPECT_EQ(o.transform().position().y, 10.0f);
  o.get_component<Rigidbody>()->set_enabled(true);
  steps(10);
  EXPECT_LT(o.transform().position().y, 10.0f);
  world->destroy(o.get_component<Rigidbody>());
  // One tick passes before y is read, so the comparison does not depend on the removal taking
  // effect at once.
  world->tick(0.02f);
  const float y = o.transform().position().y;
  steps(10);
  EXPECT_EQ(o.transform().position().y, y);
  EXPECT_EQ(world->system<engine::PhysicsWorld>()->body_count(), 0u);
}

}  // namespace
}  // namespace fivezones::testing
