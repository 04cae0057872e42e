#pragma once

#include <functional>
#include <glm/glm.hpp>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

// One finger as a source reports it: where it is now, nothing derived.
struct RawTouch {
  // Stays the same while the finger stays down; may be reused after it lifts.
  int id = 0;
  // Pixels, origin at the bottom-left of the screen.
  glm::vec2 position{};
  // The system took the touch away (e.g. a call came in): reported once, then it is gone.
  bool canceled = false;
};

// The raw input state of one frame, filled by an `InputSource`. Only what is held, pressed or
// where it is; `Input` derives edges and touch phases by comparing frames. The transparent
// comparators let lookups take a string_view without building a string.
struct InputFrame {
  // Virtual buttons held this frame: "Fire1", "Fire2", "Jump", "Cancel".
  std::set<std::string, std::less<>> buttons_held;
  // Keys held this frame by name: "Escape", "Space", "A".
  std::set<std::string, std::less<>> keys_held;
  // Axis values by name, nominally -1..1; absent means 0.
  std::map<std::string, float, std::less<>> axes;
  // Fingers down this frame, one entry per id.
  std::vector<RawTouch> touches;
  // Pixels, origin at the bottom-left of the screen.
  glm::vec2 mouse_position{};
  // Names of connected controllers; an entry may be empty, as some phones report them.
  std::vector<std::string> controllers;
};

}  // namespace engine
