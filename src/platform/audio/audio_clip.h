#pragma once

#include <string>

namespace engine {

// A sound as the headless engine knows it: a name (what a front end loads) and how long it plays.
struct AudioClip {
  std::string name;
  // Seconds at pitch 1; 0 means there is nothing to play.
  float length = 0.0f;

  bool empty() const { return name.empty(); }
  friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

}  // namespace engine
