#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/anim/animation_curve.h"
#include "platform/base/enum_names.h"

namespace engine {

// What a clip does when its playhead reaches an end.
enum class WrapMode {
  once,           // stops and rewinds to 0
  loop,           // starts over from the other end
  ping_pong,      // turns round and plays back the other way
  clamp_forever,  // holds the end frame and keeps playing
};

// A named moment of a clip that calls a function of its object when playback passes it.
struct AnimationEvent {
  float time = 0.0f;  // seconds from the clip's start, 0..length
  std::string function;
};

// One clip of a clip animation, as content describes it: its timing, and the curves that move parts
// of the object or of a figure beside it while it plays (none: the clip is its timing alone).
struct AnimationClip {
  std::string name;
  float length = 1.0f;  // seconds, >= 0
  WrapMode wrap = WrapMode::once;
  float speed = 1.0f;  // playback rate; 1 is real time, negative plays backwards
  int layer = 0;       // clips of one layer replace each other; layers play side by side
  std::vector<AnimationEvent> events;
  std::vector<AnimationCurve> curves;
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::WrapMode> {
  static std::span<const std::pair<std::string_view, engine::WrapMode>> entries() {
    using engine::WrapMode;
    static constexpr std::pair<std::string_view, WrapMode> names[] = {
        {"once", WrapMode::once},
        {"loop", WrapMode::loop},
        {"ping_pong", WrapMode::ping_pong},
        {"clamp_forever", WrapMode::clamp_forever},
    };
    return names;
  }
};
