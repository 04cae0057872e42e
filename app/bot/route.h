#pragma once

#include <vector>

#include "platform/base/math_types.h"

namespace engine {
class World;
}

namespace fivezones::bot {

// A way across the play scene's navigation mesh to a goal, planned again now and then and whenever
// the goal has moved; without a mesh (or off it) the way is the straight line.
class Route {
 public:
  void clear();
  // The point to head for next on the way from `from` to `to`.
  engine::Vec3 next_point(const engine::World& world, const engine::Vec3& from, const engine::Vec3& to);
  // Whether the way last planned ends within `within` metres of its goal (true for a straight line).
  bool reaches(float within) const;

 private:
  void plan(const engine::World& world, const engine::Vec3& from, const engine::Vec3& to);

  std::vector<engine::Vec3> corners_;
  engine::Vec3 goal_{0.0f};
  // Frames since the way was planned.
  int age_ = 0;
  bool planned_ = false;
};

}  // namespace fivezones::bot
