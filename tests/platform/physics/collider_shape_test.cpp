/*
 * Checks the geometry of collider shapes first on hand-made ones and then on real colliders in a
 * world. A turned box, a ball and a lying capsule go through bounds, point tests and triangles,
 * with expected values worked out by hand. The world tests then check how an object's transform
 * places its colliders' shapes, and how a body on the same branch decides whether a collider is
 * static.
 */
#include "platform/physics/collider_shape.h"

#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/character_body.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using engine::ColliderShape;
using engine::Vec3;

// Turned 45 degrees about Y, so its 1 m half extents reach sqrt(2) = 1.414 m along world X and Z
// while the height stays 1 m.
ColliderShape turned_box() {
  ColliderShape s;
  s.kind = ColliderShape::Kind::box;
  s.center = {1, 2, 3};
  s.rotation = engine::quat_from_euler({0, 45, 0});
  s.half_extents = {1, 0.5f, 1};
  return s;
}

ColliderShape ball() {
  ColliderShape s;
  s.kind = ColliderShape::Kind::sphere;
  s.center = {0, 1, 0};
  s.radius = 0.5f;
  return s;
}

ColliderShape lying_capsule() {
  ColliderShape s;
  s.kind = ColliderShape::Kind::capsule;
  s.center = {0, 0, 0};
  s.rotation = engine::quat_from_euler({0, 0, 90});  // its axis along world X
  s.radius = 0.5f;
  s.half_height = 1.5f;
  return s;
}

TEST(ColliderShape, BoundsEncloseTheTurnedShape) {
  const engine::Bounds box = turned_box().bounds();
  EXPECT_NEAR(box.min.x, 1 - std::sqrt(2.0f), 1e-5f);
  EXPECT_NEAR(box.max.z, 3 + std::sqrt(2.0f), 1e-5f);
  EXPECT_NEAR(box.size().y, 1.0f, 1e-5f);
  // Its length is twice half_height plus radius, 2 * (1.5 + 0.5) = 4 m, now along X; across it
  // measures 1 m.
  const engine::Bounds capsule = lying_capsule().bounds();
  EXPECT_NEAR(capsule.size().x, 4.0f, 1e-5f);
  EXPECT_NEAR(capsule.size().y, 1.0f, 1e-5f);
  EXPECT_NEAR(ball().bounds().min.y, 0.5f, 1e-6f);
}

TEST(ColliderShape, ContainsOnlyPointsStrictlyInside) {
  // Unturned, the box would end 1 m from its centre, so 1.3 is inside only because of the turn;
  // 1.5 is past the corner at 1.414.
  EXPECT_TRUE(turned_box().contains({1, 2, 3 + 1.3f}));  // along the turned diagonal
  EXPECT_FALSE(turned_box().contains({1, 2, 3 + 1.5f}));
  EXPECT_FALSE(ball().contains({0, 1.5f, 0}));  // on the surface
  EXPECT_TRUE(ball().contains({0, 1.49f, 0}));
  EXPECT_TRUE(lying_capsule().contains({1.9f, 0, 0}));
  EXPECT_FALSE(lying_capsule().contains({0, 0.6f, 0}));
}

