#pragma once

#include <array>
#include <cstdint>
#include <glm/glm.hpp>

namespace engine {

// A seeded pseudo-random generator, one per world and handed to whatever needs chance, so a
// run replays exactly from its seed. The generator (xoshiro128**, seeded through splitmix64)
// and every mapping to ranges are written here rather than taken from the standard library,
// whose distributions differ between implementations: the same seed gives the same values on
// every platform and build. Copying a Random forks its sequence.
class Random {
 public:
  explicit Random(std::uint64_t seed);

  // Restarts the sequence as if newly constructed with `seed`.
  void seed(std::uint64_t seed);

  // The next raw 32 bits.
  std::uint32_t next_u32();

  // Uniform in [0, 1], both ends included, on a grid of 2^24 evenly spaced values.
  float value();

  // Uniform in [0, 1), 1 left out, on a grid of 2^24 evenly spaced values.
  float fraction();

  // Uniform integer in [min, max_exclusive), unbiased; `min` when max_exclusive <= min.
  int range(int min, int max_exclusive);

  // Uniform in [min, max_inclusive]; the bounds may come in either order.
  float range(float min, float max_inclusive);

  // Uniform over the disc of radius 1 (boundary included).
  glm::vec2 inside_unit_circle();

  // Uniform over the ball of radius 1 (boundary included).
  glm::vec3 inside_unit_sphere();

  // Uniform direction: a point on the sphere of radius 1.
  glm::vec3 on_unit_sphere();

 private:
  // Uniform in [0, bound) for bound >= 1, by Lemire's multiply-and-reject.
  std::uint32_t below(std::uint32_t bound);
  // Uniform in [-1, 1].
  float signed_value();

  std::array<std::uint32_t, 4> state_{};
};

}  // namespace engine
