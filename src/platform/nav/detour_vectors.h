#pragma once

// Detour keeps points as three floats; these move them to and from Vec3.
#include "platform/base/math_types.h"

namespace engine {

inline Vec3 to_vec3(const float* v) {
  return {v[0], v[1], v[2]};
}

inline void store(float* out, const Vec3& v) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}

}  // namespace engine
