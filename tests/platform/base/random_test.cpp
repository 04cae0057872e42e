/*
 * Checks the seeded random generator for exact repeatability, for bounds and for even spread. Each
 * test builds its generators from fixed seeds, so even the statistical checks see the same draws
 * on every run until the generator itself changes. Those checks sort many draws into buckets or
 * count the ones in a region, then compare the result with a limit set well clear of normal
 * scatter. The pinned sequences are the strictest part, since they fix the raw output bit by bit.
 */
#include "platform/base/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <vector>

namespace engine {
namespace {

// Works on the caller's generator, which is left n draws further on. Comparing two generators
// therefore needs both to start from the same point.
std::vector<std::uint32_t> first_values(Random& random, int n) {
  std::vector<std::uint32_t> out;
  for (int i = 0; i < n; ++i)
    out.push_back(random.next_u32());
  return out;
}

// Pearson's statistic of observed bucket counts against equal expected counts.
double chi_square(const std::vector<int>& counts, int draws) {
  // Needs at least one bucket and one draw, or the divisions are by zero. With 100000 draws in 10
  // buckets 10000 are expected, so a bucket holding 10100 adds 100 * 100 / 10000 = 1 to the sum.
  const double expected = static_cast<double>(draws) / static_cast<double>(counts.size());
  double sum = 0.0;
  for (int c : counts)
    sum += (c - expected) * (c - expected) / expected;
  return sum;
}

TEST(Random, PinnedSequenceForAFixedSeed) {
  // Saved runs replay from their seed: any change here breaks every recorded run.
  Random random(12345);
  EXPECT_EQ(first_values(random, 4),
            (std::vector<std::uint32_t>{0x89f4befd, 0x94e95a78, 0x7a8293bc, 0xf0f3ccf8}));

  // Reseeding makes the raw draws above come again in another form: 0x89f4befd is about 0.5389 of
  // 2^32, which gives 53 here and 0.53889 from value() below.
  random.seed(12345);
  std::vector<int> ints;
  for (int i = 0; i < 8; ++i)
    ints.push_back(random.range(0, 100));
  EXPECT_EQ(ints, (std::vector<int>{53, 58, 47, 94, 29, 11, 33, 80}));

  random.seed(12345);
  EXPECT_FLOAT_EQ(random.value(), 0.53889075f);
  EXPECT_FLOAT_EQ(random.value(), 0.58168570f);

  // Zero is pinned separately because some kinds of generator get stuck when their whole state is
  // zero.
  Random zero(0);
  EXPECT_EQ(first_values(zero, 4),
            (std::vector<std::uint32_t>{0xdec9045d, 0x9a089d75, 0xab77d362, 0xc3e16405}));
}

TEST(Random, SameSeedGivesSameSequenceThroughEveryCall) {
  Random a(42);
  Random b(42);
  for (int i = 0; i < 500; ++i) {
    // The calls are interleaved on purpose: if one of them used up a different number of raw draws
    // in a than in b, the two would fall out of step and the later comparisons would fail.
    ASSERT_EQ(a.next_u32(), b.next_u32());
    ASSERT_EQ(a.range(-7, 93), b.range(-7, 93));
    ASSERT_EQ(a.range(-1.5f, 3.0f), b.range(-1.5f, 3.0f));
    ASSERT_EQ(a.inside_unit_circle(), b.inside_unit_circle());
    ASSERT_EQ(a.inside_unit_sphere(), b.inside_unit_sphere());
    ASSERT_EQ(a.on_unit_sphere(), b.on_unit_sphere());
  }
}

TEST(Random, SeedRestartsTheSequence) {
  Random fresh(99);
  Random reused(1);
  // The result is dropped; the call just moves the generator away from its start, so that seed()
  // has something to undo.
  first_values(reused, 10);
  reused.seed(99);
  EXPECT_EQ(first_values(reused, 16), first_values(fresh, 16));
}

TEST(Random, DifferentSeedsGiveDifferentSequences) {
  const std::array<std::uint64_t, 5> seeds{0, 1, 2, 12345, std::numeric_limits<std::uint64_t>::max()};
  // Equal sequences collapse into one entry of the set, so its size matches the number of seeds
  // only when all of them differ.
  std::set<std::vector<std::uint32_t>> sequences;
  for (std::uint64_t seed : seeds) {
    Random random(seed);
    sequences.insert(first_values(random, 8));
  }
  EXPECT_EQ(sequences.size(), seeds.size());
}

TEST(Random, IntRangeStaysInBounds) {
  struct Case {
    int min;
    int max_exclusive;
    int lowest;   // smallest value allowed
    int highest;  // largest value allowed
  };
  const Case cases[] = {
      {0, 10, 0, 9},
      {-5, 5, -5, 4},
      {-10, -3, -10, -4},
      {7, 8, 7, 7},  // a single value
      {3, 3, 3, 3},  // empty: min
      {5, 2, 5, 5},  // reversed: min
      {INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1},
      {INT_MIN, INT_MIN + 2, INT_MIN, INT_MIN + 1},
      {INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX - 1},
  };
  // One generator serves all the rows. The row from INT_MIN to INT_MAX has a width of 2^32 - 1,
  // which does not fit a signed int, so it tests the width arithmetic as well as the bounds.
  Random random(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "range(" << c.min << ", " << c.max_exclusive << ")");
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int v = random.range(c.min, c.max_exclusive);
      ASSERT_GE(v, c.lowest);
      ASSERT_LE(v, c.highest);
      seen.insert(v);
    }
    // Small ranges must produce every value in them.
    const std::int64_t width = static_cast<std::int64_t>(c.highest) - c.lowest + 1;
    // The widest row would need billions of draws to show every value, so it is left out. For a
    // width of 10, the chance that 2000 draws miss a value is negligible.
    if (width <= 20) {
      EXPECT_EQ(static_cast<std::int64_t>(seen.size()), width);
    }
  }
}

