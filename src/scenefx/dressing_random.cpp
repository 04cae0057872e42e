#include "scenefx/dressing_random.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/scene_object.h"

namespace fivezones {

engine::Random DressingRandom(const engine::SceneObject& object) {
  std::uint64_t sibling = 0;
  if (const engine::SceneObject* parent = object.parent()) {
    const auto& siblings = parent->children();
    sibling =
        static_cast<std::uint64_t>(std::find(siblings.begin(), siblings.end(), &object) - siblings.begin());
  }
  // Copies of one template under one parent share a path; their place tells them apart.
  return engine::Random(std::hash<std::string>{}(object.path()) ^ (sibling * 0x9E3779B97F4A7C15ull));
}

}  // namespace fivezones
