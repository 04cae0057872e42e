#include "platform/base/noise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace fivezones::testing {
namespace {

using engine::perlin_noise;

TEST(PerlinNoise, StaysInZeroToOneAndVariesSmoothly) {
  // A grid over small and large coordinates (flicker code samples seeds up to 65000).
  const float origins[][2] = {{0.0f, 0.0f}, {-37.3f, 12.9f}, {64980.5f, 3.25f}};
  constexpr float step = 0.02f;
  for (const auto& origin : origins) {
    SCOPED_TRACE(origin[0]);
    float low = 1.0f;
    float high = 0.0f;
    float worst_jump = 0.0f;
    for (int i = 0; i < 200; ++i) {
      for (int j = 0; j < 200; ++j) {
        const float x = origin[0] + static_cast<float>(i) * step;
        const float y = origin[1] + static_cast<float>(j) * step;
        const float n = perlin_noise(x, y);
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 1.0f);
        low = std::min(low, n);
        high = std::max(high, n);
        worst_jump = std::max(
            {worst_jump, std::abs(perlin_noise(x + step, y) - n), std::abs(perlin_noise(x, y + step) - n)});
      }
    }
    EXPECT_LT(worst_jump, 0.05f);  // neighbours 0.02 apart stay close
    EXPECT_GT(high - low, 0.4f);   // and over four units it really varies
  }
  // Not a constant pattern repeating every unit.
  EXPECT_NE(perlin_noise(0.5f, 0.5f), perlin_noise(1.5f, 0.5f));
}

}  // namespace
}  // namespace fivezones::testing
