// A crowd of character bodies on the move among static boxes: every query answers as a look at every
// collider's own shape does (the same nearest collider at the same distance), whichever columns of
// the characters' grid the shapes stand in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/character_body.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_cast.h"
#include "platform/physics/sphere_collider.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using engine::CharacterBody;
using engine::Collider;
using engine::PhysicsWorld;
using engine::RaycastHit;
using engine::SceneObject;
using engine::ShapeCastHit;
using engine::ShapeCastResult;
using engine::SweepHit;
using engine::Vec3;

// The nearest of the colliders the ray or sweep meets, found by trying each one.
struct Nearest {
  const Collider* collider = nullptr;
  float fraction = 2.0f;
  // Another collider met at the same fraction: either answer is right.
  bool tied = false;

  void offer(const Collider* c, float f) {
    if (collider && f == fraction) tied = true;
    if (!collider || f < fraction) {
      collider = c;
      fraction = f;
      tied = false;
    }
  }
};

class CharacterCrowdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    box("Floor", {0, -0.5f, 0}, {80, 1, 80});
    box("Crate", {3, 1, 3}, {2, 2, 2});
    box("Pillar", {-6, 2, 4}, {1, 4, 1});
    box("Wall", {0, 1.5f, -12}, {20, 3, 1});
  }

  PhysicsWorld& physics() { return *world->system<PhysicsWorld>(); }

  void box(const char* name, const Vec3& at, const Vec3& size) {
    SceneObject& o = world->create_object(name);
    o.transform().set_position(at);
    auto* c = o.add_component<engine::BoxCollider>();
    c->set_size(size);
    colliders.push_back(c);
  }

  CharacterBody& character(const Vec3& at, int layer = 0) {
    SceneObject& o = world->create_object("Walker");
    o.set_layer(layer);
    o.transform().set_position(at);
    auto* body = o.add_component<CharacterBody>();
    body->set_radius(0.4f);
    body->set_height(1.8f);
    colliders.push_back(body);
    bodies.push_back(body);
    return *body;
  }

  // `count` characters packed round (0, 0) in a square of `side` metres.
  void crowd(int count, float side) {
    std::uniform_real_distribution<float> spread(-0.5f * side, 0.5f * side);
    for (int i = 0; i < count; ++i)
      character({spread(rng), 0.9f, spread(rng)});
  }

  // A frame of every character walking at 4 m/s towards `target` (falling while airborne).
  void walk_towards(const Vec3& target) {
    for (CharacterBody* body : bodies) {
      if (!live(body)) continue;
      Vec3 to = target - body->transform().position();
      to.y = 0.0f;
      const float d = glm::length(to);
      Vec3 motion = d > 1e-3f ? to * (4.0f / d) : Vec3(0.0f);
      if (!body->is_grounded()) motion.y -= 9.8f;
      body->move(motion / 60.0f);
    }
    world->tick(1.0f / 60.0f);
  }

  bool live(const Collider* c) const { return !c->is_destroyed() && c->is_active_and_enabled(); }

  Nearest nearest_on_ray(const Vec3& origin, const Vec3& delta, const Collider* ignore,
                         engine::LayerMask mask) const {
    Nearest best;
    for (const Collider* c : colliders) {
      if (!live(c) || c == ignore || !engine::mask_contains(mask, c->object().layer())) continue;
      ShapeCastHit hit;
      if (engine::ray_cast_shape(c->world_shape(), origin, delta, hit)) best.offer(c, hit.fraction);
    }
    return best;
  }

  Nearest nearest_on_sweep(const CharacterBody& body, const Vec3& delta) const {
    const engine::ColliderShape self = body.world_shape();
    Nearest best;
    for (const Collider* c : colliders) {
      if (!live(c) || c == &body) continue;
      ShapeCastHit hit;
      if (engine::capsule_cast_shape(c->world_shape(), self.center, self.radius, self.half_height, delta,
                                     hit) == ShapeCastResult::hit) {
        best.offer(c, hit.fraction);
      }
    }
    return best;
  }

  // Rays between random points over the crowd and the boxes, against a look at every collider.
  void check_rays(int count) {
    std::uniform_real_distribution<float> across(-16.0f, 16.0f);
    std::uniform_real_distribution<float> height(-0.5f, 4.0f);
    for (int i = 0; i < count; ++i) {
      const Vec3 from{across(rng), height(rng), across(rng)};
      const Vec3 to{across(rng), height(rng), across(rng)};
      const Vec3 delta = to - from;
      const float length = glm::length(delta);
      const Nearest want = nearest_on_ray(from, delta, nullptr, engine::default_query_mask);
      RaycastHit hit;
      const bool met = physics().raycast(from, delta, length, engine::default_query_mask, &hit);
      ASSERT_EQ(met, want.collider != nullptr) << "ray " << i;
      if (met) {
        if (!want.tied) {
          EXPECT_EQ(hit.collider, want.collider) << "ray " << i;
        }
        EXPECT_NEAR(hit.distance, want.fraction * length, 1e-4f) << "ray " << i;
      }
      // Every collider met, each once.
      std::vector<const Collider*> all;
      for (const RaycastHit& h : physics().raycast_all(from, delta, length))
        all.push_back(h.collider);
      std::vector<const Collider*> expected;
      for (const Collider* c : colliders) {
        ShapeCastHit cast;
        if (live(c) && engine::mask_contains(engine::default_query_mask, c->object().layer()) &&
            engine::ray_cast_shape(c->world_shape(), from, delta, cast)) {
          expected.push_back(c);
        }
      }
      std::sort(all.begin(), all.end());
      std::sort(expected.begin(), expected.end());
      EXPECT_EQ(all, expected) << "ray " << i;

      // A character's own ray leaves it out.
      const CharacterBody* self = bodies[static_cast<std::size_t>(i) % bodies.size()];
      const Nearest solid = nearest_on_ray(from, delta, self, engine::all_layers_mask);
      SweepHit sweep;
      ASSERT_EQ(physics().solid_raycast(from, delta, self, &sweep), solid.collider != nullptr) << "ray " << i;
      if (solid.collider) {
        if (!solid.tied) {
          EXPECT_EQ(sweep.collider, solid.collider) << "ray " << i;
        }
        EXPECT_NEAR(sweep.distance, solid.fraction * length, 1e-4f) << "ray " << i;
      }
    }
  }

  // Each character swept a little way in a random direction, against a look at every collider.
  void check_sweeps() {
    std::uniform_real_distribution<float> step(-0.3f, 0.3f);
    for (const CharacterBody* body : bodies) {
      if (!live(body)) continue;
      const Vec3 delta{step(rng), step(rng), step(rng)};
      const engine::ColliderShape self = body->world_shape();
      const Nearest want = nearest_on_sweep(*body, delta);
      SweepHit hit;
      const bool met = physics().capsule_cast(self.center, self.radius, self.half_height, delta, body, &hit);
      ASSERT_EQ(met, want.collider != nullptr);
      if (met) {
        if (!want.tied) {
          EXPECT_EQ(hit.collider, want.collider);
        }
        EXPECT_NEAR(hit.distance, want.fraction * glm::length(delta), 1e-5f);
      }
    }
  }

  TestContent content;
  std::unique_ptr<engine::World> world = content.make_world();
  std::mt19937 rng{11};
  std::vector<Collider*> colliders;
  std::vector<CharacterBody*> bodies;
};

