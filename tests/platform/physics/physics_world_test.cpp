/*
 * Builds small worlds of colliders and checks what queries and trigger callbacks report. Queries
 * are asked straight after a change, mostly without a tick, so they must see moves, layers,
 * switches and removals at once. Trigger callbacks come only from physics steps, which the tests
 * drive with ticks of 0.02 s: the first step of an overlap gives an enter and the later ones a
 * stay each. Most scenes lie along +Z, so a hit distance can be read off an object's position and
 * size.
 */
#include "platform/physics/physics_world.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/character_body.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "support/engine/recorder.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using engine::BoxCollider;
using engine::Collider;
using engine::PhysicsWorld;
using engine::RaycastHit;
using engine::SceneObject;
using engine::Vec3;

void expect_near(const Vec3& actual, const Vec3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class Physics : public ::testing::Test {
 protected:
  // Looked up at each call, because some tests replace `world` halfway and a kept reference would
  // dangle.
  PhysicsWorld& physics() { return *world->system<PhysicsWorld>(); }

  // The object belongs to the world: the reference holds until the object is destroyed or the
  // world replaced.
  SceneObject& box(const std::string& name, const Vec3& position, const Vec3& size, bool trigger = false) {
    SceneObject& o = world->create_object(name);
    o.transform().set_position(position);
    auto* collider = o.add_component<BoxCollider>();
    collider->set_size(size);
    collider->set_trigger(trigger);
    return o;
  }

  // The name of the first object hit by a ray from `origin` along +Z, or "" for none.
  std::string first_hit(const Vec3& origin, float range = PhysicsWorld::unlimited,
                        engine::LayerMask mask = engine::default_query_mask) {
    RaycastHit hit;
    // `hit` is read only when the ray reports one. Objects need a name that is not empty, or a hit
    // would look like a miss.
    return physics().raycast(origin, {0, 0, 1}, range, mask, &hit) ? hit.object->name() : "";
  }

  // Must stay above `world`, whose initialiser calls it: members are set up in the order they are
  // declared.
  TestContent content;
  std::unique_ptr<engine::World> world = content.make_world();
};

TEST_F(Physics, RayReportsPointNormalAndDistanceOnEachShape) {
  struct Case {
    const char* name;
    std::function<void(SceneObject&)> add;
    Vec3 point;
  };
  // Every target is centred at z = 10 and met at its near side: the box at 10 - 1, the sphere at
  // 10 - 1.5. The capsule's axis is turned onto Z, so half its height of 4 puts the near end at 8.
  const Case cases[] = {
      {"box",
       [](SceneObject& o) {
         o.add_component<BoxCollider>()->set_size({2, 2, 2});
       },
       {0, 0, 9}},
      {"sphere",
       [](SceneObject& o) { o.add_component<engine::SphereCollider>()->set_radius(1.5f); },
       {0, 0, 8.5f}},
      {"capsule lying along the ray",
       [](SceneObject& o) {
         o.transform().set_euler_angles({90, 0, 0});
         auto* c = o.add_component<engine::CapsuleCollider>();
         c->set_radius(0.5f);
         c->set_height(4);
       },
       {0, 0, 8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& target = world->create_object(c.name);
    target.transform().set_position({0, 0, 10});
    c.add(target);
    RaycastHit hit;
    // The direction is 2 long on purpose: the distance must still come out in world units and not
    // in multiples of the direction.
    ASSERT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 2}, 100, engine::default_query_mask, &hit));
    EXPECT_EQ(hit.object, &target);
    EXPECT_EQ(hit.collider, target.get_component<Collider>());
    EXPECT_EQ(hit.rigidbody, nullptr);
    expect_near(hit.point, c.point);
    expect_near(hit.normal, {0, 0, -1});
    EXPECT_NEAR(hit.distance, c.point.z, 1e-3f);
    // All targets share one place, so one left standing could be hit in the next case.
    world->destroy(&target);
  }
}

