/*
 * Stores the wanted frame rate and quality preset, keeping the level a valid index into a list
 * that is never empty.
 */
#include "platform/render/display_settings.h"

#include <algorithm>

#include "platform/base/log.h"

namespace engine {

// Level 3 counts from 0, so the start is "High".
DisplaySettings::DisplaySettings()
    : quality_names_{"Very Low", "Low", "Medium", "High", "Very High", "Ultra"}, quality_level_(3) {}

void DisplaySettings::set_target_frame_rate(int frames_per_second) {
  target_frame_rate_ = frames_per_second > 0 ? frames_per_second : platform_default_frame_rate;
}

void DisplaySettings::set_quality_names(std::vector<std::string> names) {
  // An empty list would leave no valid index for quality_name().
  if (names.empty()) {
    log::warn("display: an empty list of quality presets was ignored");
    return;
  }
  quality_names_ = std::move(names);
  // Level 3 with a new list of two names becomes 1.
  quality_level_ = std::min(quality_level_, static_cast<int>(quality_names_.size()) - 1);
}

void DisplaySettings::set_quality_level(int level) {
  const int last = static_cast<int>(quality_names_.size()) - 1;
  if (level < 0 || level > last) {
    log::warn("display: quality level {} is outside 0..{}; clamped", level, last);
  }
  quality_level_ = std::clamp(level, 0, last);
}

}  // namespace engine
