#include "platform/base/random.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
  x += 0x9e3779b97f4a7c15ull;
  std::uint64_t z = x;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

std::uint32_t rotl(std::uint32_t x, int k) {
  return (x << k) | (x >> (32 - k));
}

}  // namespace

Random::Random(std::uint64_t seed) {
  this->seed(seed);
}

void Random::seed(std::uint64_t seed) {
  std::uint64_t x = seed;
  const std::uint64_t a = splitmix64(x);
  const std::uint64_t b = splitmix64(x);
  state_ = {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(a >> 32), static_cast<std::uint32_t>(b),
            static_cast<std::uint32_t>(b >> 32)};
  // An all-zero state would only ever yield zeros; splitmix64 practically never gives it.
  if (state_ == std::array<std::uint32_t, 4>{}) state_[0] = 1;
}

std::uint32_t Random::next_u32() {
  const std::uint32_t result = rotl(state_[1] * 5, 7) * 9;
  const std::uint32_t t = state_[1] << 9;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 11);
  return result;
}

float Random::value() {
  // 24 bits fit a float's mantissa exactly; dividing by 2^24 - 1 makes 1 reachable.
  return static_cast<float>(next_u32() >> 8) * (1.0f / 16777215.0f);
}

float Random::fraction() {
  return static_cast<float>(next_u32() >> 8) * (1.0f / 16777216.0f);
}

std::uint32_t Random::below(std::uint32_t bound) {
  std::uint64_t m = static_cast<std::uint64_t>(next_u32()) * bound;
  auto low = static_cast<std::uint32_t>(m);
  if (low < bound) {
    // 2^32 mod bound: the low products under it belong to an incomplete last round.
    const std::uint32_t threshold = (0u - bound) % bound;
    while (low < threshold) {
      m = static_cast<std::uint64_t>(next_u32()) * bound;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<std::uint32_t>(m >> 32);
}

int Random::range(int min, int max_exclusive) {
  if (max_exclusive <= min) return min;
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max_exclusive) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(below(span)));
}

float Random::range(float min, float max_inclusive) {
  if (max_inclusive < min) std::swap(min, max_inclusive);
  // Weighting both ends (rather than min + span * t) cannot overflow for bounds far apart and
  // gives the ends exactly at t = 0 and 1; the clamp catches rounding a hair outside.
  const float t = value();
  return std::clamp(min * (1.0f - t) + max_inclusive * t, min, max_inclusive);
}

float Random::signed_value() {
  return value() * 2.0f - 1.0f;
}

glm::vec2 Random::inside_unit_circle() {
  // Rejection from the square keeps the density uniform; about 79% of draws are kept.
  for (;;) {
    const glm::vec2 p{signed_value(), signed_value()};
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

glm::vec3 Random::inside_unit_sphere() {
  // Rejection from the cube; about 52% of draws are kept.
  for (;;) {
    const glm::vec3 p{signed_value(), signed_value(), signed_value()};
    if (glm::dot(p, p) <= 1.0f) return p;
  }
}

glm::vec3 Random::on_unit_sphere() {
  // Points near the centre are dropped too: their direction would be dominated by rounding.
  for (;;) {
    const glm::vec3 p{signed_value(), signed_value(), signed_value()};
    const float length_squared = glm::dot(p, p);
    if (length_squared <= 1.0f && length_squared > 1e-6f) return p / std::sqrt(length_squared);
  }
}

}  // namespace engine