TEST(Random, FloatRangeStaysBetweenTheBoundsInEitherOrder) {
  struct Case {
    float a;
    float b;
  };
  // The width of -big to big overflows a float to infinity, which the isfinite check below would
  // catch in the results.
  const float big = std::numeric_limits<float>::max();
  const Case cases[] = {{0.0f, 1.0f},  {-2.0f, -1.0f}, {5.0f, 5.0f},
                        {3.0f, -3.0f}, {-big, big},    {1e-8f, 2e-8f}};
  Random random(8);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "range(" << c.a << "f, " << c.b << "f)");
    const float lo = std::fmin(c.a, c.b);
    const float hi = std::fmax(c.a, c.b);
    // Each extreme starts at the opposite bound, so the first draw already replaces both.
    float smallest = hi;
    float largest = lo;
    for (int i = 0; i < 2000; ++i) {
      const float v = random.range(c.a, c.b);
      ASSERT_TRUE(std::isfinite(v));
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
      smallest = std::fmin(smallest, v);
      largest = std::fmax(largest, v);
    }
    // Both ends of the interval are approached, not just one side.
    EXPECT_LE(smallest, lo + (hi / 2 - lo / 2) * 0.01f);
    // Halving before subtracting keeps the width finite for the row with big. The margin comes to
    // half a percent of the interval: for 0 to 1 the largest draw must reach 0.995. For 5 to 5 it
    // is zero, and each draw must be 5.
    EXPECT_GE(largest, hi - (hi / 2 - lo / 2) * 0.01f);
  }
}

TEST(Random, ValueIsRoughlyUniformOverZeroToOne) {
  Random random(3);
  const int draws = 160000;
  std::vector<int> counts(16, 0);
  for (int i = 0; i < draws; ++i) {
    const float v = random.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    // value() may return exactly 1, which would give index 16, one past the end, so it is counted
    // in the last bucket.
    ++counts[std::min(15, static_cast<int>(v * 16.0f))];
  }
  // 15 degrees of freedom: the 0.999 quantile is about 37.7.
  EXPECT_LT(chi_square(counts, draws), 50.0);
}