TEST_F(Physics, RayStopsAtItsRange) {
  box("Target", {0, 0, 10}, {2, 2, 2});
  // The near side is at z = 9, between the two ranges.
  EXPECT_EQ(first_hit({0, 0, 0}, 8.9f), "");
  EXPECT_EQ(first_hit({0, 0, 0}, 9.1f), "Target");
  // An unlimited ray reaches far objects too.
  box("Far", {0, 0, 5000}, {2, 2, 2});
  // Starts behind the target, which ends at z = 11 and would be hit first otherwise.
  EXPECT_EQ(first_hit({0, 0, 12}), "Far");
}

TEST_F(Physics, LayerMaskChoosesWhatTheRaySees) {
  box("Near", {0, 0, 5}, {2, 2, 2}).set_layer(10);
  box("Hidden", {0, 0, 10}, {2, 2, 2}).set_layer(engine::physics_layers::ignore_raycast);
  box("Far", {0, 0, 15}, {2, 2, 2});
  EXPECT_EQ(first_hit({0, 0, 0}), "Near");
  // With layer 10 taken out, the ray passes Near and also Hidden, which the default mask leaves
  // out; only a mask that names its layer sees it.
  EXPECT_EQ(
      first_hit({0, 0, 0}, PhysicsWorld::unlimited, engine::default_query_mask & ~engine::layer_mask(10)),
      "Far");
  EXPECT_EQ(first_hit({0, 0, 0}, PhysicsWorld::unlimited,
                      engine::layer_mask(engine::physics_layers::ignore_raycast)),
            "Hidden");
  // An empty mask sees nothing; it does not stand for "no filter".
  EXPECT_EQ(first_hit({0, 0, 0}, PhysicsWorld::unlimited, engine::no_layers_mask), "");
  // A layer set after the collider was made counts at once.
  world->find_object("Far")->set_layer(11);
  EXPECT_EQ(first_hit({0, 0, 6}, PhysicsWorld::unlimited, engine::layer_mask(0, 11)), "Far");
}

TEST_F(Physics, RayNeverHitsAColliderItStartsInside) {
  struct Case {
    const char* name;
    std::function<void(SceneObject&)> add;
    // Starting points inside, some a hair from the surface the ray leaves through.
    std::vector<Vec3> inside;
  };
  // The points at 1.97 and 0.47 are 3 cm from the surface, ahead of the ray or behind it. The
  // capsule's point at y = 1.9 lies in its upper cap.
  const Case cases[] = {
      {"box",
       [](SceneObject& o) {
         o.add_component<BoxCollider>()->set_size({4, 4, 4});
       },
       {{0, 0, 0}, {0, 0, 1.97f}, {0, 1.9f, 1.9f}, {0, 0, -1.97f}}},
      {"turned box",
       [](SceneObject& o) {
         o.transform().set_euler_angles({0, 30, 10});
         o.add_component<BoxCollider>()->set_size({4, 4, 4});
       },
       {{0, 0, 0}, {0, 0, 1.5f}}},
      {"sphere",
       [](SceneObject& o) { o.add_component<engine::SphereCollider>()->set_radius(2); },
       {{0, 0, 0}, {0, 0, 1.97f}, {0, 0, -1.97f}}},
      {"capsule",
       [](SceneObject& o) { o.add_component<engine::CapsuleCollider>()->set_height(4); },
       {{0, 0, 0}, {0, 1.9f, 0.0f}, {0, 0, 0.47f}, {0, 0, -0.47f}}},
  };
  // Stands behind every shell, so a ray that rightly ignores the shell ends here and not in the
  // void.
  box("Wall", {0, 0, 10}, {4, 4, 1});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& shell = world->create_object("Shell");
    c.add(shell);
    for (const Vec3& origin : c.inside) {
      SCOPED_TRACE(::testing::Message() << origin.x << ", " << origin.y << ", " << origin.z);
      EXPECT_EQ(first_hit(origin), "Wall");
    }
    // From outside it is hit as usual.
    EXPECT_EQ(first_hit({0, 0, -5}), "Shell");
    world->destroy(&shell);
  }
}

