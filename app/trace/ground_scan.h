#pragma once

#include <vector>

#include "platform/physics/collider_shape.h"
#include "trace/trace_record.h"

namespace engine {
class World;
}

namespace fivezones::trace {

// The ground and cover of the loaded scenes as seen from above: every enabled static collider that
// blocks (triggers and colliders carried by a body left out).
class GroundScan {
 public:
  // Adds the static colliders not yet in `shapes` (the same object at the same place counts once),
  // so that scans at the start and at the end of a play add up.
  static void add_static_colliders(const engine::World& world, std::vector<TraceShape>& shapes);
  // A box becomes the outline of its footprint, a sphere or upright capsule a circle, a tilted
  // capsule the outline around both of its ends.
  static TraceShape from_above(const engine::ColliderShape& shape);
};

}  // namespace fivezones::trace
