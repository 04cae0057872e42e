#pragma once

#include <vector>

#include "platform/base/math_types.h"

namespace engine {

// An axis-aligned box in world space, metres.
struct Bounds {
  Vec3 min{0.0f};
  Vec3 max{0.0f};

  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  // Inside or on the surface.
  bool contains(const Vec3& p) const {
    return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
  }
  // Inline: crowds ask it of every neighbour at every move.
  bool intersects(const Bounds& o) const {
    return min.x <= o.max.x && min.y <= o.max.y && min.z <= o.max.z && o.min.x <= max.x && o.min.y <= max.y &&
           o.min.z <= max.z;
  }
};

// The solid of a collider in world space, with its object's scale already applied. A capsule's axis
// is its own Y.
struct ColliderShape {
  enum class Kind { box, sphere, capsule };

  Kind kind = Kind::box;
  Vec3 center{0.0f};
  Quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  // Box: half the size along its own axes, metres.
  Vec3 half_extents{0.5f};
  // Sphere and capsule, metres.
  float radius = 0.5f;
  // Capsule: from the centre to the centre of either cap, metres (0 makes a sphere).
  float half_height = 0.0f;

  Bounds bounds() const;
  // Strictly inside: a point on the surface is not.
  bool contains(const Vec3& point) const;
  // Appends the surface as triangles whose (b - a) x (c - a) points outwards. Spheres and capsules
  // become eight-sided solids around the same axis (rings of eight points closed by a point at each
  // end), close to the round shape and never smaller across its middle.
  void append_triangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const;
  // Same kind and dimensions (the placement may differ).
  bool same_size(const ColliderShape& other) const;
};

}  // namespace engine