TEST_F(Physics, WhetherRaysStopAtTriggersIsAWorldSetting) {
  box("Zone", {0, 0, 5}, {2, 2, 2}, true);
  box("Wall", {0, 0, 10}, {2, 2, 2});
  EXPECT_TRUE(physics().queries_hit_triggers());
  EXPECT_EQ(first_hit({0, 0, 0}), "Zone");
  // The sphere lies wholly inside the zone, which spans z = 4 to 6: being enclosed counts as
  // overlapping. The setting applies to overlaps as well as to rays.
  EXPECT_EQ(physics().overlap_sphere({0, 0, 5}, 0.5f).size(), 1u);
  physics().set_queries_hit_triggers(false);
  EXPECT_EQ(first_hit({0, 0, 0}), "Wall");
  EXPECT_TRUE(physics().overlap_sphere({0, 0, 5}, 0.5f).empty());
}

TEST_F(Physics, DestroyedObjectIsGoneFromQueriesInTheSameFrame) {
  box("Wall", {0, 0, 10}, {2, 2, 2});
  SceneObject& target = box("Target", {0, 0, 5}, {2, 2, 2});
  world->tick();
  // Destroyed from inside a frame's update, then queried in the same update.
  SceneObject& actor = world->create_object("Actor");
  std::string seen = "unset";
  auto* recorder = actor.add_component<Recorder>();
  recorder->on_update_action = [&](Recorder&) {
    // The action runs again in the second tick. By then `target` is gone, so it must not be
    // destroyed or queried for a second time.
    if (seen != "unset") return;
    world->destroy(&target);
    seen = first_hit({0, 0, 0});
  };
  world->tick();
  world->tick();
  EXPECT_EQ(seen, "Wall");
  EXPECT_EQ(first_hit({0, 0, 0}), "Wall");
  // A component destroyed alone is gone at once as well.
  SceneObject& other = box("Other", {0, 0, 5}, {2, 2, 2});
  // Only the collider goes; its object stays in the world.
  world->destroy(other.get_component<BoxCollider>());
  EXPECT_EQ(first_hit({0, 0, 0}), "Wall");
}

TEST_F(Physics, DisabledColliderOrInactiveObjectIsNotHit) {
  box("Wall", {0, 0, 10}, {2, 2, 2});
  SceneObject& target = box("Target", {0, 0, 5}, {2, 2, 2});
  auto* collider = target.get_component<BoxCollider>();
  // Each switch is followed by a query with no tick between, and each is turned back to show that
  // the collider returns.
  collider->set_enabled(false);
  EXPECT_EQ(first_hit({0, 0, 0}), "Wall");
  collider->set_enabled(true);
  EXPECT_EQ(first_hit({0, 0, 0}), "Target");
  target.set_active(false);
  EXPECT_EQ(first_hit({0, 0, 0}), "Wall");
  target.set_active(true);
  EXPECT_EQ(first_hit({0, 0, 0}), "Target");
}

TEST_F(Physics, MovedStaticColliderIsHitAtItsNewPlace) {
  SceneObject& parent = world->create_object("Parent");
  SceneObject& target = box("Target", {0, 0, 10}, {2, 2, 2});
  target.set_parent(&parent);
  world->tick();
  // The target has been through a tick at its old place, and the move must show without another
  // one.
  target.transform().set_position({20, 0, 10});
  EXPECT_EQ(first_hit({0, 0, 0}), "");
  EXPECT_EQ(first_hit({20, 0, 0}), "Target");
  // Moving a parent moves the collider under it; so does scaling it.
  parent.transform().set_position({-20, 0, 0});
  // The target keeps its local place of (20, 0, 10), so the parent at x = -20 brings it back to x
  // = 0.
  EXPECT_EQ(first_hit({0, 0, 0}), "Target");
  parent.transform().set_position({-80, 0, 0});
  // The scale also stretches the offset: x = -80 + 4 * 20 = 0 and z = 4 * 10 = 40. Half the width
  // of 8 puts the near side at 36.
  parent.transform().set_local_scale(Vec3(4.0f));
  RaycastHit hit;
  ASSERT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 1}, 100, engine::default_query_mask, &hit));
  // Now 8 m wide around (0, 0, 40): the parent scales the offset too.
  EXPECT_NEAR(hit.distance, 36.0f, 1e-3f);
  // A changed size counts at once.
  target.get_component<BoxCollider>()->set_size({1, 1, 1});
  ASSERT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 1}, 100, engine::default_query_mask, &hit));
  // A size of 1 scaled by 4 is 4 m wide, so the near side is at 40 - 2.
  EXPECT_NEAR(hit.distance, 38.0f, 1e-3f);
}