TEST_F(CharacterCrowdTest, RaysAndSweepsThroughAMovingCrowdMeetWhatEachShapeSays) {
  crowd(300, 24.0f);
  for (int frame = 0; frame < 90; ++frame) {
    // The target circles, so the crowd crosses columns, presses together and piles up.
    const float t = static_cast<float>(frame) / 30.0f;
    walk_towards({8.0f * std::sin(t), 0.0f, 8.0f * std::cos(t)});
    if (frame % 15 == 0) {
      check_rays(60);
      check_sweeps();
    }
  }
}

// The static world read as a flat list of a few boxes, or (with many more posts) walked as Bullet's
// trees: either way, while boxes move, come and go between frames and within one, the queries answer
// as the look at every collider does.
class CharacterCrowdStaticsTest : public CharacterCrowdTest, public ::testing::WithParamInterface<int> {};

TEST_P(CharacterCrowdStaticsTest, QueriesFollowStaticBoxesThatMoveComeAndGo) {
  // Rows of ten posts, a metre apart, beyond where the crowd walks.
  for (int i = 0; i < GetParam(); ++i) {
    const int row = i / 10;
    box("Post", {-30.0f + static_cast<float>(i % 10) * 6.0f, 1, 25.0f + static_cast<float>(row)}, {1, 2, 1});
  }
  crowd(120, 16.0f);
  SceneObject& crate = colliders[1]->object();
  for (int frame = 0; frame < 60; ++frame) {
    walk_towards({6.0f * std::sin(static_cast<float>(frame) / 20.0f), 0.0f, 0.0f});
    if (frame % 10 != 0) continue;
    // Moved within the frame, before the queries.
    crate.transform().set_position({-4.0f + static_cast<float>(frame) * 0.15f, 1, 3});
    check_rays(30);
    check_sweeps();
    // A box made and one destroyed within the frame.
    box("Block", {static_cast<float>(frame % 7) - 3.0f, 1, -3}, {1.5f, 2, 1.5f});
    check_rays(30);
    check_sweeps();
    Collider* gone = colliders.back();
    world->destroy(&gone->object());
    colliders.pop_back();
    check_rays(30);
    check_sweeps();
  }
}

