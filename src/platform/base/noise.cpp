#include "platform/base/noise.h"

#include <algorithm>
#include <glm/gtc/noise.hpp>

namespace engine {

float perlin_noise(float x, float y) {
  // glm's classic noise lies in about -1..1; mapped to 0..1, clamped for the rare overshoot.
  const float n = glm::perlin(glm::vec2(x, y));
  return std::clamp(0.5f * (n + 1.0f), 0.0f, 1.0f);
}

}  // namespace engine