// A ball off to the side of the ray: its box is entered at z = 3, nearer than the crate's at z = 4,
// but the ball itself is met only at z = 5.23; the crate in front is the hit, for rays and for a
// character's rays alike.
TEST_F(Physics, RayFindsTheNearestShapeNotTheNearestBox) {
  // Far behind the ray, so the broadphase tree pairs the ball and the crate and meets the ball first.
  SceneObject& hero = world->create_object("Hero");
  hero.transform().set_position({0, 0, -100});
  const auto* body = hero.add_component<engine::CharacterBody>();
  SceneObject& ball = world->create_object("Ball");
  ball.transform().set_position({2.9f, 0, 6});
  // The ball's box starts at x = 2.9 - 3 = -0.1, so the ray at x = 0 only just clips it.
  ball.add_component<engine::SphereCollider>()->set_radius(3.0f);
  box("Crate", {0, 0, 4.5f}, {1, 1, 1});
  RaycastHit hit;
  ASSERT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 1}, 20, engine::default_query_mask, &hit));
  EXPECT_EQ(hit.object->name(), "Crate");
  EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
  engine::SweepHit sweep;
  // Takes the whole way as one vector, so the 20 m are in the delta and there is no range to pass.
  ASSERT_TRUE(physics().solid_raycast({0, 0, 0}, {0, 0, 20}, body, &sweep));
  EXPECT_EQ(sweep.collider->object().name(), "Crate");
  // Without the crate the ball is met where its surface crosses the ray.
  world->destroy(world->find_object("Crate"));
  ASSERT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 1}, 20, engine::default_query_mask, &hit));
  EXPECT_EQ(hit.object->name(), "Ball");
  // The ray passes 2.9 m beside the centre, so the surface is sqrt(9 - 8.41) = 0.77 m before z =
  // 6.
  EXPECT_NEAR(hit.distance, 6.0f - std::sqrt(9.0f - 2.9f * 2.9f), 1e-3f);
}

TEST_F(Physics, RaycastAllListsEveryHitNearestFirst) {
  // Made out of order, so that a list in order of creation would fail.
  box("C", {0, 0, 30}, {2, 2, 2});
  box("A", {0, 0, 10}, {2, 2, 2});
  box("B", {0, 0, 20}, {2, 2, 2}, true);
  box("Aside", {5, 0, 20}, {2, 2, 2});
  const auto hits = physics().raycast_all({0, 0, 0}, {0, 0, 1}, 25);
  // A range of 25 stops before C, whose near side is at 29. Aside starts at x = 4 and is missed; B
  // is a trigger and counts, as the setting is on.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].object->name(), "A");
  EXPECT_EQ(hits[1].object->name(), "B");
  EXPECT_EQ(physics().raycast_all({0, 0, 0}, {0, 0, 1}).size(), 3u);
}

TEST_F(Physics, OverlapSphereListsEachOverlappingColliderOnce) {
  SceneObject& a = box("A", {0, 0, 0}, {2, 2, 2});
  a.add_component<engine::SphereCollider>()->set_radius(1);
  box("B", {2.5f, 0, 0}, {2, 2, 2});
  box("Far", {10, 0, 0}, {2, 2, 2});
  box("Hidden", {1, 0, 0.5f}, {0.5f, 0.5f, 0.5f}).set_layer(engine::physics_layers::ignore_raycast);
  // The sphere reaches from x = 0.25 to 1.75. B starts at 1.5 and is met; Hidden overlaps it too
  // but is on a layer the default mask leaves out.
  const auto found = physics().overlap_sphere({1.0f, 0, 0}, 0.75f);
  ASSERT_EQ(found.size(), 3u);  // both colliders of A, and B
  EXPECT_THAT(found, ::testing::Contains(world->find_object("B")->get_component<BoxCollider>()));
  EXPECT_EQ(physics().overlap_sphere({1.0f, 0, 0}, 0.75f, engine::layer_mask(5)).size(), 0u);
}

