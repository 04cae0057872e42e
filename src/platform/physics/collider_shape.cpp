/*
 * Answers geometric questions about a box, sphere or capsule already placed in world space: its
 * enclosing bounds, whether it holds a point, its surface as triangles, and whether two shapes
 * share dimensions. Each answer branches on the kind and reads just the dimensions that kind uses.
 * Triangles are appended to the caller's lists, so several shapes can share one pair of lists.
 */
#include "platform/physics/collider_shape.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr int ring_sides = 8;

void append_box(const ColliderShape& s, std::vector<Vec3>& vertices, std::vector<int>& indices) {
  // Indices count from the vertices already in the list, so earlier shapes stay intact.
  const int base = static_cast<int>(vertices.size());
  for (int i = 0; i < 8; ++i) {
    // For example, i = 5 has bits 1 and 4 set and gives the corner (+x, -y, +z).
    const Vec3 corner((i & 1) ? s.half_extents.x : -s.half_extents.x,
                      (i & 2) ? s.half_extents.y : -s.half_extents.y,
                      (i & 4) ? s.half_extents.z : -s.half_extents.z);
    vertices.push_back(s.center + s.rotation * corner);
  }
  // Corner index bits: 1 = +x, 2 = +y, 4 = +z. Two triangles per face, wound outwards.
  static constexpr std::array<int, 36> faces = {0, 2, 3, 0, 3, 1,   // -z
                                                4, 5, 7, 4, 7, 6,   // +z
                                                0, 4, 6, 0, 6, 2,   // -x
                                                1, 3, 7, 1, 7, 5,   // +x
                                                0, 1, 5, 0, 5, 4,   // -y
                                                2, 6, 7, 2, 7, 3};  // +y
  for (int f : faces)
    indices.push_back(base + f);
}

void append_round(const ColliderShape& s, std::vector<Vec3>& vertices, std::vector<int>& indices) {
  // The ring's flat sides touch the true circle, so the solid is never thinner than the shape.
  const float ring_radius = s.radius / std::cos(glm::pi<float>() / ring_sides);
  const float straight = s.kind == ColliderShape::Kind::capsule ? s.half_height : 0.0f;
  // A sphere, or a capsule with no straight part, needs one ring: 10 vertices and 16 triangles.
  // Two rings make 18 vertices and 32 triangles.
  const int rings = straight > 0.0f ? 2 : 1;
  const int base = static_cast<int>(vertices.size());
  auto local = [&](const Vec3& p) { return s.center + s.rotation * p; };
  for (int r = 0; r < rings; ++r) {
    const float y = rings == 2 ? (r == 0 ? -straight : straight) : 0.0f;
    for (int k = 0; k < ring_sides; ++k) {
      const float a = 2.0f * glm::pi<float>() * static_cast<float>(k) / ring_sides;
      vertices.push_back(local({ring_radius * std::cos(a), y, ring_radius * std::sin(a)}));
    }
  }
  const int bottom = static_cast<int>(vertices.size());
  vertices.push_back(local({0.0f, -straight - s.radius, 0.0f}));
  const int top = bottom + 1;
  vertices.push_back(local({0.0f, straight + s.radius, 0.0f}));
  const int low = base;
  // With a single ring this equals low, so both end fans share the same eight points.
  const int high = base + (rings - 1) * ring_sides;
  for (int k = 0; k < ring_sides; ++k) {
    // Wraps from the last side to the first, closing the ring.
    const int next = (k + 1) % ring_sides;
    indices.insert(indices.end(), {bottom, low + k, low + next});
    indices.insert(indices.end(), {top, high + next, high + k});
    if (rings == 2)
      indices.insert(indices.end(), {low + k, high + k, high + next, low + k, high + next, low + next});
  }
}

}  // namespace

Bounds ColliderShape::bounds() const {
  switch (kind) {
    case Kind::box: {
      // Each rotated axis adds its absolute reach along the world axes. Half extents (2, 1, 1)
      // turned 90 degrees about Y give (1, 1, 2).
      const glm::mat3 m = glm::mat3_cast(rotation);
      Vec3 extent{0.0f};
      for (int axis = 0; axis < 3; ++axis)
        extent += glm::abs(m[axis]) * half_extents[axis];
      return {center - extent, center + extent};
    }
    case Kind::sphere:
      return {center - Vec3(radius), center + Vec3(radius)};
    case Kind::capsule: {
      // The rotated axis may point any way, so the two cap centres are sorted per component before
      // the radius is added.
      const Vec3 axis = rotation * Vec3(0.0f, half_height, 0.0f);
      const Vec3 a = center - axis;
      const Vec3 b = center + axis;
      return {glm::min(a, b) - Vec3(radius), glm::max(a, b) + Vec3(radius)};
    }
  }
  return {center, center};
}

bool ColliderShape::contains(const Vec3& point) const {
  switch (kind) {
    case Kind::box: {
      const Vec3 local = glm::inverse(rotation) * (point - center);
      return std::abs(local.x) < half_extents.x && std::abs(local.y) < half_extents.y &&
             std::abs(local.z) < half_extents.z;
    }
    case Kind::sphere:
      return glm::length(point - center) < radius;
    case Kind::capsule: {
      const Vec3 local = glm::inverse(rotation) * (point - center);
      // Nearest point on the segment between the cap centres. With radius 0.5 and half_height 1, a
      // local point (0, 1.4, 0) is measured from y = 1, at distance 0.4, and is inside. The clamp
      // needs half_height to be zero or more.
      const Vec3 nearest(0.0f, std::clamp(local.y, -half_height, half_height), 0.0f);
      return glm::length(local - nearest) < radius;
    }
  }
  return false;
}

void ColliderShape::append_triangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
  if (kind == Kind::box) {
    append_box(*this, vertices, indices);
  } else {
    append_round(*this, vertices, indices);
  }
}

// Compares floats exactly, so the smallest difference counts as another size.
bool ColliderShape::same_size(const ColliderShape& o) const {
  if (kind != o.kind) return false;
  switch (kind) {
    case Kind::box:
      return half_extents == o.half_extents;
    case Kind::sphere:
      return radius == o.radius;
    case Kind::capsule:
      return radius == o.radius && half_height == o.half_height;
  }
  return false;
}

}  // namespace engine
