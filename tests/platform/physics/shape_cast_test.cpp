/*
 * Checks sweeps of an upright capsule, and rays, against single shapes whose contact can be worked
 * out by hand. Two builders make the target shapes, and tables pair each with a start, a motion
 * and the expected result. A hit gives the fraction of the motion covered before contact, a unit
 * normal pointing back towards the mover, and the contact point on the target. The sweep has a
 * third result besides hit and miss, for targets it does not handle.
 */
#include "platform/physics/shape_cast.h"

#include <gtest/gtest.h>

namespace fivezones::testing {
namespace {

using engine::ColliderShape;
using engine::ShapeCastHit;
using engine::ShapeCastResult;
using engine::Vec3;

ColliderShape box(const Vec3& center, const Vec3& half, const Vec3& euler = {0, 0, 0}) {
  ColliderShape s;
  s.kind = ColliderShape::Kind::box;
  s.center = center;
  s.rotation = engine::quat_from_euler(euler);
  s.half_extents = half;
  return s;
}

// Serves both spheres and capsules; a sphere leaves half_height at 0. For a capsule, half_height
// runs from the centre to the centre of an end cap, so the full half length is half_height +
// radius.
ColliderShape round(ColliderShape::Kind kind, const Vec3& center, float radius, float half_height = 0.0f,
                    const Vec3& euler = {0, 0, 0}) {
  ColliderShape s;
  s.kind = kind;
  s.center = center;
  s.rotation = engine::quat_from_euler(euler);
  s.radius = radius;
  s.half_height = half_height;
  return s;
}

void expect_near(const Vec3& actual, const Vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(ShapeCast, CapsuleMeetsFacesEdgesCornersAndRoundShapes) {
  // A unit box about the origin: faces at +-1.
  const ColliderShape cube = box({0, 0, 0}, {1, 1, 1});
  struct Case {
    const char* name;
    ColliderShape shape;
    Vec3 from;
    // Half the length of the moving capsule's core, without its caps. In the second case the
    // lowest point starts at 4 - 1 - 0.5 = 2.5, which is 1.5 above the face, hence 1.5 / 4.
    float half_height;
    Vec3 delta;
    float fraction;
    Vec3 normal;
    Vec3 point;
  };
  // Ball of radius 0.5 unless a half height makes it a capsule.
  const Case cases[] = {
      {"onto the top face", cube, {0.2f, 3, 0}, 0.0f, {0, -4, 0}, 1.5f / 4.0f, {0, 1, 0}, {0.2f, 1, 0}},
      {"capsule onto the top face", cube, {0, 4, 0}, 1.0f, {0, -4, 0}, 1.5f / 4.0f, {0, 1, 0}, {0, 1, 0}},
      {"into a side face", cube, {-3, 0.5f, 0}, 0.0f, {4, 0, 0}, 1.5f / 4.0f, {-1, 0, 0}, {-1, 0.5f, 0}},
      // Passing 0.3 above the top edge at x = -1: it touches when 0.4 short of it.
      {"over an edge", cube, {-3, 1.3f, 0}, 0.0f, {4, 0, 0}, 1.6f / 4.0f, {-0.8f, 0.6f, 0}, {-1, 1, 0}},
      // Straight at the corner (1, 1, 1) along the diagonal.
      {"at a corner", cube, Vec3(3.0f), 0.0f, Vec3(-3.0f), (std::sqrt(12.0f) - 0.5f) / std::sqrt(27.0f),
       glm::normalize(Vec3(1.0f)), Vec3(1.0f)},
      {"turned about its vertical axis",
       box({0, 0, 0}, {1, 1, 1}, {0, 45, 0}),
       {-4, 0, 0},
       0.5f,
       {4, 0, 0},
       (4.0f - std::sqrt(2.0f) - 0.5f) / 4.0f,
       {-1, 0, 0},
       {-std::sqrt(2.0f), 0, 0}},
      {"against a ball",
       round(ColliderShape::Kind::sphere, {0, 0, 0}, 1),
       {-4, 0, 0},
       1.0f,
       {4, 0, 0},
       2.5f / 4.0f,
       {-1, 0, 0},
       {-1, 0, 0}},
      {"onto a ball from above",
       round(ColliderShape::Kind::sphere, {0, 0, 0}, 1),
       {0, 4, 0},
       1.0f,
       {0, -4, 0},
       1.5f / 4.0f,
       {0, 1, 0},
       {0, 1, 0}},
      {"against an upright capsule",
       round(ColliderShape::Kind::capsule, {0, 0, 0}, 0.5f, 1.0f),
       {-4, 1.2f, 0},
       1.0f,
       {4, 0, 0},
       3.0f / 4.0f,
       {-1, 0, 0},
       {-0.5f, 1.0f, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShapeCastHit hit;
    ASSERT_EQ(engine::capsule_cast_shape(c.shape, c.from, 0.5f, c.half_height, c.delta, hit),
              ShapeCastResult::hit);
    EXPECT_NEAR(hit.fraction, c.fraction, 1e-4f);
    expect_near(hit.normal, c.normal);
    expect_near(hit.point, c.point);
  }
}

// A body resting on a floor must be able to slide or lift off. Contact at the start therefore
// counts as a hit, at fraction 0, just when the motion goes into the surface; otherwise sliding
// along the floor would be blocked at once.
TEST(ShapeCast, TouchingBlocksOnlyMotionIntoTheSurface) {
  const ColliderShape floor = box({0, -1, 0}, {10, 1, 10});
  // A ball of radius 0.5 resting on the floor's top at y = 0.
  const Vec3 resting(0, 0.5f, 0);
  ShapeCastHit hit;
  EXPECT_EQ(engine::capsule_cast_shape(floor, resting, 0.5f, 0.0f, {0, -0.1f, 0}, hit), ShapeCastResult::hit);
  EXPECT_EQ(hit.fraction, 0.0f);
  EXPECT_EQ(engine::capsule_cast_shape(floor, resting, 0.5f, 0.0f, {1, 0, 0}, hit), ShapeCastResult::miss);
  EXPECT_EQ(engine::capsule_cast_shape(floor, resting, 0.5f, 0.0f, {0, 1, 0}, hit), ShapeCastResult::miss);
  // Grazing past a surface is no hit either.
  EXPECT_EQ(engine::capsule_cast_shape(floor, {-20, 0.5f, 0}, 0.5f, 0.0f, {40, 0, 0}, hit),
            ShapeCastResult::miss);
  // Passing beside an edge without touching it.
  EXPECT_EQ(engine::capsule_cast_shape(box({0, 0, 0}, {1, 1, 1}), {-3, 1.6f, 0}, 0.5f, 0.0f, {6, 0, 0}, hit),
            ShapeCastResult::miss);
}

// The sweep needs one of the box's axes, or the target capsule's axis, to be parallel to the
// moving capsule. Other tilts return unsupported, which a caller must keep apart from miss, since
// the shapes may well meet.
TEST(ShapeCast, TiltedBoxesAndCapsulesAreLeftToTheCaller) {
  ShapeCastHit hit;
  EXPECT_EQ(engine::capsule_cast_shape(box({0, 0, 0}, {1, 1, 1}, {0, 0, 30}), {-4, 0, 0}, 0.5f, 0.5f,
                                       {4, 0, 0}, hit),
            ShapeCastResult::unsupported);
  EXPECT_EQ(engine::capsule_cast_shape(round(ColliderShape::Kind::capsule, {0, 0, 0}, 0.5f, 1.0f, {90, 0, 0}),
                                       {-4, 0, 0}, 0.5f, 0.5f, {4, 0, 0}, hit),
            ShapeCastResult::unsupported);
  // A box on its side still has an axis along the capsule's.
  EXPECT_EQ(engine::capsule_cast_shape(box({0, 0, 0}, {1, 2, 1}, {90, 0, 0}), {-4, 0, 0}, 0.5f, 0.5f,
                                       {4, 0, 0}, hit),
            ShapeCastResult::hit);
  // The turn about x swaps the box's y and z extents and leaves 1 along x, so the gap is 4 - 1 -
  // 0.5 = 2.5.
  EXPECT_NEAR(hit.fraction, 2.5f / 4.0f, 1e-4f);
}

TEST(ShapeCast, RaysMeetEachShapeButNotFromInside) {
  struct Case {
    const char* name;
    ColliderShape shape;
    float distance;  // along +x from (-5, 0.25, 0)
  };
  // The ray runs 0.25 off the centre line, which shortens the reach of round shapes. The unit ball
  // is met sqrt(1 - 0.0625) = 0.968 before its centre, at distance 4.032; the lying capsule's cap
  // is met at 3.567.
  const Case cases[] = {
      {"box", box({0, 0, 0}, {1, 1, 1}), 4.0f},
      {"turned box", box({0, 0, 0}, {1, 1, 1}, {0, 45, 0}), 5.0f - std::sqrt(2.0f)},
      {"ball", round(ColliderShape::Kind::sphere, {0, 0, 0}, 1), 5.0f - std::sqrt(1.0f - 0.0625f)},
      {"lying capsule", round(ColliderShape::Kind::capsule, {0, 0, 0}, 0.5f, 1.0f, {0, 0, 90}),
       5.0f - 1.0f - std::sqrt(0.25f - 0.0625f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShapeCastHit hit;
    ASSERT_TRUE(engine::ray_cast_shape(c.shape, {-5, 0.25f, 0}, {10, 0, 0}, hit));
    // The motion is 10 long, so the fraction times 10 is the distance.
    EXPECT_NEAR(hit.fraction * 10.0f, c.distance, 1e-4f);
    EXPECT_NEAR(hit.point.x, -5.0f + c.distance, 1e-4f);
    EXPECT_LT(hit.normal.x, 0.0f);
    EXPECT_NEAR(glm::length(hit.normal), 1.0f, 1e-5f);
    // Starting inside a shape gives no hit, not even on the way out through the far side.
    EXPECT_FALSE(engine::ray_cast_shape(c.shape, {0, 0.25f, 0}, {10, 0, 0}, hit));
    // This ray ends at x = -2, while the nearest surface in the table is 3.567 away.
    EXPECT_FALSE(engine::ray_cast_shape(c.shape, {-5, 0.25f, 0}, {3, 0, 0}, hit));  // too short
  }
}

}  // namespace
}  // namespace fivezones::testing