TEST_F(Physics, CollidersComeFromSceneContent) {
  ASSERT_TRUE(world->load_objects(R"({"objects": [
    {"name": "Crate", "position": [0, 0, 10], "scale": 2, "layer": 10,
     "components": [{"type": "BoxCollider", "size": [1, 1, 1], "center": [0, 0, 1]}]},
    {"name": "Ball", "position": [5, 0, 10],
     "components": [{"type": "SphereCollider", "radius": 2, "is_trigger": true}]},
    {"name": "Pole", "position": [-5, 0, 10],
     "components": [{"type": "CapsuleCollider", "radius": 0.25, "height": 6, "center": [0, 3, 0]}]}]})",
                                  "test scene"));
  EXPECT_EQ(world->content_error_count(), 0);
  RaycastHit hit;
  // Scale 2 doubles the size and the offset: the box spans z 11..13.
  ASSERT_TRUE(physics().raycast({0, 0, 0}, {0, 0, 1}, 100, engine::layer_mask(10), &hit));
  EXPECT_NEAR(hit.distance, 11.0f, 1e-3f);
  EXPECT_TRUE(world->find_object("Ball")->get_component<Collider>()->is_trigger());
  ASSERT_TRUE(physics().raycast({5, 0, 0}, {0, 0, 1}, 100, engine::default_query_mask, &hit));
  // The ball is a trigger and is still hit, at 10 - 2.
  EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);
  // The pole's centre is lifted by 3, so its 6 m span y = 0 to 6: a ray at 5.5 meets it and one at
  // 6.5 passes over. The hit may be left out when only yes or no matters.
  EXPECT_TRUE(physics().raycast({-5, 5.5f, 0}, {0, 0, 1}, 100));
  EXPECT_FALSE(physics().raycast({-5, 6.5f, 0}, {0, 0, 1}, 100));
}

// Counts the trigger callbacks its object receives.
class TriggerLog : public engine::Component {
 public:
  void on_trigger_enter(Collider& other) override {
    ++enters;
    last_other = other.object().name();
    // Called last because the action may destroy the object of `other`, which nothing reads after
    // this.
    if (on_enter) on_enter();
  }
  void on_trigger_stay(Collider& other) override {
    ++stays;
    last_other = other.object().name();
  }

  int enters = 0;
  int stays = 0;
  // A copy of the name, so it can be read after the other object is gone.
  std::string last_other;
  std::function<void()> on_enter;
};

// One way for two things to overlap. `build` must create objects by both names, since SetUp finds
// them by name and uses them unchecked. `name` becomes part of the test's name and has to differ
// from the others.
struct Pairing {
  const char* name;
  // Builds the trigger ("Trigger") and what overlaps it ("Other").
  std::function<void(engine::World&)> build;
};

// Takes the world as an argument since the table below is made outside any fixture.
SceneObject& object_at(engine::World& w, const char* name, const Vec3& position) {
  SceneObject& o = w.create_object(name);
  o.transform().set_position(position);
  return o;
}

void add_box(SceneObject& o, const Vec3& size, bool trigger) {
  auto* c = o.add_component<BoxCollider>();
  c->set_size(size);
  c->set_trigger(trigger);
}

