/*
 * Evaluates a curve by finding the two keys around a moment and blending between them.
 */
#include "platform/anim/animation_curve.h"

#include <algorithm>

namespace engine {

Vec3 AnimationCurve::sample(float time) const {
  if (keys.empty()) return Vec3{0.0f};
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The returns above ensure that a key lies on each side, so the one before it exists.
  const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                      [](float t, const AnimationKey& key) { return t < key.time; });
  const AnimationKey& b = *after;
  const AnimationKey& a = *(after - 1);
  const float span = b.time - a.time;
  // Two keys at one moment: the later one holds from there.
  if (span <= 0.0f) return b.value;
  // With value 0 at 1 s and 10 at 3 s, 1.5 s gives 2.5.
  return a.value + (b.value - a.value) * ((time - a.time) / span);
}

}  // namespace engine
