/*
 * Builds a box as eight shared corners and six faces of two triangles each, appended after
 * whatever the mesh already holds.
 */
#include "support/engine/box_mesh.h"

namespace fivezones::testing {

void AddBox(std::vector<engine::Vec3>& vertices, std::vector<int>& indices, const engine::Vec3& min,
            const engine::Vec3& max) {
  const int base = static_cast<int>(vertices.size());
  for (int k = 0; k < 8; ++k) {
    // Bits 0, 1 and 2 of k pick max for x, y and z: corner 5 is (max.x, min.y, max.z).
    vertices.push_back({(k & 1) ? max.x : min.x, (k & 2) ? max.y : min.y, (k & 4) ? max.z : min.z});
  }
  // Corner order makes each face's right-hand normal point outward.
  const int faces[6][4] = {{0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2},
                           {1, 3, 7, 5}, {0, 2, 3, 1}, {4, 5, 7, 6}};
  for (const auto& f : faces) {
    for (int corner : {f[0], f[1], f[2], f[0], f[2], f[3]})
      indices.push_back(base + corner);
  }
}

}  // namespace fivezones::testing
