#pragma once

#include "platform/base/math_types.h"
#include "platform/physics/collider_shape.h"

namespace engine {

// Where a moving ray or capsule first meets a collider shape.
struct ShapeCastHit {
  // Of the motion, 0..1.
  float fraction = 0.0f;
  // On the shape's surface, world space.
  Vec3 point{0.0f};
  // Unit surface normal there, facing the moving thing.
  Vec3 normal{0.0f};
};

enum class ShapeCastResult { miss, hit, unsupported };

// The ray from `origin` to `origin + delta` against the shape, solved in closed form. A ray that
// starts inside the shape misses it.
bool ray_cast_shape(const ColliderShape& shape, const Vec3& origin, const Vec3& delta, ShapeCastHit& hit);

// An upright capsule (cap centres `half_height` above and below `center`) moving by `delta`, against
// the shape, solved in closed form as a ray against their sum. A capsule already touching the shape
// hits it at 0 when it moves into it and misses when it moves along or away; a motion that only grazes
// a surface misses too. Shapes tilted against the capsule's axis (a box or capsule not upright) are
// `unsupported`: the caller must sweep those another way.
ShapeCastResult capsule_cast_shape(const ColliderShape& shape, const Vec3& center, float radius,
                                   float half_height, const Vec3& delta, ShapeCastHit& hit);

}  // namespace engine
