#include "platform/nav/nav_mesh_builder.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/base/log_capture.h"

namespace fivezones::testing {
namespace {

using engine::NavMeshBuilder;
using engine::Vec3;

// A flat square of `size` metres at y 0, wound `clockwise` or not seen from above.
void add_square(std::vector<Vec3>& vertices, std::vector<int>& indices, float size, bool clockwise) {
  const int base = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(),
                  {{0.0f, 0.0f, 0.0f}, {size, 0.0f, 0.0f}, {size, 0.0f, size}, {0.0f, 0.0f, size}});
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

}  // namespace
}  // namespace fivezones::testing