INSTANTIATE_TEST_SUITE_P(FewOrMany, CharacterCrowdStaticsTest, ::testing::Values(0, 80));

TEST_F(CharacterCrowdTest, RemovedDisabledAndMaskedCharactersAreNotMet) {
  crowd(40, 10.0f);
  CharacterBody& lone = character({20, 0.9f, 0});
  const Vec3 from{20, 1, -5};
  const Vec3 along{0, 0, 10};
  RaycastHit hit;
  ASSERT_TRUE(physics().raycast(from, along, 10, engine::default_query_mask, &hit));
  EXPECT_EQ(hit.collider, &lone);

  lone.object().set_layer(engine::physics_layers::ignore_raycast);
  EXPECT_FALSE(physics().raycast(from, along, 10, engine::default_query_mask, &hit));
  EXPECT_TRUE(physics().raycast(from, along, 10, engine::all_layers_mask, &hit));
  // Solid rays and sweeps take no mask: the layer does not hide it from them.
  SweepHit sweep;
  EXPECT_TRUE(physics().solid_raycast(from, along, nullptr, &sweep));

  lone.set_enabled(false);
  EXPECT_FALSE(physics().raycast(from, along, 10, engine::all_layers_mask, &hit));
  EXPECT_FALSE(physics().solid_raycast(from, along, nullptr, &sweep));
  lone.set_enabled(true);
  EXPECT_TRUE(physics().solid_raycast(from, along, nullptr, &sweep));

  // Destroyed: gone from queries within the frame.
  world->destroy(&lone.object());
  EXPECT_FALSE(physics().solid_raycast(from, along, nullptr, &sweep));
  EXPECT_FALSE(physics().capsule_cast({20, 0.9f, -2}, 0.4f, 0.5f, {0, 0, 4}, nullptr, &sweep));
  world->tick(1.0f / 60.0f);
  // The frame released the body: the look at every collider must not read it any more.
  std::erase(colliders, &lone);
  std::erase(bodies, &lone);
  EXPECT_EQ(physics().overlap_sphere({20, 1, 0}, 1.0f).size(), 1u);  // the floor alone
  check_rays(40);
}

// Two characters in one place are met at the same distance: the one that came into the world first
// is the answer, whatever order the grid holds them in (removing one before them reorders it).
TEST_F(CharacterCrowdTest, AnExactTieGoesToTheColliderAddedFirst) {
  crowd(20, 6.0f);
  CharacterBody& gone = character({10, 0.9f, 10});
  CharacterBody& first = character({10, 0.9f, 10});
  CharacterBody& second = character({10, 0.9f, 10});
  world->destroy(&gone.object());
  world->tick(1.0f / 60.0f);
  RaycastHit hit;
  ASSERT_TRUE(physics().raycast({10, 1, 5}, {0, 0, 1}, 10, engine::default_query_mask, &hit));
  EXPECT_EQ(hit.collider, &first);
  SweepHit sweep;
  ASSERT_TRUE(physics().solid_raycast({10, 1, 5}, {0, 0, 10}, nullptr, &sweep));
  EXPECT_EQ(sweep.collider, &first);
  ASSERT_TRUE(physics().capsule_cast({10, 0.9f, 7}, 0.4f, 0.5f, {0, 0, 3}, nullptr, &sweep));
  EXPECT_EQ(sweep.collider, &first);
  (void)second;
}

