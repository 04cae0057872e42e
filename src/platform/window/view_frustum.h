#pragma once

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

namespace engine {

// The space a view-projection sees, as six planes, for leaving out the shapes that lie wholly
// outside it before they reach the graphics card (software OpenGL pays for every vertex).
class ViewFrustum {
 public:
  explicit ViewFrustum(const glm::mat4& view_projection);

  // False only when the unit-extent mesh placed by `model` lies wholly outside: its bounding ball
  // is tested, so a shape near an edge counts as seen.
  bool may_see(const glm::mat4& model) const;

 private:
  // Each plane's normal points inwards; (normal, distance) with the normal of unit length.
  std::array<glm::vec4, 6> planes_{};
};

}  // namespace engine
