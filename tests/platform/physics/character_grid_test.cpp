/*
 * Checks the character grid against a plain look at every live shape. Each change goes through one
 * helper, which hands the shape to the grid and keeps its own copy under the handle the grid
 * returned, so both sides must see the same adds, moves and removals. Box queries have to match
 * the plain look exactly. Ray walks are held to less: they may hand over shapes the ray misses,
 * but never leave one out that it meets.
 */
#include "platform/physics/character_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace fivezones::testing {
namespace {

using engine::Bounds;
using engine::CharacterGrid;
using engine::ColliderShape;
using engine::SegmentTest;
using engine::Vec3;

// An upright capsule 1.8 m tall and 0.4 m round, centred at `center`.
ColliderShape capsule(const Vec3& center, float radius = 0.4f) {
  ColliderShape s;
  s.kind = ColliderShape::Kind::capsule;
  s.center = center;
  s.radius = radius;
  // The half height leaves out the caps: a radius of 0.4 gives 0.5, so the top is 0.5 + 0.4 = 0.9
  // above the centre. A radius over 0.9 would make it negative; clamped to 0, the shape becomes a
  // ball.
  s.half_height = std::max(0.9f - radius, 0.0f);
  return s;
}

// A grid with the shapes it was given, to check its answers against a look at every one.
class Crowd {
 public:
  std::uint32_t add(const Vec3& center, float radius = 0.4f) {
    const ColliderShape s = capsule(center, radius);
    const std::uint32_t handle = grid.add(s, nullptr, nullptr);
    // The grid may give a freed handle out again, so the list grows only for a handle past its
    // end; otherwise the old slot is overwritten.
    if (shapes.size() <= handle) shapes.resize(handle + 1);
    shapes[handle] = s;
    live.push_back(handle);
    return handle;
  }
  void move(std::uint32_t handle, const Vec3& center) {
    // The copy changes first and is then passed on, so the grid and the expected answers work from
    // the same numbers.
    shapes[handle].center = center;
    grid.move(handle, shapes[handle]);
  }
  // The handle must be live, as erasing at end() is undefined. It is taken by value, so a caller
  // may pass an element of `live` itself. The old shape stays in `shapes`, where nothing reads it
  // until the handle is used again.
  void remove(std::uint32_t handle) {
    grid.remove(handle);
    live.erase(std::find(live.begin(), live.end(), handle));
  }

  // Sorted because the order of the visit is the grid's own. Repeats are kept, so a shape handed
  // over twice fails the comparison.
  std::vector<std::uint32_t> in_box(const Bounds& box) const {
    std::vector<std::uint32_t> found;
    grid.visit_box(box, [&](const CharacterGrid::Entry& e) { found.push_back(e.handle); });
    std::sort(found.begin(), found.end());
    return found;
  }
  std::vector<std::uint32_t> expected_in_box(const Bounds& box) const {
    std::vector<std::uint32_t> found;
    for (std::uint32_t h : live) {
      if (shapes[h].bounds().intersects(box)) found.push_back(h);
    }
    std::sort(found.begin(), found.end());
    return found;
  }
  // Every entry the walk hands over (sorted, repeats kept so that they show).
  std::vector<std::uint32_t> along(const Vec3& origin, const Vec3& delta, float limit = 1.0f) const {
    std::vector<std::uint32_t> found;
    grid.visit_ray(origin, delta, limit, [&](const CharacterGrid::Entry& e) { found.push_back(e.handle); });
    std::sort(found.begin(), found.end());
    return found;
  }
  // Left unsorted: it only serves as the wanted list of holds_all, which looks its entries up one
  // by one. The limit is a fraction of delta, so 1 is the whole segment.
  std::vector<std::uint32_t> expected_along(const Vec3& origin, const Vec3& delta, float limit = 1.0f) const {
    std::vector<std::uint32_t> found;
    const SegmentTest segment(origin, delta);
    for (std::uint32_t h : live) {
      if (segment.meets(shapes[h].bounds(), limit, 0.0f)) found.push_back(h);
    }
    return found;
  }