TEST(Random, FractionLeavesOneOutOnTheSameGrid) {
  // The same raw draws as value(), scaled so the top of the grid falls just short of 1.
  Random values(11);
  Random fractions(11);
  for (int i = 0; i < 100000; ++i) {
    const float v = values.value();
    const float f = fractions.fraction();
    ASSERT_GE(f, 0.0f);
    ASSERT_LT(f, 1.0f);
    ASSERT_LE(f, v);
    // The factor is 2^24. Scaling a float by a power of two does not round here, so a whole number
    // proves that f lies on the grid of steps of 2^-24.
    const float steps = f * 16777216.0f;
    ASSERT_EQ(steps, std::floor(steps));
  }
}

TEST(Random, IntRangeIsRoughlyUniform) {
  Random random(4);
  const int draws = 100000;
  // Draws run from -3 to 6, and adding 3 turns them into the indices 0 to 9.
  std::vector<int> counts(10, 0);
  for (int i = 0; i < draws; ++i)
    ++counts[static_cast<std::size_t>(random.range(-3, 7) + 3)];
  // 9 degrees of freedom: the 0.999 quantile is about 27.9.
  EXPECT_LT(chi_square(counts, draws), 40.0);
}

TEST(Random, IntRangeHasNoModuloBiasOnAWideSpan) {
  // The span is 3 * 2^30; reducing 32 random bits modulo it would make the lowest third twice as
  // likely as each of the others.
  Random random(5);
  const int draws = 30000;
  std::vector<int> thirds(3, 0);
  for (int i = 0; i < draws; ++i) {
    // Widened to 64 bits before the subtraction, which would overflow an int. The highest draw,
    // 2^30 - 1, gives the offset 3 * 2^30 - 1, and shifting that by 30 gives 2, the last third.
    const std::int64_t offset = static_cast<std::int64_t>(random.range(INT_MIN, 1 << 30)) - INT_MIN;
    ++thirds[static_cast<std::size_t>(offset >> 30)];
  }
  EXPECT_LT(chi_square(thirds, draws), 20.0);
}

TEST(Random, PointsInsideTheUnitCircleAndSphereAreUniform) {
  Random random(6);
  const int draws = 40000;
  int circle_inner = 0;
  int sphere_inner = 0;
  glm::vec3 sum{0.0f};
  for (int i = 0; i < draws; ++i) {
    const glm::vec2 p = random.inside_unit_circle();
    ASSERT_LE(glm::length(p), 1.0f);
    if (glm::length(p) < 0.5f) ++circle_inner;
    const glm::vec3 q = random.inside_unit_sphere();
    // The length may round to just above 1 here, while the disc check above allows no excess at
    // all.
    ASSERT_LE(glm::length(q), 1.0f + 1e-6f);
    if (glm::length(q) < 0.5f) ++sphere_inner;
    sum += q;
  }
  // Uniform in area or volume: radius 1/2 holds a quarter of the disc and an eighth of the ball.
  EXPECT_NEAR(circle_inner / static_cast<double>(draws), 0.25, 0.02);
  EXPECT_NEAR(sphere_inner / static_cast<double>(draws), 0.125, 0.02);
  // The radius counts cannot see a ball that leans to one side; the mean of all points can, as it
  // must lie close to the centre.
  EXPECT_LT(glm::length(sum / static_cast<float>(draws)), 0.02f);
}

TEST(Random, PointsOnTheUnitSphereAreUnitAndSpreadEvenly) {
  Random random(9);
  const int draws = 40000;
  int upper = 0;
  int middle_band = 0;
  for (int i = 0; i < draws; ++i) {
    const glm::vec3 p = random.on_unit_sphere();
    ASSERT_NEAR(glm::length(p), 1.0f, 1e-5f);
    if (p.z > 0.0f) ++upper;
    if (std::abs(p.z) < 0.5f) ++middle_band;
  }
  // On a uniform sphere each coordinate is uniform in [-1, 1].
  EXPECT_NEAR(upper / static_cast<double>(draws), 0.5, 0.02);
  // The band where |z| is below 0.5 covers half of [-1, 1], so it should hold half the points.
  // Picking latitude angles evenly would put just a third there, since the band ends at 30 of 90
  // degrees.
  EXPECT_NEAR(middle_band / static_cast<double>(draws), 0.5, 0.02);
}

}  // namespace
}  // namespace engine
