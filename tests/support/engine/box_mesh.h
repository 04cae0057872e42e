#pragma once

#include <vector>

#include "platform/base/math_types.h"

namespace fivezones::testing {

// Appends the twelve triangles of an axis-aligned box, for navigation meshes built in tests.
void AddBox(std::vector<engine::Vec3>& vertices, std::vector<int>& indices, const engine::Vec3& min,
            const engine::Vec3& max);

}  // namespace fivezones::testing