  CharacterGrid grid;
  // Indexed by handle, with stale entries for removed shapes; `live` tells which ones count.
  std::vector<ColliderShape> shapes;
  std::vector<std::uint32_t> live;
};

// Only neighbours are compared, so the handles must come sorted, as along() returns them.
bool has_no_repeats(std::vector<std::uint32_t> handles) {
  return std::adjacent_find(handles.begin(), handles.end()) == handles.end();
}

// `found` must be sorted for the binary search; `wanted` may be in any order. Extra entries in
// `found` are accepted.
bool holds_all(const std::vector<std::uint32_t>& found, const std::vector<std::uint32_t>& wanted) {
  return std::all_of(wanted.begin(), wanted.end(),
                     [&](std::uint32_t h) { return std::binary_search(found.begin(), found.end(), h); });
}

// A 10 x 10 block of characters 1 m apart from (0, 0.9, 0): they straddle the 2 m column edges.
Crowd block() {
  Crowd crowd;
  for (int i = 0; i < 10; ++i) {
    for (int k = 0; k < 10; ++k)
      crowd.add({static_cast<float>(i), 0.9f, static_cast<float>(k)});
  }
  return crowd;
}

TEST(CharacterGridTest, ABoxFindsExactlyTheShapesItMeetsOnAndAcrossColumnEdges) {
  const Crowd crowd = block();
  // With shapes outside the columns, part of the answers would not come from the columns this test
  // is about.
  ASSERT_EQ(crowd.grid.outside_count(), 0u);
  const float edge = crowd.grid.cell_size();
  struct Case {
    const char* name = nullptr;
    Bounds box;
  };
  // Shapes reach 0.4 m sideways and up to y = 1.8. The box round x = 3 meets one alone, as its
  // neighbours end at 2.4 and start at 3.6; 9.41 lies just past the last side at 9.4, and 1.81
  // just above the heads.
  const Case cases[] = {
      {"round one shape", {{2.9f, 0, 2.9f}, {3.1f, 1, 3.1f}}},
      {"touching a shape's side", {{3.4f, 0, 3.0f}, {3.45f, 1, 3.0f}}},
      {"thin slab on a column edge", {{edge, -5, -5}, {edge, 5, 15}}},
      {"all of them", {{-5, -5, -5}, {15, 5, 15}}},
      {"over their heads", {{-5, 1.81f, -5}, {15, 5, 15}}},
      {"past the last", {{9.41f, 0, 0}, {20, 5, 9}}},
      {"far outside the columns", {{500, 0, 500}, {501, 1, 501}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(crowd.in_box(c.box), crowd.expected_in_box(c.box));
  }
}

TEST(CharacterGridTest, ARayIsHandedEveryShapeItMeetsOnceWhereverItStarts) {
  const Crowd crowd = block();
  const float edge = crowd.grid.cell_size();
  struct Case {
    const char* name = nullptr;
    Vec3 origin;
    Vec3 delta;
  };
  // Nothing is as tall as 2.5 m, so the last case expects no shape and only the check for repeats
  // has any force there. The ray straight down never moves sideways at all.
  const Case cases[] = {
      {"across the block", {-3, 1, 4.5f}, {16, 0, 0}},
      {"along a column edge", {edge, 1, -10}, {0, 0, 30}},
      {"along a row of centres", {4, 1, -10}, {0, 0, 30}},
      {"diagonal through corners", {-2, 1, -2}, {14, 0, 14}},
      {"from far outside the columns", {-400, 1, 3}, {800, 0, 0}},
      {"starting inside and ending outside", {5, 1, 5}, {-300, 0, 100}},
      {"straight down", {3, 50, 3}, {0, -100, 0}},
      {"sloping down into the crowd", {-20, 8, 5}, {40, -8, 1}},
      {"passing over their heads", {-20, 2.5f, 5}, {40, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::uint32_t> found = crowd.along(c.origin, c.delta);
    EXPECT_TRUE(has_no_repeats(found));
    EXPECT_TRUE(holds_all(found, crowd.expected_along(c.origin, c.delta)));
  }
}

TEST(CharacterGridTest, AShortenedRayStillMeetsEverythingBeforeItsEnd) {
  const Crowd crowd = block();
  const Vec3 origin{-3, 1, 4.2f};
  const Vec3 delta{16, 0, 0};
  // The walk stops once past the limit, but hands over all that lies before it.
  const float limit = 0.45f;
  // 0.45 of 16 m is 7.2 m, so the ray ends at x = 4.2. In the row at z = 4 it meets the shapes at
  // x = 0 to 4; the next starts at 4.6.
  const std::vector<std::uint32_t> found = crowd.along(origin, delta, limit);
  EXPECT_TRUE(holds_all(found, crowd.expected_along(origin, delta, limit)));
  // Without this a walk that ignored the limit would pass, since extra shapes are allowed above.
  EXPECT_LT(found.size(), crowd.along(origin, delta).size());
}

TEST(CharacterGridTest, MovedAndRemovedShapesAreFoundWhereTheyAreNow) {
  Crowd crowd = block();
  // block() adds ten shapes along z for each x, so entry 55 stands at (5, 0.9, 5).
  const std::uint32_t walker = crowd.live[55];
  // Across several columns in small steps, then one jump back.
  for (int i = 0; i <= 40; ++i)
    crowd.move(walker, {5.0f + 0.25f * static_cast<float>(i), 0.9f, 5.2f});
  crowd.move(walker, {-1.5f, 0.9f, -1.5f});
  const Bounds near_start{{4.5f, 0, 4.7f}, {5.5f, 2, 5.7f}};
  const Bounds at_end{{-2, 0, -2}, {-1, 2, -1}};
  // Only the shape at (5, 0.9, 6) reaches this box, from z = 5.6. A walker left behind in its old
  // column would show as an extra.
  EXPECT_EQ(crowd.in_box(near_start), crowd.expected_in_box(near_start));
  EXPECT_EQ(crowd.in_box(at_end), std::vector<std::uint32_t>{walker});

  crowd.remove(walker);
  crowd.remove(crowd.live[10]);
  EXPECT_TRUE(crowd.in_box(at_end).empty());
  const Bounds all{{-5, -5, -5}, {15, 5, 15}};
  EXPECT_EQ(crowd.in_box(all), crowd.expected_in_box(all));
  EXPECT_EQ(crowd.grid.size(), 98u);
  // A freed handle names the next shape added.
  const std::uint32_t again = crowd.add({3, 0.9f, 3});
  // The block still has a shape at this very spot; each of the two keeps an entry of its own.
  EXPECT_EQ(crowd.grid.entry(again).shape.center, Vec3(3, 0.9f, 3));
  // The bounds it hands over are the shape's own, to the last bit.
  EXPECT_EQ(crowd.grid.entry(again).bounds.min, crowd.shapes[again].bounds().min);
  EXPECT_EQ(crowd.grid.entry(again).bounds.max, crowd.shapes[again].bounds().max);
}

TEST(CharacterGridTest, ColumnsAreLaidAgainWhenTheCrowdLeavesThemOrAWiderShapeComes) {
  Crowd crowd = block();
  // One walks far away: it is read whole from the short list until some dozens follow.
  crowd.move(crowd.live[0], {300, 0.9f, 0});
  EXPECT_EQ(crowd.grid.outside_count(), 1u);
  for (int i = 1; i <= 60; ++i)
    crowd.move(crowd.live[static_cast<std::size_t>(i)], {300, 0.9f, static_cast<float>(i)});
  EXPECT_EQ(crowd.grid.outside_count(), 0u);
  // Holds the 61 that moved, at z = 0 to 60; the other 39 are still in the block.
  const Bounds far{{299, 0, -1}, {301, 2, 61}};
  EXPECT_EQ(crowd.in_box(far), crowd.expected_in_box(far));

  // A giant of 3 m radius widens the columns so that it reaches no further than one past its own.
  const std::uint32_t giant = crowd.add({150, 3, 0}, 3.0f);
  EXPECT_GE(crowd.grid.cell_size(), 2.0f * 3.0f);
  // Box queries go by bounds: the nearest edge is sqrt(2.5² + 2²) = 3.2 m from the giant's centre,
  // outside its 3 m ball, but its bounds reach x = 153.
  const Bounds beside{{152.5f, 0, -1}, {153.5f, 1, 1}};
  EXPECT_EQ(crowd.in_box(beside), std::vector<std::uint32_t>{giant});
  EXPECT_TRUE(holds_all(crowd.along({140, 1, -2}, {20, 0, 4}), {giant}));
}

TEST(CharacterGridTest, ARandomCrowdOnTheMoveAnswersAsALookAtEveryShape) {
  Crowd crowd;
  // The fixed seed makes a failure repeat with the same standard library; another one may draw
  // other numbers from the distributions.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> spread(-30.0f, 30.0f);
  std::uniform_real_distribution<float> step(-0.7f, 0.7f);
  for (int i = 0; i < 300; ++i)
    crowd.add({spread(rng), 0.9f, spread(rng)});
  for (int frame = 0; frame < 30; ++frame) {
    // Moving a shape leaves `live` untouched, so it can be walked meanwhile.
    for (std::uint32_t h : crowd.live) {
      const Vec3 c = crowd.shapes[h].center;
      crowd.move(h, {c.x + step(rng), 0.9f + 0.1f * step(rng), c.z + step(rng)});
    }
    // Runs after the frame's last move and before its first query. The other tests query without
    // it, so the answers may not depend on it.
    crowd.grid.refit();
    for (int q = 0; q < 20; ++q) {
      const Vec3 a{spread(rng), 1.0f + step(rng), spread(rng)};
      const Vec3 b{spread(rng), 1.0f + step(rng), spread(rng)};
      const Bounds box{glm::min(a, a + Vec3(2.0f)), glm::max(a, a + Vec3(2.0f))};
      ASSERT_EQ(crowd.in_box(box), crowd.expected_in_box(box));
      const std::vector<std::uint32_t> found = crowd.along(a, b - a);
      ASSERT_TRUE(has_no_repeats(found));
      ASSERT_TRUE(holds_all(found, crowd.expected_along(a, b - a)));
    }
  }
}

}  // namespace
}  // namespace fivezones::testing
