#include "platform/window/primitive_mesh.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

using engine::Primitive;
using engine::PrimitiveMesh;

struct MeshCase {
  Primitive primitive;
  const char* name;
  std::size_t vertices;
  engine::Vec3 low;
  engine::Vec3 high;
};

// Each mesh has whole triangles, fills exactly its unit extent and points its normals outwards
// (a normal turned inwards would light the inside of a shape and darken the side facing the sun).
TEST(PrimitiveMesh, EachFillsItsUnitExtentWithOutwardNormals) {
  constexpr auto segments = static_cast<std::size_t>(PrimitiveMesh::round_segments);
  constexpr auto rings = static_cast<std::size_t>(PrimitiveMesh::sphere_rings);
  const MeshCase cases[] = {
      {Primitive::box, "box", 36, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {Primitive::sphere, "sphere", rings * segments * 6, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {Primitive::cylinder, "cylinder", segments * 12, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {Primitive::quad, "quad", 6, {-0.5f, -0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}},
  };
  for (const MeshCase& c : cases) {
    const auto mesh = PrimitiveMesh::build(c.primitive);
    ASSERT_EQ(mesh.size(), c.vertices) << c.name;
    engine::Vec3 low(1e9f);
    engine::Vec3 high(-1e9f);
    for (const PrimitiveMesh::Vertex& v : mesh) {
      low = glm::min(low, v.position);
      high = glm::max(high, v.position);
      EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f) << c.name;
      if (c.primitive != Primitive::quad) {
        EXPECT_GE(glm::dot(v.normal, v.position), -1e-4f) << c.name << " normal points inwards";
      }
      if (c.primitive == Primitive::sphere) {
        EXPECT_NEAR(glm::length(v.position), 0.5f, 1e-4f) << c.name;
      }
    }
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_NEAR(low[axis], c.low[axis], 1e-4f) << c.name << " axis " << axis;
      EXPECT_NEAR(high[axis], c.high[axis], 1e-4f) << c.name << " axis " << axis;
    }
  }
  for (const auto& v : PrimitiveMesh::build(Primitive::quad))
    EXPECT_EQ(v.normal, (engine::Vec3{0.0f, 0.0f, 1.0f})) << "a quad faces along its object's forward axis";
}

// Every triangle of a solid turns the same way seen from outside, so that hiding the back faces
// hides only the far side (a transparent solid is blended once, not twice).
TEST(PrimitiveMesh, SolidsWindEveryTriangleTheSameWayOutwards) {
  for (const Primitive primitive : {Primitive::box, Primitive::sphere, Primitive::cylinder}) {
    const auto mesh = PrimitiveMesh::build(primitive);
    int inward = 0;
    for (std::size_t i = 0; i + 2 < mesh.size(); i += 3) {
      const engine::Vec3 a = mesh[i].position;
      const engine::Vec3 b = mesh[i + 1].position;
      const engine::Vec3 c = mesh[i + 2].position;
      const engine::Vec3 turn = glm::cross(b - a, c - a);
      if (glm::dot(turn, a + b + c) < -1e-6f) ++inward;
    }
    EXPECT_EQ(inward, 0) << static_cast<int>(primitive);
  }
}

}  // namespace
