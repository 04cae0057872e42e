#pragma once

#include <vector>

#include "platform/base/math_types.h"

namespace engine {

// The meshes a frame is built from. Every other shape is made of these: a capsule is a cylinder
// between two spheres.
enum class Primitive { box, sphere, cylinder, quad };

// The triangles of a primitive of unit extent centred on the origin: the box and the sphere fill
// -0.5..0.5 on every axis, the cylinder stands along Y with radius 0.5 and height 1, the quad lies
// in the X-Y plane from -0.5 to 0.5 facing +Z. Each vertex carries the surface's outward normal.
class PrimitiveMesh {
 public:
  struct Vertex {
    Vec3 position;
    Vec3 normal;
  };

  // Segments round the sphere and the cylinder, and rings of the sphere from pole to pole.
  // Round enough for a figure's head seen close, few enough for a crowd of figures in software OpenGL.
  static constexpr int round_segments = 16;
  static constexpr int sphere_rings = 8;

  static std::vector<Vertex> build(Primitive primitive);

 private:
  static std::vector<Vertex> box();
  static std::vector<Vertex> sphere();
  static std::vector<Vertex> cylinder();
  static std::vector<Vertex> quad();
};

}  // namespace engine
