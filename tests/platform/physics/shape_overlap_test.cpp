/*
 * Tests a yes-or-no overlap query between balls, capsules and boxes, which takes a minimum depth
 * that the shapes must sink into each other. Small builders make the shapes, and a table places
 * pairs just inside or just outside contact so that a slightly wrong distance flips the answer.
 * Each pair is asked in both orders. A second test varies the depth while the shapes stay put.
 */
#include "platform/physics/shape_overlap.h"

#include <gtest/gtest.h>

#include "platform/base/math_types.h"

namespace fivezones::testing {
namespace {

using engine::ColliderShape;
using engine::Vec3;

ColliderShape box(const Vec3& center, const Vec3& half, const Vec3& euler = Vec3(0.0f)) {
  ColliderShape s;
  s.kind = ColliderShape::Kind::box;
  s.center = center;
  s.half_extents = half;
  s.rotation = engine::quat_from_euler(euler);
  return s;
}

// No rotation is set, since turning a ball about its centre changes nothing.
ColliderShape ball(const Vec3& center, float radius) {
  ColliderShape s;
  s.kind = ColliderShape::Kind::sphere;
  s.center = center;
  s.radius = radius;
  return s;
}

// Upright along y until turned by euler; the tips lie at half_height + radius from the centre.
ColliderShape capsule(const Vec3& center, float radius, float half_height, const Vec3& euler = Vec3(0.0f)) {
  ColliderShape s;
  s.kind = ColliderShape::Kind::capsule;
  s.center = center;
  s.radius = radius;
  s.half_height = half_height;
  s.rotation = engine::quat_from_euler(euler);
  return s;
}

TEST(ShapeOverlap, ByKindPlacementAndDepth) {
  struct Case {
    const char* name;
    ColliderShape a;
    ColliderShape b;
    bool expected;
  };
  // Small but above zero, so that shapes which merely touch, such as a ball standing on a floor,
  // count as apart.
  const float depth = 1e-4f;
  // The gaps can be checked by hand. The upright capsule's tip is at 1.5 and the ball above starts
  // at 1.4, so they overlap by 0.1. Two boxes turned 45 degrees reach 2 * sqrt(2) = 2.83 together,
  // which lies between the 2.7 and 2.9 cases. At the box corner an offset of 0.6 per axis is 1.04
  // away, beyond the radius of 1, while 0.5 per axis is 0.87. The thin wall sits between the
  // capsule's end centres, so testing the ends alone would miss it.
  const Case cases[] = {
      {"balls apart", ball({0, 0, 0}, 1), ball({2.5f, 0, 0}, 1), false},
      {"balls sunk in", ball({0, 0, 0}, 1), ball({1.9f, 0, 0}, 1), true},
      {"balls touching only", ball({0, 0, 0}, 1), ball({2, 0, 0}, 1), false},
      {"capsule end reaches a ball above", capsule({0, 0, 0}, 0.5f, 1), ball({0, 1.9f, 0}, 0.5f), true},
      {"capsule lying down misses the ball above", capsule({0, 0, 0}, 0.5f, 1, {0, 0, 90}),
       ball({0, 1.9f, 0}, 0.5f), false},
      {"crossed capsules", capsule({0, 0, 0}, 0.3f, 2, {90, 0, 0}),
       capsule({0, 0.5f, 0}, 0.3f, 2, {0, 0, 90}), true},
      {"boxes apart", box({0, 0, 0}, {1, 1, 1}), box({2.1f, 0, 0}, {1, 1, 1}), false},
      {"boxes face to face only", box({0, 0, 0}, {1, 1, 1}), box({2, 0, 0}, {1, 1, 1}), false},
      {"boxes sunk in", box({0, 0, 0}, {1, 1, 1}), box({1.9f, 0, 0}, {1, 1, 1}), true},
      // Turned 45 degrees, the second box reaches sqrt(2) along x: its corner passes the gap.
      {"turned box corner in", box({0, 0, 0}, {1, 1, 1}), box({2.3f, 0, 0}, {1, 1, 1}, {0, 45, 0}), true},
      {"turned box edge out", box({0, 0, 0}, {1, 1, 1}), box({2.5f, 0, 0}, {1, 1, 1}, {0, 45, 0}), false},
      {"edge against edge apart", box({0, 0, 0}, {1, 1, 1}, {0, 45, 0}),
       box({2.9f, 0, 0}, {1, 1, 1}, {0, 45, 0}), false},
      {"edge against edge in", box({0, 0, 0}, {1, 1, 1}, {0, 45, 0}),
       box({2.7f, 0, 0}, {1, 1, 1}, {0, 45, 0}), true},
      {"ball on a floor", ball({0, 1, 0}, 1), box({0, -0.5f, 0}, {10, 0.5f, 10}), false},
      {"ball sunk in a floor", ball({0, 0.9f, 0}, 1), box({0, -0.5f, 0}, {10, 0.5f, 10}), true},
      {"ball off a box corner", ball({1.6f, 1.6f, 1.6f}, 1), box({0, 0, 0}, {1, 1, 1}), false},
      {"ball over a box corner", ball({1.5f, 1.5f, 1.5f}, 1), box({0, 0, 0}, {1, 1, 1}), true},
      {"capsule through a thin wall", capsule({0, 0, 0}, 0.2f, 3, {90, 0, 0}),
       box({0, 0, 0.5f}, {2, 2, 0.05f}), true},
      {"capsule beside a wall", capsule({0, 0, 0}, 0.2f, 3), box({0.35f, 0, 0}, {0.2f, 5, 5}), true},
      {"capsule clear of a wall", capsule({0, 0, 0}, 0.2f, 3), box({0.6f, 0, 0}, {0.2f, 5, 5}), false},
      {"tilted capsule tip in a box", capsule({0, 0, 0}, 0.2f, 2, {0, 0, 45}),
       box({-1.5f, 1.5f, 0}, {0.3f, 0.3f, 0.3f}), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(engine::shapes_overlap(c.a, c.b, depth), c.expected);
    // The answer must not depend on argument order, which matters most for pairs of different
    // kinds.
    EXPECT_EQ(engine::shapes_overlap(c.b, c.a, depth), c.expected);
  }
}

// Both pairs reach 1 + 1 = 2 towards each other with centres 1.8 apart, so they are sunk in by
// 0.2: enough for a depth of 0.1 but not for 0.3.
TEST(ShapeOverlap, DepthIsHowFarOneMustSinkIntoTheOther) {
  const ColliderShape a = box({0, 0, 0}, {1, 1, 1});
  const ColliderShape b = box({1.8f, 0, 0}, {1, 1, 1});
  EXPECT_TRUE(engine::shapes_overlap(a, b, 0.1f));
  EXPECT_FALSE(engine::shapes_overlap(a, b, 0.3f));
  EXPECT_TRUE(engine::shapes_overlap(ball({0, 0, 0}, 1), ball({1.8f, 0, 0}, 1), 0.1f));
  EXPECT_FALSE(engine::shapes_overlap(ball({0, 0, 0}, 1), ball({1.8f, 0, 0}, 1), 0.3f));
}

}  // namespace
}  // namespace fivezones::testing
