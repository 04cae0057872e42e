#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/input_frame.h"
#include "platform/input/input_source.h"

namespace engine {

enum class TouchPhase { began, moved, stationary, ended, canceled };

// One finger as the game sees it on this frame.
struct Touch {
  int id = 0;
  // Pixels, origin at the bottom-left of the screen.
  glm::vec2 position{};
  TouchPhase phase = TouchPhase::began;
};

// The input the game reads during a frame. `sample` takes one frame of raw state from a source
// and derives, against the frame before, which buttons and keys went down or up and what phase
// each touch is in.
class Input {
 public:
  // Advances one frame: every call is compared with the one before, so call it once per frame.
  // A null `source` reports nothing held (the mouse stays where it was).
  void sample(InputSource* source, std::int64_t frame_index);

  // The index passed to the latest `sample`; -1 before the first.
  std::int64_t frame_index() const { return frame_index_; }

  bool get_button(std::string_view name) const;
  // Held this frame but not the one before.
  bool get_button_down(std::string_view name) const;
  // Held the frame before but not this one.
  bool get_button_up(std::string_view name) const;

  bool get_key(std::string_view name) const;
  bool get_key_down(std::string_view name) const;
  bool get_key_up(std::string_view name) const;

  // -1..1; 0 for an axis the source did not report.
  float get_axis(std::string_view name) const;

  // Touches this frame, including those that ended or were canceled since the frame before.
  int touch_count() const { return static_cast<int>(touches_.size()); }
  // `index` in 0..touch_count()-1. Ordered oldest first, so a finger keeps its place relative to
  // the others for as long as it is down.
  Touch touch(int index) const;

  // Pixels, origin at the bottom-left of the screen.
  glm::vec2 mouse_position() const { return current_.mouse_position; }

  // Connected controller names as the device reports them; entries may be empty strings.
  const std::vector<std::string>& controllers() const { return current_.controllers; }

 private:
  void clean_axes();
  void derive_touches();

  InputFrame current_;
  InputFrame previous_;
  std::vector<Touch> touches_;
  std::int64_t frame_index_ = -1;
};

}  // namespace engine
