#include "platform/window/primitive_mesh.h"

#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

using Vertex = PrimitiveMesh::Vertex;

// Two triangles over the corners a, b, c, d (in turn round the face), with one normal. Every solid
// winds its triangles one way: (b - a) x (c - a) points outwards.
void add_face(std::vector<Vertex>& out, const std::array<Vec3, 4>& corners, const Vec3& normal) {
  for (const std::size_t i : {0u, 1u, 2u, 0u, 2u, 3u})
    out.push_back({corners[i], normal});
}

// The point at `angle` round the Y axis, radius 0.5, height y.
Vec3 round_point(float angle, float y) {
  return {0.5f * std::cos(angle), y, 0.5f * std::sin(angle)};
}

float segment_angle(int i) {
  return glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(PrimitiveMesh::round_segments);
}

}  // namespace

std::vector<Vertex> PrimitiveMesh::build(Primitive primitive) {
  switch (primitive) {
    case Primitive::box:
      return box();
    case Primitive::sphere:
      return sphere();
    case Primitive::cylinder:
      return cylinder();
    case Primitive::quad:
      return quad();
  }
  return {};
}

std::vector<Vertex> PrimitiveMesh::box() {
  std::vector<Vertex> out;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.0f, 1.0f}) {
      Vec3 n(0.0f);
      n[axis] = side;
      Vec3 u(0.0f);
      Vec3 v(0.0f);
      u[(axis + 1) % 3] = 0.5f;
      v[(axis + 2) % 3] = 0.5f;
      const Vec3 c = n * 0.5f;
      // The same winding seen from outside: the far face of each pair runs round the other way.
      if (side > 0.0f)
        add_face(out, {c - u - v, c + u - v, c + u + v, c - u + v}, n);
      else
        add_face(out, {c - u - v, c - u + v, c + u + v, c + u - v}, n);
    }
  }
  return out;
}

std::vector<Vertex> PrimitiveMesh::sphere() {
  std::vector<Vertex> out;
  // A point on the unit-diameter sphere at ring r (0 the south pole) and segment s; its normal is
  // its direction from the centre.
  const auto point = [](int ring, int segment) {
    const float polar = glm::pi<float>() * static_cast<float>(ring) / static_cast<float>(sphere_rings);
    const float azimuth = segment_angle(segment);
    const Vec3 n{std::sin(polar) * std::cos(azimuth), -std::cos(polar), std::sin(polar) * std::sin(azimuth)};
    return Vertex{n * 0.5f, n};
  };
  for (int ring = 0; ring < sphere_rings; ++ring) {
    for (int s = 0; s < round_segments; ++s) {
      const Vertex a = point(ring, s);
      const Vertex b = point(ring, s + 1);
      const Vertex c = point(ring + 1, s + 1);
      const Vertex d = point(ring + 1, s);
      out.insert(out.end(), {a, c, b, a, d, c});
    }
  }
  return out;
}

std::vector<Vertex> PrimitiveMesh::cylinder() {
  std::vector<Vertex> out;
  const Vec3 up{0.0f, 1.0f, 0.0f};
  for (int s = 0; s < round_segments; ++s) {
    const float a0 = segment_angle(s);
    const float a1 = segment_angle(s + 1);
    // The side, normals pointing straight out from the axis.
    const Vec3 n0 = round_point(a0, 0.0f) * 2.0f;
    const Vec3 n1 = round_point(a1, 0.0f) * 2.0f;
    const Vertex low0{round_point(a0, -0.5f), n0};
    const Vertex low1{round_point(a1, -0.5f), n1};
    const Vertex high0{round_point(a0, 0.5f), n0};
    const Vertex high1{round_point(a1, 0.5f), n1};
    out.insert(out.end(), {low0, high1, low1, low0, high0, high1});
    // The caps, fans from the axis.
    out.insert(out.end(),
               {Vertex{{0.0f, 0.5f, 0.0f}, up}, Vertex{high1.position, up}, Vertex{high0.position, up}});
    out.insert(out.end(),
               {Vertex{{0.0f, -0.5f, 0.0f}, -up}, Vertex{low0.position, -up}, Vertex{low1.position, -up}});
  }
  return out;
}

std::vector<Vertex> PrimitiveMesh::quad() {
  std::vector<Vertex> out;
  add_face(
      out,
      {Vec3{-0.5f, -0.5f, 0.0f}, Vec3{0.5f, -0.5f, 0.0f}, Vec3{0.5f, 0.5f, 0.0f}, Vec3{-0.5f, 0.5f, 0.0f}},
      {0.0f, 0.0f, 1.0f});
  return out;
}

}  // namespace engine