// In each entry the trigger spans -2 to 2 on every axis and the other reaches into it from the
// start, so the first step already finds the pair.
const Pairing pairings[] = {
    {"static trigger and character body",
     [](engine::World& w) {
       add_box(object_at(w, "Trigger", {0, 0, 0}), {4, 4, 4}, true);
       // No collider is added: the character body brings its own shape.
       object_at(w, "Other", {0, -1, 0}).add_component<engine::CharacterBody>();
     }},
    {"static trigger and rigid body",
     [](engine::World& w) {
       add_box(object_at(w, "Trigger", {0, 0, 0}), {4, 4, 4}, true);
       SceneObject& o = object_at(w, "Other", {0, 0, 0});
       o.add_component<engine::SphereCollider>();
       // Without gravity the body stays where it was put, here and in the entry with the trigger
       // on a body.
       o.add_component<engine::Rigidbody>()->set_use_gravity(false);
     }},
    {"static trigger and kinematic body",
     [](engine::World& w) {
       add_box(object_at(w, "Trigger", {0, 0, 0}), {4, 4, 4}, true);
       SceneObject& o = object_at(w, "Other", {1, 0, 0});
       // Here the body comes before its collider, in the entry above after it; either order must
       // work.
       o.add_component<engine::Rigidbody>()->set_kinematic(true);
       add_box(o, {1, 1, 1}, false);
     }},
    {"static trigger and static collider",
     [](engine::World& w) {
       add_box(object_at(w, "Trigger", {0, 0, 0}), {4, 4, 4}, true);
       // Spans x = 1.5 to 2.5, so it straddles the zone's side at 2.
       add_box(object_at(w, "Other", {2, 0, 0}), {1, 1, 1}, false);
     }},
    {"trigger on a rigid body and static collider",
     [](engine::World& w) {
       SceneObject& t = object_at(w, "Trigger", {0, 0, 0});
       t.add_component<engine::Rigidbody>()->set_use_gravity(false);
       add_box(t, {4, 4, 4}, true);
       add_box(object_at(w, "Other", {0, 1, 0}), {1, 1, 1}, false);
     }},
    {"two triggers",
     [](engine::World& w) {
       add_box(object_at(w, "Trigger", {0, 0, 0}), {4, 4, 4}, true);
       add_box(object_at(w, "Other", {0, 0, 1}), {1, 1, 1}, true);
     }},
};

// Runs each test once for each pairing, with a log on both objects to show what either side hears.
class TriggerPairing : public Physics, public ::testing::WithParamInterface<Pairing> {
 protected:
  // Also called by a test after it has replaced the world, so it must set both pointers anew.
  void SetUp() override {
    GetParam().build(*world);
    trigger_log = world->find_object("Trigger")->add_component<TriggerLog>();
    other_log = world->find_object("Other")->add_component<TriggerLog>();
  }
  // The counts in the tests rely on a tick of 0.02 s being one physics step.
  void steps(int n) {
    for (int i = 0; i < n; ++i)
      world->tick(0.02f);
  }

  // Both logs belong to the world. They dangle once their object is destroyed or the world is
  // replaced, so other_log must not be read after Other is gone.
  TriggerLog* trigger_log = nullptr;
  TriggerLog* other_log = nullptr;
};

TEST_P(TriggerPairing, EntersOnceThenStaysAtEveryStepOnBothSides) {
  steps(5);
  for (TriggerLog* log : {trigger_log, other_log}) {
    EXPECT_EQ(log->enters, 1);
    // Five steps are one enter and four stays: the step that enters does not also stay.
    EXPECT_EQ(log->stays, 4);
  }
  EXPECT_EQ(trigger_log->last_other, "Other");
  EXPECT_EQ(other_log->last_other, "Trigger");
}

TEST_P(TriggerPairing, NothingAfterTheOtherIsDestroyedOrDisabled) {
  const std::function<void(engine::World&, SceneObject&)> endings[] = {
      [](engine::World& w, SceneObject& o) { w.destroy(&o); },
      [](engine::World&, SceneObject& o) { o.get_component<Collider>()->set_enabled(false); },
      [](engine::World&, SceneObject& o) { o.set_active(false); },
  };
  for (const auto& end : endings) {
    // This drops the old world along with its logs, so SetUp has to follow before trigger_log is
    // used.
    world = content.make_world();
    SetUp();
    steps(2);
    end(*world, *world->find_object("Other"));
    steps(3);
    EXPECT_EQ(trigger_log->enters, 1);
    // Two steps gave one enter and one stay; the three after the ending must add nothing.
    EXPECT_EQ(trigger_log->stays, 1);
  }
}

