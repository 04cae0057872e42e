#pragma once

#include <algorithm>

#include "platform/base/math_types.h"
#include "platform/physics/collider_shape.h"

namespace engine {

// A segment origin + t * delta tried against many boxes: its inverse direction is worked out once.
struct SegmentTest {
  SegmentTest(const Vec3& from, const Vec3& delta) : origin(from) {
    // A huge number rather than infinity for an axis it does not move along, so that a box face level
    // with the origin gives no NaN.
    constexpr float huge = 1e30f;
    for (int i = 0; i < 3; ++i)
      inverse[i] = delta[i] == 0.0f ? huge : 1.0f / delta[i];
  }

  // Whether it meets the box grown by `slack` metres on every side at some t in [0, limit].
  bool meets(const Bounds& box, float limit, float slack) const {
    float t0 = 0.0f;
    float t1 = limit;
    for (int i = 0; i < 3; ++i) {
      float a = (box.min[i] - slack - origin[i]) * inverse[i];
      float b = (box.max[i] + slack - origin[i]) * inverse[i];
      if (a > b) std::swap(a, b);
      t0 = std::max(t0, a);
      t1 = std::min(t1, b);
    }
    return t0 <= t1;
  }

  Vec3 origin;
  Vec3 inverse{0.0f};
};

}  // namespace engine
