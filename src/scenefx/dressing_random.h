#pragma once

#include "platform/base/random.h"

namespace engine {
class SceneObject;
}

namespace fivezones {

// A generator of a decorative object's own, seeded by where the object stands in its scene (its path
// and its place among its siblings): every run dresses the scene the same, and dressing leaves the
// world's chances (spawns, aim, the bot's play) as they were.
engine::Random DressingRandom(const engine::SceneObject& object);

}  // namespace fivezones
