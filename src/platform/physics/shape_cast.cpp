#include "platform/physics/shape_cast.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Closer than this (metres) counts as touching.
constexpr float contact_slop = 1e-4f;
// A motion whose cosine with a surface normal is above -this runs along the surface, not into it.
constexpr float grazing = 1e-4f;
constexpr float no_hit = std::numeric_limits<float>::infinity();
// A shape's axis this close to the capsule's counts as parallel.
constexpr float parallel = 1.0f - 1e-5f;

Vec3 closest_on_segment(const Vec3& p, const Vec3& a, const Vec3& b) {
  const Vec3 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  if (length2 <= 1e-12f) return a;
  return a + ab * std::clamp(glm::dot(p - a, ab) / length2, 0.0f, 1.0f);
}

// First entry of o + t d (t >= 0) into a ball whose surface the ray starts outside of.
float ray_sphere(const Vec3& o, const Vec3& d, const Vec3& centre, float r) {
  const Vec3 m = o - centre;
  const float a = glm::dot(d, d);
  const float b = glm::dot(m, d);
  const float c = glm::dot(m, m) - r * r;
  if (a <= 0.0f || (c >= 0.0f && b >= 0.0f)) return no_hit;
  const float disc = b * b - a * c;
  if (disc < 0.0f) return no_hit;
  return std::max((-b - std::sqrt(disc)) / a, 0.0f);
}

// First entry into the capsule around segment a..b, for a ray starting outside it.
float ray_capsule(const Vec3& o, const Vec3& d, const Vec3& a, const Vec3& b, float r) {
  float best = std::min(ray_sphere(o, d, a, r), ray_sphere(o, d, b, r));
  const Vec3 ab = b - a;
  const float length = glm::length(ab);
  if (length <= 1e-6f) return best;
  const Vec3 axis = ab / length;
  const Vec3 m = o - a;
  const Vec3 mp = m - axis * glm::dot(m, axis);
  const Vec3 dp = d - axis * glm::dot(d, axis);
  const float qa = glm::dot(dp, dp);
  const float qb = glm::dot(mp, dp);
  const float qc = glm::dot(mp, mp) - r * r;
  if (qa > 1e-12f && qc > 0.0f && qb < 0.0f) {
    const float disc = qb * qb - qa * qc;
    if (disc >= 0.0f) {
      const float t = (-qb - std::sqrt(disc)) / qa;
      const float along = glm::dot(m + d * t, axis);
      if (along >= 0.0f && along <= length) best = std::min(best, t);
    }
  }
  return best;
}

// A hit at `t` on the capsule around a..b, with its normal.
bool capsule_hit(const Vec3& o, const Vec3& d, const Vec3& a, const Vec3& b, float t, ShapeCastHit& hit) {
  if (!(t <= 1.0f)) return false;
  const Vec3 q = o + d * t;
  const Vec3 out = q - closest_on_segment(q, a, b);
  const float length = glm::length(out);
  if (length <= 1e-9f) return false;
  hit.fraction = t;
  hit.normal = out / length;
  return true;
}

// Ray against a box of half extents `e` about the origin; the entry face gives the normal.
bool ray_box(const Vec3& o, const Vec3& d, const Vec3& e, float& t, Vec3& normal) {
  float t_min = 0.0f;
  float t_max = 1.0f;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) < 1e-12f) {
      if (std::abs(o[i]) > e[i]) return false;
      continue;
    }
    float t1 = (-e[i] - o[i]) / d[i];
    float t2 = (e[i] - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > t_min) {
      t_min = t1;
      axis = i;
    }
    t_max = std::min(t_max, t2);
    if (t_min > t_max) return false;
  }
  if (axis < 0) return false;  // starts inside
  t = t_min;
  normal = Vec3(0.0f);
  normal[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
  return true;
}

