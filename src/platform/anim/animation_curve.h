#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/base/math_types.h"

namespace engine {

// What a curve moves on its target object.
enum class AnimatedProperty {
  position,  // local position, metres
  rotation,  // local rotation, Euler angles in degrees
};

// One key of a curve: the value at a moment of the clip.
struct AnimationKey {
  float time = 0.0f;  // seconds from the clip's start
  Vec3 value{0.0f};
};

// A clip's motion of one property of one object, as keys joined by straight lines. The object is
// named by its path from the animated object: a child ("Arm/Hand"), or from an ancestor, one "../"
// per step up ("../Figure/LegLeft"), so one animation can move the parts of a figure that lies
// beside it.
struct AnimationCurve {
  std::string path;
  AnimatedProperty property = AnimatedProperty::rotation;
  std::vector<AnimationKey> keys;  // by time, once loaded

  // The value at `time`: between two keys on the line joining them, before the first and after the
  // last the nearest key's value. A curve without keys has none to give (zero).
  Vec3 sample(float time) const;
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::AnimatedProperty> {
  static std::span<const std::pair<std::string_view, engine::AnimatedProperty>> entries() {
    using engine::AnimatedProperty;
    static constexpr std::pair<std::string_view, AnimatedProperty> names[] = {
        {"position", AnimatedProperty::position},
        {"rotation", AnimatedProperty::rotation},
    };
    return names;
  }
};
