#pragma once

#include "platform/physics/collider_shape.h"

namespace engine {

// Whether two collider solids overlap by more than `depth` metres: shapes that only touch, or sink
// into each other less than that, do not. Closed form for balls and capsules, a separating-axis test
// for two boxes, and a convex search along the capsule for a capsule or ball against a box; no
// contact points are made, so this is what trigger volumes use every physics step.
bool shapes_overlap(const ColliderShape& a, const ColliderShape& b, float depth);

}  // namespace engine
