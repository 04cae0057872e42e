#include "platform/window/view_frustum.h"

#include <glm/geometric.hpp>

namespace engine {

ViewFrustum::ViewFrustum(const glm::mat4& view_projection) {
  // The planes of the clip volume -w <= x, y, z <= w, read off the rows of the matrix.
  const glm::mat4 m = glm::transpose(view_projection);
  for (std::size_t axis = 0; axis < 3; ++axis) {
    const auto row = static_cast<glm::length_t>(axis);
    planes_[2 * axis] = m[3] + m[row];
    planes_[2 * axis + 1] = m[3] - m[row];
  }
  for (glm::vec4& plane : planes_)
    plane /= glm::length(glm::vec3(plane));
}

bool ViewFrustum::may_see(const glm::mat4& model) const {
  const glm::vec3 centre(model[3]);
  // Half the diagonal of the unit box the mesh fills, stretched by the model's axes.
  const float radius = 0.5f * glm::sqrt(glm::dot(glm::vec3(model[0]), glm::vec3(model[0])) +
                                        glm::dot(glm::vec3(model[1]), glm::vec3(model[1])) +
                                        glm::dot(glm::vec3(model[2]), glm::vec3(model[2])));
  for (const glm::vec4& plane : planes_) {
    if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return false;
  }
  return true;
}

}  // namespace engine
