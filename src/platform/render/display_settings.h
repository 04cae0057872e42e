#pragma once

#include <string>
#include <vector>

#include "platform/core/world_system.h"

namespace engine {

// What the game asks of the display: a frame rate to aim for and a quality preset by index. Headless
// these are state; a window front end paces its frames and picks its detail from them.
class DisplaySettings : public WorldSystem {
 public:
  // The target frame rate that means "the platform's default pace".
  static constexpr int platform_default_frame_rate = -1;

  DisplaySettings();

  // Frames per second to aim for, or platform_default_frame_rate.
  int target_frame_rate() const { return target_frame_rate_; }
  // A rate of 0 or below means the platform default.
  void set_target_frame_rate(int frames_per_second);

  // The presets, lowest first; the index is what the game stores.
  const std::vector<std::string>& quality_names() const { return quality_names_; }
  // Replaces the presets (at least one; an empty list is logged and ignored); the level is kept in
  // range.
  void set_quality_names(std::vector<std::string> names);
  int quality_level() const { return quality_level_; }
  const std::string& quality_name() const { return quality_names_[static_cast<std::size_t>(quality_level_)]; }
  // An index outside the presets is logged and clamped into range.
  void set_quality_level(int level);

 private:
  int target_frame_rate_ = platform_default_frame_rate;
  std::vector<std::string> quality_names_;
  int quality_level_ = 0;
};

}  // namespace engine
