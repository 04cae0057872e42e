#include "platform/nav/nav_mesh_builder.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/base/log_capture.h"

namespace fivezones::testing {
namespace {

using engine::NavMeshBuilder;
using engine::Vec3;

// A flat square of `size` metres at y 0 from `corner`, wound `clockwise` or not seen from above.
void add_square(std::vector<Vec3>& vertices, std::vector<int>& indices, float size, bool clockwise,
                const Vec3& corner = Vec3(0.0f)) {
  const int base = static_cast<int>(vertices.size());
  for (const Vec3& v :
       {Vec3(0.0f, 0.0f, 0.0f), Vec3(size, 0.0f, 0.0f), Vec3(size, 0.0f, size), Vec3(0.0f, 0.0f, size)})
    vertices.push_back(corner + v);
  const std::vector<int> quad =
      clockwise ? std::vector<int>{0, 3, 2, 0, 2, 1} : std::vector<int>{0, 1, 2, 0, 2, 3};
  for (int i : quad)
    indices.push_back(base + i);
}

TEST(NavMeshBuilder, BuildsATiledMeshFromGroundWoundEitherWay) {
  for (bool clockwise : {true, false}) {
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    add_square(vertices, indices, 40.0f, clockwise);
    NavMeshBuilder builder;
    EXPECT_NE(builder.build(vertices, indices), nullptr) << "clockwise " << clockwise;
    // 40 m at 16 m a tile.
    EXPECT_EQ(builder.tile_count(), 9);
    EXPECT_GT(builder.polygon_count(), 0);
  }
}

TEST(NavMeshBuilder, NothingWalkableGivesNoMesh) {
  NavMeshBuilder builder;
  EXPECT_EQ(builder.build({}, {}), nullptr);
  // A wall alone: too steep to walk on.
  const std::vector<Vec3> wall{
      {0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}, {10.0f, 5.0f, 0.0f}, {0.0f, 5.0f, 0.0f}};
  EXPECT_EQ(builder.build(wall, {0, 1, 2, 0, 2, 3}), nullptr);
  EXPECT_EQ(builder.tile_count(), 0);
}

TEST(NavMeshBuilder, BadIndicesAreReportedAndTheirTrianglesSkipped) {
  engine::LogCapture log;
  std::vector<Vec3> vertices;
  std::vector<int> indices;
  add_square(vertices, indices, 10.0f, true);
  indices.insert(indices.end(), {0, 1, 9, -1, 2, 3, 0, 1});
  NavMeshBuilder builder;
  EXPECT_NE(builder.build(vertices, indices), nullptr);
  EXPECT_EQ(builder.triangle_count(), 2);
  EXPECT_TRUE(log.contains("2 triangles refer to vertices beyond the 4 given")) << log.text();
  EXPECT_TRUE(log.contains("14 indices is not a whole number of triangles")) << log.text();
}

TEST(NavMeshBuilder, WorldBoundHoldsFiniteNearbyPointsOnly) {
  const float edge = engine::nav_world_extent;
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::pair<Vec3, bool> cases[] = {
      {{0.0f, 0.0f, 0.0f}, true},
      {{edge, -edge, edge}, true},
      {{-edge, edge, -edge}, true},
      {{edge * 1.001f, 0.0f, 0.0f}, false},
      {{0.0f, -edge * 1.001f, 0.0f}, false},
      {{0.0f, 0.0f, 1e7f}, false},
      {{-1e30f, 0.0f, 0.0f}, false},
      {{inf, 0.0f, 0.0f}, false},
      {{0.0f, -inf, 0.0f}, false},
      {{0.0f, 0.0f, nan}, false},
  };
  for (const auto& [point, inside] : cases)
    EXPECT_EQ(engine::within_nav_world(point), inside) << point.x << ", " << point.y << ", " << point.z;
}

// A square ten thousand kilometres wide next to a normal ground: the ground gets its mesh at its own
// cell size, the square is reported and left out.
TEST(NavMeshBuilder, TrianglesBeyondTheWorldAreLeftOutAndTheRestBuilds) {
  engine::LogCapture log;
  std::vector<Vec3> vertices;
  std::vector<int> indices;
  add_square(vertices, indices, 20.0f, false);
  add_square(vertices, indices, 1e7f, false, Vec3(-5e6f, -1.0f, -5e6f));
  NavMeshBuilder builder;
  ASSERT_NE(builder.build(vertices, indices), nullptr);
  EXPECT_EQ(builder.triangle_count(), 2);
  EXPECT_EQ(builder.tile_count(), 4);
  EXPECT_EQ(builder.cell_size(), engine::NavMeshSettings{}.cell_size);
  EXPECT_EQ(log.count("2 triangles reach beyond 100000 m of the origin; left out"), 1) << log.text();
}

// Ground spread over kilometres (two yards far apart) needs more tiles than a mesh holds: tiles
// grow up to their limit, then cells do, and both yards get tiles.
TEST(NavMeshBuilder, WideWorldGetsCoarserCellsNotHugeTiles) {
  engine::LogCapture log;
  std::vector<Vec3> vertices;
  std::vector<int> indices;
  add_square(vertices, indices, 40.0f, false);
  add_square(vertices, indices, 40.0f, false, Vec3(5000.0f, 0.0f, 5000.0f));
  NavMeshBuilder builder;
  ASSERT_NE(builder.build(vertices, indices), nullptr);
  EXPECT_LE(builder.tile_cells(), engine::max_tile_cells);
  EXPECT_EQ(builder.cell_size(), 0.5f);
  EXPECT_GE(builder.tile_count(), 2);
  EXPECT_TRUE(log.contains("cells of 0.5 m instead of 0.25 m")) << log.text();
}

// Ground a kilometre square covers more cells than a build voxelises in good time at the usual cell
// size (seconds per load): it gets coarser cells, and is said to.
TEST(NavMeshBuilder, GroundCoveringTooManyCellsGetsCoarserCells) {
  engine::LogCapture log;
  std::vector<Vec3> vertices;
  std::vector<int> indices;
  add_square(vertices, indices, 1000.0f, false);
  NavMeshBuilder builder;
  ASSERT_NE(builder.build(vertices, indices), nullptr);
  EXPECT_EQ(builder.cell_size(), 0.5f);
  EXPECT_TRUE(log.contains("cells of 0.5 m instead of 0.25 m")) << log.text();
}

}  // namespace
}  // namespace fivezones::testing
