/*
 * Tells whether two collider shapes overlap by more than a given depth. Balls and capsules are
 * reduced to a segment with a radius, which leaves three tests: segment against segment, segment
 * against box, and box against box. Each takes the depth off a radius or half extent first and
 * then compares strictly, so shapes that merely touch do not overlap.
 */
#include "platform/physics/shape_overlap.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <utility>

namespace engine {
namespace {

// A ball or capsule: every point within `radius` of the segment a..b.
struct Rounded {
  Vec3 a{0.0f};
  Vec3 b{0.0f};
  float radius = 0.0f;
};

// A ball gets a zero axis, so a equals b and the segment tests must cope with zero length.
Rounded rounded(const ColliderShape& s) {
  const Vec3 axis =
      s.rotation * Vec3(0.0f, s.kind == ColliderShape::Kind::capsule ? s.half_height : 0.0f, 0.0f);
  return {s.center - axis, s.center + axis, s.radius};
}

// Squared distance between segments p1..q1 and p2..q2 (closest points by clamped parameters).
float segment_segment_distance2(const Vec3& p1, const Vec3& q1, const Vec3& p2, const Vec3& q2) {
  const Vec3 d1 = q1 - p1;
  const Vec3 d2 = q2 - p2;
  const Vec3 r = p1 - p2;
  const float a = glm::dot(d1, d1);
  const float e = glm::dot(d2, d2);
  const float f = glm::dot(d2, r);
  constexpr float tiny = 1e-12f;
  float s = 0.0f;
  float t = 0.0f;
  // Zero-length segments are handled apart because the general solution divides by a and e.
  if (a <= tiny && e <= tiny) return glm::dot(r, r);
  if (a <= tiny) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = glm::dot(d1, r);
    if (e <= tiny) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = glm::dot(d1, d2);
      const float denom = a * e - b * b;
      // Parallel segments have no single closest pair, so s starts at 0 and the clamping of t
      // below corrects it. For (0,0,0)..(0,2,0) and (1,3,0)..(1,5,0), t comes out as -1.5 and is
      // set to 0, s is solved again as 1, and the squared distance is 2.
      s = denom > tiny ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  const Vec3 gap = (p1 + d1 * s) - (p2 + d2 * t);
  return glm::dot(gap, gap);
}

// Squared distance from a point to the box |x| <= half, in the box's own frame.
float point_box_distance2(const Vec3& p, const Vec3& half) {
  // Zero for a point inside the box, so a segment wholly inside counts as overlapping.
  const Vec3 outside = glm::max(glm::abs(p) - half, Vec3(0.0f));
  return glm::dot(outside, outside);
}

bool rounded_overlap(const Rounded& x, const Rounded& y, float depth) {
  const float reach = x.radius + y.radius - depth;
  // The sign is checked first, since squaring a negative reach would make it look like a real
  // distance. Radii 0.5 and 0.5 with depth 0.1 need segments closer than 0.9.
  return reach > 0.0f && segment_segment_distance2(x.a, x.b, y.a, y.b) < reach * reach;
}

bool rounded_box_overlap(const Rounded& x, const ColliderShape& box, float depth) {
  const float reach = x.radius - depth;
  if (reach <= 0.0f) return false;
  const Quat to_local = glm::inverse(box.rotation);
  const Vec3 a = to_local * (x.a - box.center);
  const Vec3 b = to_local * (x.b - box.center);
  const float reach2 = reach * reach;
  // The squared distance from the box along the segment is convex in the segment parameter, so a
  // golden-section search finds its least value.
  auto at = [&](float t) { return point_box_distance2(a + (b - a) * t, box.half_extents); };
  float lo = 0.0f;
  float hi = 1.0f;
  constexpr float golden = 0.618034f;
  float m1 = hi - golden * (hi - lo);
  float m2 = lo + golden * (hi - lo);
  float f1 = at(m1);
  float f2 = at(m2);
  // One sample within reach already proves an overlap; the ends are tried here because the search
  // samples only inside the interval.
  if (std::min({at(0.0f), at(1.0f), f1, f2}) < reach2) return true;
  if (glm::dot(b - a, b - a) <= 1e-12f) return false;
  // Each round drops the part that cannot hold the minimum and reuses one of the two samples, so
  // it costs one new evaluation. Forty rounds narrow the interval to about 4e-9 of the segment.
  for (int i = 0; i < 40; ++i) {
    if (f1 < f2) {
      hi = m2;
      m2 = m1;
      f2 = f1;
      m1 = hi - golden * (hi - lo);
      f1 = at(m1);
    } else {
      lo = m1;
      m1 = m2;
      f1 = f2;
      m2 = lo + golden * (hi - lo);
      f2 = at(m2);
    }
    if (std::min(f1, f2) < reach2) return true;
  }
  return false;
}

// Separating axes of two boxes; box `a` is first shrunk by `depth` on every side.
bool box_box_overlap(const ColliderShape& a, const ColliderShape& b, float depth) {
  const Vec3 ha = a.half_extents - Vec3(depth);
  // A box thinner than twice the depth never overlaps as `a`; only `a` is shrunk, so the order of
  // the arguments can matter.
  if (ha.x < 0.0f || ha.y < 0.0f || ha.z < 0.0f) return false;
  const Vec3& hb = b.half_extents;
  const glm::mat3 ra = glm::mat3_cast(a.rotation);
  const glm::mat3 rb = glm::mat3_cast(b.rotation);
  // b's axes in a's frame, and the centre offset in a's frame.
  glm::mat3 r;
  glm::mat3 abs_r;
  constexpr float parallel_slack = 1e-6f;
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      r[i][j] = glm::dot(ra[i], rb[j]);
      // The slack keeps the edge tests below from comparing 0 with 0 when edges are parallel,
      // which would report a false gap.
      abs_r[i][j] = std::fabs(r[i][j]) + parallel_slack;
    }
  }
  const Vec3 d = b.center - a.center;
  const Vec3 t{glm::dot(d, ra[0]), glm::dot(d, ra[1]), glm::dot(d, ra[2])};
  // Axes of `a`: for unscaled cubes of half extent 0.5 set 0.9 apart along x, depth 0.05 gives
  // 0.45 + 0.5 = 0.95, no gap; depth 0.2 gives 0.8, a gap.
  for (int i = 0; i < 3; ++i) {
    const float extent_b = hb.x * abs_r[i][0] + hb.y * abs_r[i][1] + hb.z * abs_r[i][2];
    if (std::fabs(t[i]) >= ha[i] + extent_b) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float extent_a = ha.x * abs_r[0][j] + ha.y * abs_r[1][j] + ha.z * abs_r[2][j];
    const float along = t.x * r[0][j] + t.y * r[1][j] + t.z * r[2][j];
    if (std::fabs(along) >= extent_a + hb[j]) return false;
  }
  // Cross products of one edge from each box catch boxes that pass edge to edge. The axes are not
  // unit length, but both sides of the comparison scale alike.
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      const float extent_a = ha[i1] * abs_r[i2][j] + ha[i2] * abs_r[i1][j];
      const float extent_b = hb[j1] * abs_r[i][j2] + hb[j2] * abs_r[i][j1];
      const float along = std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
      if (along >= extent_a + extent_b) return false;
    }
  }
  return true;
}

}  // namespace

bool shapes_overlap(const ColliderShape& a, const ColliderShape& b, float depth) {
  using Kind = ColliderShape::Kind;
  const bool a_box = a.kind == Kind::box;
  const bool b_box = b.kind == Kind::box;
  if (a_box && b_box) return box_box_overlap(a, b, depth);
  // The box always goes second, so here the depth comes off the rounded shape's radius.
  if (a_box) return rounded_box_overlap(rounded(b), a, depth);
  if (b_box) return rounded_box_overlap(rounded(a), b, depth);
  return rounded_overlap(rounded(a), rounded(b), depth);
}

}  // namespace engine