TEST_P(TriggerPairing, EntersAgainAfterLeaving) {
  steps(2);
  SceneObject& other = *world->find_object("Other");
  // Kept because each pairing puts Other somewhere else.
  const Vec3 inside = other.transform().position();
  other.transform().set_position({50, 0, 0});
  steps(2);
  other.transform().set_position(inside);
  steps(2);
  // Each visit of two steps gives an enter and a stay; the two steps at x = 50 give neither.
  EXPECT_EQ(trigger_log->enters, 2);
  EXPECT_EQ(trigger_log->stays, 2);
}

INSTANTIATE_TEST_SUITE_P(Physics, TriggerPairing, ::testing::ValuesIn(pairings),
                         [](const ::testing::TestParamInfo<Pairing>& pairing) {
                           std::string name = pairing.param.name;
                           // Test names may hold only letters, digits and underscores, so the
                           // spaces of the readable names are replaced.
                           for (char& ch : name) {
                             if (ch == ' ') ch = '_';
                           }
                           return name;
                         });

TEST_F(Physics, ObjectDestroyedInATriggerCallbackHearsNothingMore) {
  SceneObject& zone = box("Zone", {0, 0, 0}, {4, 4, 4}, true);
  SceneObject& coin = box("Coin", {0, 0, 0}, {1, 1, 1});
  coin.add_component<engine::Rigidbody>()->set_use_gravity(false);
  auto* zone_log = zone.add_component<TriggerLog>();
  // Counted outside the coin's log, because that log is destroyed with the coin and could not be
  // read at the end.
  int coin_enters = 0;
  coin.add_component<TriggerLog>()->on_enter = [&] { ++coin_enters; };
  // The zone was made first, so it hears of the pair first.
  zone_log->on_enter = [&] { world->destroy(&coin); };
  for (int i = 0; i < 3; ++i)
    world->tick(0.02f);
  EXPECT_EQ(zone_log->enters, 1);
  EXPECT_EQ(zone_log->stays, 0);
  // The pair was already found in this step, but the coin is gone before its own turn comes.
  EXPECT_EQ(coin_enters, 0);
  EXPECT_EQ(world->find_object("Coin"), nullptr);
}

TEST_F(Physics, StaticTriggerContactsWithStaticCollidersCanBeTurnedOff) {
  physics().set_static_trigger_contacts(false);
  auto* zone_log = box("Zone", {0, 0, 0}, {4, 4, 4}, true).add_component<TriggerLog>();
  // Its top at y = -1.5 reaches into the zone, which starts at -2, so it would be reported if the
  // setting were on.
  box("Floor", {0, -2, 0}, {10, 1, 10});
  SceneObject& ball = world->create_object("Ball");
  ball.add_component<engine::SphereCollider>();
  ball.add_component<engine::Rigidbody>()->set_use_gravity(false);
  for (int i = 0; i < 3; ++i)
    world->tick(0.02f);
  // The ball still counts because a rigid body carries it; only pairs with both sides static are
  // dropped.
  EXPECT_EQ(zone_log->enters, 1);
  EXPECT_EQ(zone_log->last_other, "Ball");
}

TEST_F(Physics, StaticPartsOfOneObjectBranchDoNotReportEachOther) {
  SceneObject& enemy = box("Enemy", {0, 0, 0}, {1, 2, 1}, true);
  auto* enemy_log = enemy.add_component<TriggerLog>();
  // A child of the enemy, and both triggers overlap around the same point. Neither has a body, so
  // the two are static parts of one branch.
  SceneObject& hit_zone = world->create_object("HitZone", &enemy);
  auto* zone = hit_zone.add_component<BoxCollider>();
  zone->set_size({2, 2, 2});
  zone->set_trigger(true);
  auto* zone_log = hit_zone.add_component<TriggerLog>();
  // Spans x = 0 to 1 and so reaches into both triggers, which shows that they do work.
  box("Crate", {0.5f, 0, 0}, {1, 1, 1});
  for (int i = 0; i < 3; ++i)
    world->tick(0.02f);
  // Each part reports the crate beside it, never the other part of the same enemy.
  EXPECT_EQ(enemy_log->enters, 1);
  EXPECT_EQ(enemy_log->last_other, "Crate");
  EXPECT_EQ(zone_log->enters, 1);
  EXPECT_EQ(zone_log->last_other, "Crate");
}