TEST(ColliderShape, TrianglesFaceOutwardsAndCoverTheShape) {
  for (const ColliderShape& shape : {turned_box(), ball(), lying_capsule()}) {
    SCOPED_TRACE(static_cast<int>(shape.kind));
    // The lists start with one entry each, so a shape that numbered its vertices from 0 would pull
    // the point (9, 9, 9) into its triangles and fail the size check below.
    std::vector<Vec3> vertices{{9, 9, 9}};  // appended after what is there
    std::vector<int> indices{0};
    shape.append_triangles(vertices, indices);
    ASSERT_EQ((indices.size() - 1) % 3, 0u);
    // Twelve triangles are what a box needs, two for each side; the round shapes must have at
    // least as many.
    ASSERT_GE(indices.size() - 1, 12u * 3u);
    // Starts from the centre, which lies inside each shape, so it only grows to what the triangles
    // cover.
    engine::Bounds reach{shape.center, shape.center};
    for (std::size_t i = 1; i < indices.size(); i += 3) {
      const Vec3 a = vertices[indices[i]];
      const Vec3 b = vertices[indices[i + 1]];
      const Vec3 c = vertices[indices[i + 2]];
      const Vec3 normal = glm::cross(b - a, c - a);
      // The centre is inside a convex shape, so a normal pointing outwards agrees with the
      // direction from the centre to the triangle's middle. Swapping two corners would turn the
      // sign.
      EXPECT_GT(glm::dot(normal, (a + b + c) / 3.0f - shape.center), 0.0f);
      for (const Vec3& v : {a, b, c}) {
        reach.min = glm::min(reach.min, v);
        reach.max = glm::max(reach.max, v);
      }
    }
    // The solid is as wide as the shape across its middle and as long along its axis.
    const engine::Bounds bounds = shape.bounds();
    // Flat triangles only come near a round surface: they may fall 1% short of the bounds or reach
    // 10% past them.
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(reach.size()[axis], bounds.size()[axis] * 0.99f);
      EXPECT_LE(reach.size()[axis], bounds.size()[axis] * 1.1f);
    }
  }
}

TEST(ColliderShape, CollidersPlaceTheirShapeByTheirObjectsTransform) {
  TestContent content;
  auto world = content.make_world();
  engine::SceneObject& parent = world->create_object("Parent");
  parent.transform().set_position({10, 0, 0});
  parent.transform().set_local_scale({2, 3, 2});
  engine::SceneObject& child = world->create_object("Child", &parent);
  child.transform().set_local_position({0, 1, 0});
  auto* box = child.add_component<engine::BoxCollider>();
  box->set_size({1, 1, 1});
  box->set_center({0.5f, 0, 0});
  auto* capsule = child.add_component<engine::CapsuleCollider>();
  const ColliderShape b = box->world_shape();
  // The child stands at (10, 3, 0), as the parent's scale of 3 lifts its 1 m offset. The box's own
  // offset of 0.5 doubles to 1, which gives x = 11.
  EXPECT_EQ(b.center, Vec3(11, 3, 0));
  EXPECT_EQ(b.half_extents, Vec3(1, 1.5f, 1));
  const ColliderShape c = capsule->world_shape();
  // The radius takes the sideways scale of 2, the height the upright one of 3: 2 * 3 / 2 - 1
  // leaves a half height of 2.
  EXPECT_EQ(c.radius, 1.0f);
  EXPECT_EQ(c.half_height, 2.0f);  // 2 m tall, scaled by 3, less the caps
  EXPECT_EQ(box->world_bounds().max, Vec3(12, 4.5f, 1));
  std::vector<Vec3> vertices;
  std::vector<int> indices;
  box->append_triangles(vertices, indices);
  // Corners are shared: 8 vertices serve 12 triangles of 3 indices.
  EXPECT_EQ(vertices.size(), 8u);
  EXPECT_EQ(indices.size(), 36u);
}

TEST(ColliderShape, ColliderIsStaticUnlessABodyCarriesIt) {
  TestContent content;
  auto world = content.make_world();
  engine::SceneObject& root = world->create_object("Root");
  engine::SceneObject& child = world->create_object("Child", &root);
  auto* collider = child.add_component<engine::SphereCollider>();
  EXPECT_TRUE(collider->is_static());
  // The body sits on the parent, so the search for it has to go up the branch.
  auto* body = root.add_component<engine::Rigidbody>();
  EXPECT_FALSE(collider->is_static());
  EXPECT_EQ(collider->attached_rigidbody(), body);
  body->set_enabled(false);
  EXPECT_TRUE(collider->is_static());
  auto* character = root.add_component<engine::CharacterBody>();
  // The Rigidbody is still disabled here, so it is the character alone that carries the collider.
  EXPECT_FALSE(collider->is_static());
  EXPECT_EQ(collider->body_owner(), character);
  EXPECT_EQ(collider->attached_rigidbody(), nullptr);
  EXPECT_FALSE(character->is_static());
}

}  // namespace
}  // namespace fivezones::testing
