#pragma once

#include "platform/base/math_types.h"

namespace engine {
class World;
}

namespace fivezones::bot {

// The point to head for on the way from `from` to `to` that keeps off the hazards the player sees
// ("Lava"): `to` itself when the straight leg keeps clear of them, else a corner just outside the
// hazard nearer the way round, or, standing in or at the edge of one, the nearest way out of it.
engine::Vec3 around_hazards(const engine::World& world, const engine::Vec3& from, const engine::Vec3& to);

}  // namespace fivezones::bot