// A ball of radius r swept from o by d against a box of half extents e about the origin: a ray
// against the box rounded by r. The ray starts outside the rounded box.
bool ray_rounded_box(const Vec3& o, const Vec3& d, const Vec3& e, float r, ShapeCastHit& hit) {
  float t = 0.0f;
  Vec3 normal{0.0f};
  const bool entered = ray_box(o, d, e + Vec3(r), t, normal);
  if (!entered) {
    // Starting within the grown box but outside the rounding: only an edge or corner can be met.
    if (glm::any(glm::greaterThan(glm::abs(o), e + Vec3(r)))) return false;
    t = 0.0f;
  }
  const Vec3 p = o + d * t;
  int outside = 0;
  Vec3 corner{0.0f};
  for (int i = 0; i < 3; ++i) {
    corner[i] = p[i] < 0.0f ? -e[i] : e[i];
    if (std::abs(p[i]) > e[i] + 1e-6f) ++outside;
  }
  if (outside <= 1 && entered) {
    hit.fraction = t;
    hit.normal = normal;
    return true;
  }
  // An edge or corner region: the ray meets the rounded edges there, or nothing.
  float best = no_hit;
  Vec3 best_a{0.0f};
  Vec3 best_b{0.0f};
  for (int axis = 0; axis < 3; ++axis) {
    if (outside == 2 && std::abs(p[axis]) > e[axis] + 1e-6f) continue;  // the edge runs along the inside axis
    Vec3 a = corner;
    Vec3 b = corner;
    a[axis] = -e[axis];
    b[axis] = e[axis];
    const float te = ray_capsule(o, d, a, b, r);
    if (te < best) {
      best = te;
      best_a = a;
      best_b = b;
    }
  }
  return capsule_hit(o, d, best_a, best_b, best, hit);
}

// The start of a cast already touching: a hit at 0 only when moving into the surface.
ShapeCastResult touching(const Vec3& normal, const Vec3& delta, ShapeCastHit& hit) {
  if (glm::dot(normal, delta) >= -grazing * glm::length(delta)) return ShapeCastResult::miss;
  hit.fraction = 0.0f;
  hit.normal = normal;
  return ShapeCastResult::hit;
}

ShapeCastResult finish(bool met, const Vec3& delta, ShapeCastHit& hit) {
  if (!met || glm::dot(hit.normal, delta) >= -grazing * glm::length(delta)) return ShapeCastResult::miss;
  return ShapeCastResult::hit;
}

// An upright capsule against the capsule around a..b (their sum is another capsule).
ShapeCastResult capsule_against_capsule(const Vec3& o, const Vec3& d, const Vec3& a, const Vec3& b, float r,
                                        ShapeCastHit& hit) {
  const Vec3 near = closest_on_segment(o, a, b);
  const float distance = glm::length(o - near);
  if (distance <= r + contact_slop) {
    return touching(distance > 1e-6f ? (o - near) / distance : -glm::normalize(d), d, hit);
  }
  return finish(capsule_hit(o, d, a, b, ray_capsule(o, d, a, b, r), hit), d, hit);
}