TEST_F(Physics, TriggerFlushOnAFloorDoesNotTouchIt) {
  auto* zone_log = box("Zone", {0, 1, 0}, {2, 2, 2}, true).add_component<TriggerLog>();
  // The floor's top and the zone's bottom share the plane y = 0; faces that merely meet are no
  // overlap.
  box("Floor", {0, -0.5f, 0}, {10, 1, 10});
  for (int i = 0; i < 3; ++i)
    world->tick(0.02f);
  EXPECT_EQ(zone_log->enters, 0);
}

// A zone of 4 m (spanning -2..2) and one collider at its edge: overlaps that only clip a side or a
// corner count, and colliders just clear of it (within the broadphase's margin, where the pair is
// still listed) or clear of a corner that their boxes overlap do not.
TEST_F(Physics, TriggerEdgesTouchOnlyWhatReachesIn) {
  struct Case {
    const char* name;
    std::function<void(SceneObject&)> add;
    Vec3 position;
    bool touches;
  };
  // The inner function copies the size, since it runs later, when the outer one's parameter is
  // gone.
  const auto cube = [](float size) {
    return [size](SceneObject& o) { o.add_component<BoxCollider>()->set_size({size, size, size}); };
  };
  const auto ball = [](float radius) {
    return [radius](SceneObject& o) { o.add_component<engine::SphereCollider>()->set_radius(radius); };
  };
  // The zone's corner is at (2, 2). From 2.3, 2.3 it is 0.42 m away, within the ball's 0.6; from
  // 2.5, 2.5 it is 0.71 m, out of reach though the ball's box starts at 1.9. The small box starts
  // at 2.53 - 0.5 = 2.03.
  const Case cases[] = {
      {"a box clipping one lower corner, reaching out past it", cube(2), {2.5f, -2.5f, 0}, true},
      {"a box the zone stands inside", cube(10), {0, 0, 0}, true},
      {"a box 3 cm clear of a side", cube(1), {2.53f, 0, 0}, false},
      {"a ball reaching into a corner", ball(0.6f), {2.3f, 2.3f, 0}, true},
      {"a ball its box overlaps, clear of the corner", ball(0.6f), {2.5f, 2.5f, 0}, false},
      {"an upright capsule across the top",
       [](SceneObject& o) {
         // Its lower end is at 2.8 - 1 = 1.8, which is 0.2 m below the zone's top.
         auto* capsule = o.add_component<engine::CapsuleCollider>();
         capsule->set_radius(0.3f);
         capsule->set_height(2.0f);
       },
       {-1.9f, 2.8f, 1.9f},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh world for each case, so no earlier zone or collider adds to the counts.
    world = content.make_world();
    auto* zone_log = box("Zone", {0, 0, 0}, {4, 4, 4}, true).add_component<TriggerLog>();
    SceneObject& other = world->create_object("Other");
    other.transform().set_position(c.position);
    c.add(other);
    for (int i = 0; i < 3; ++i)
      world->tick(0.02f);
    EXPECT_EQ(zone_log->enters, c.touches ? 1 : 0);
    // Three steps are one enter and two stays.
    EXPECT_EQ(zone_log->stays, c.touches ? 2 : 0);
  }
}

TEST_F(Physics, NoStepsNoContactsAtTimeScaleZero) {
  auto* zone_log = box("Zone", {0, 0, 0}, {4, 4, 4}, true).add_component<TriggerLog>();
  box("Crate", {0, 0, 0}, {1, 1, 1});
  world->time().set_time_scale(0.0f);
  // Frames pass but no physics step does, so the overlap goes unreported although it is there from
  // the start.
  world->run_frames(10);
  EXPECT_EQ(zone_log->enters, 0);
  world->time().set_time_scale(1.0f);
  world->tick(0.02f);
  // The first real step reports an enter and not a stay: the frames at scale zero left no contact
  // behind.
  EXPECT_EQ(zone_log->enters, 1);
}

}  // namespace
}  // namespace fivezones::testing