TEST_F(CharacterCrowdTest, AnUnlimitedRayReachesACharacterBeyondTheStaticWorld) {
  crowd(20, 6.0f);
  CharacterBody& far = character({0, 0.9f, 400});
  RaycastHit hit;
  ASSERT_TRUE(
      physics().raycast({0, 1, 100}, {0, 0, 1}, PhysicsWorld::unlimited, engine::default_query_mask, &hit));
  EXPECT_EQ(hit.collider, &far);
  // Solved in floats along a ray hundreds of metres long.
  EXPECT_NEAR(hit.distance, 299.6f, 0.01f);
}

TEST_F(CharacterCrowdTest, OverlapsFindCharactersAsBulletsContactTestDoes) {
  crowd(60, 12.0f);
  for (int frame = 0; frame < 20; ++frame)
    walk_towards({0, 0, 0});
  std::uniform_real_distribution<float> across(-7.0f, 7.0f);
  for (int i = 0; i < 40; ++i) {
    const Vec3 center{across(rng), 1.0f, across(rng)};
    const float radius = 0.6f;
    std::vector<Collider*> found = physics().overlap_sphere(center, radius);
    std::sort(found.begin(), found.end());
    for (const CharacterBody* body : bodies) {
      const engine::ColliderShape s = body->world_shape();
      const Vec3 low = s.center - Vec3(0, s.half_height, 0);
      const Vec3 axis{0, 2.0f * s.half_height, 0};
      const float along = std::clamp(glm::dot(center - low, axis) / glm::dot(axis, axis), 0.0f, 1.0f);
      const float gap = glm::length(center - (low + along * axis)) - radius - s.radius;
      // Bullet reports shapes within its contact margin as touching; leave those close calls be.
      if (std::abs(gap) < 0.05f) continue;
      const bool listed = std::binary_search(found.begin(), found.end(), static_cast<const Collider*>(body));
      EXPECT_EQ(listed, gap < 0.0f) << "sphere " << i;
    }
  }
}

// Hears which characters enter its object's trigger.
class EnterLog : public engine::Component {
 public:
  void on_trigger_enter(Collider& other) override {
    if (dynamic_cast<CharacterBody*>(&other)) entered.push_back(&other);
  }
  std::vector<const Collider*> entered;
};

TEST_F(CharacterCrowdTest, BodiesAndTriggersStillMeetCharacters) {
  crowd(30, 8.0f);
  character({15, 0.9f, 15});
  // A ball dropped on a character's head comes to rest on it.
  SceneObject& ball = world->create_object("Ball");
  ball.transform().set_position({15, 3, 15});
  ball.add_component<engine::SphereCollider>()->set_radius(0.3f);
  ball.add_component<engine::Rigidbody>();
  for (int frame = 0; frame < 60; ++frame)
    world->tick(1.0f / 60.0f);
  EXPECT_GT(ball.transform().position().y, 1.8f);

  // A trigger laid over the crowd hears each character once, and a character walking in later.
  SceneObject& zone = world->create_object("Zone");
  zone.transform().set_position({0, 1, 0});
  auto* volume = zone.add_component<engine::BoxCollider>();
  volume->set_size({20, 2, 20});
  volume->set_trigger(true);
  auto* log = zone.add_component<EnterLog>();
  CharacterBody& late = character({12, 0.9f, 0});
  for (int frame = 0; frame < 10; ++frame)
    world->tick(1.0f / 60.0f);
  EXPECT_EQ(log->entered.size(), 30u);
  for (int frame = 0; frame < 60; ++frame) {
    late.move({-4.0f / 60.0f, 0, 0});
    world->tick(1.0f / 60.0f);
  }
  ASSERT_EQ(log->entered.size(), 31u);
  EXPECT_EQ(log->entered.back(), &late);
}

}  // namespace
}  // namespace fivezones::testing