ShapeCastResult capsule_against_box(const ColliderShape& s, const Vec3& center, float radius,
                                    float half_height, const Vec3& delta, ShapeCastHit& hit) {
  const Quat inverse = glm::inverse(s.rotation);
  const Vec3 up = inverse * vec3_up;
  // The sum of a box and a segment along one of its axes is a taller box.
  int axis = 0;
  for (int i = 1; i < 3; ++i) {
    if (std::abs(up[i]) > std::abs(up[axis])) axis = i;
  }
  if (std::abs(up[axis]) < parallel) return ShapeCastResult::unsupported;
  Vec3 e = s.half_extents;
  e[axis] += half_height;
  const Vec3 o = inverse * (center - s.center);
  const Vec3 d = inverse * delta;
  const Vec3 nearest = glm::clamp(o, -e, e);
  const float distance = glm::length(o - nearest);
  ShapeCastResult result = ShapeCastResult::miss;
  if (distance <= radius + contact_slop) {
    Vec3 normal = distance > 1e-6f ? (o - nearest) / distance : Vec3(0.0f);
    if (distance <= 1e-6f) {
      // Deep inside: out through the nearest face.
      const Vec3 depth = e - glm::abs(o);
      const int face = depth.x < depth.y ? (depth.x < depth.z ? 0 : 2) : (depth.y < depth.z ? 1 : 2);
      normal[face] = o[face] < 0.0f ? -1.0f : 1.0f;
    }
    result = touching(normal, d, hit);
  } else {
    result = finish(ray_rounded_box(o, d, e, radius, hit), d, hit);
  }
  if (result != ShapeCastResult::hit) return result;
  // The touching point on the real box, nearest the capsule's centre line.
  const Vec3 at = o + d * hit.fraction - hit.normal * radius;
  hit.point = s.center + s.rotation * glm::clamp(at, -s.half_extents, s.half_extents);
  hit.normal = s.rotation * hit.normal;
  return result;
}

}  // namespace

bool ray_cast_shape(const ColliderShape& s, const Vec3& origin, const Vec3& delta, ShapeCastHit& hit) {
  if (s.contains(origin)) return false;
  switch (s.kind) {
    case ColliderShape::Kind::box: {
      const Quat inverse = glm::inverse(s.rotation);
      float t = 0.0f;
      Vec3 normal{0.0f};
      if (!ray_box(inverse * (origin - s.center), inverse * delta, s.half_extents, t, normal)) return false;
      hit.fraction = t;
      hit.normal = s.rotation * normal;
      break;
    }
    case ColliderShape::Kind::sphere:
      if (!capsule_hit(origin, delta, s.center, s.center, ray_sphere(origin, delta, s.center, s.radius),
                       hit)) {
        return false;
      }
      break;
    case ColliderShape::Kind::capsule: {
      const Vec3 axis = s.rotation * Vec3(0.0f, s.half_height, 0.0f);
      const Vec3 a = s.center - axis;
      const Vec3 b = s.center + axis;
      if (!capsule_hit(origin, delta, a, b, ray_capsule(origin, delta, a, b, s.radius), hit)) return false;
      break;
    }
  }
  hit.point = origin + delta * hit.fraction;
  return true;
}

ShapeCastResult capsule_cast_shape(const ColliderShape& s, const Vec3& center, float radius,
                                   float half_height, const Vec3& delta, ShapeCastHit& hit) {
  if (!(glm::dot(delta, delta) > 0.0f)) return ShapeCastResult::miss;
  const Vec3 reach(0.0f, half_height, 0.0f);
  switch (s.kind) {
    case ColliderShape::Kind::box:
      return capsule_against_box(s, center, radius, half_height, delta, hit);
    case ColliderShape::Kind::sphere: {
      const ShapeCastResult result =
          capsule_against_capsule(center, delta, s.center - reach, s.center + reach, radius + s.radius, hit);
      if (result == ShapeCastResult::hit) hit.point = s.center + hit.normal * s.radius;
      return result;
    }
    case ColliderShape::Kind::capsule: {
      const Vec3 axis = s.rotation * vec3_up;
      if (std::abs(axis.y) < parallel) return ShapeCastResult::unsupported;
      const Vec3 own(0.0f, s.half_height, 0.0f);
      const ShapeCastResult result = capsule_against_capsule(center, delta, s.center - own - reach,
                                                             s.center + own + reach, radius + s.radius, hit);
      if (result == ShapeCastResult::hit) {
        const Vec3 at = center + delta * hit.fraction - hit.normal * (radius + s.radius);
        hit.point = closest_on_segment(at, s.center - own, s.center + own) + hit.normal * s.radius;
      }
      return result;
    }
  }
  return ShapeCastResult::unsupported;
}

}  // namespace engine
