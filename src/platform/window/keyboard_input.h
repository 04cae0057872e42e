#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/input/input_source.h"

namespace engine {

// The keyboard as an input source: the keys a window reports held (by their key names, "Left",
// "A", "Left Shift", "Escape"...) become the frame's axes, virtual buttons and keys. Arrows and WASD
// drive "Horizontal" and "Vertical"; Left Shift and Z hold "Fire1", Left Ctrl and X "Fire2", Space
// "Jump". Every key held is also the frame's key of that name as the game spells keys ("LeftShift",
// "Escape", "Space", "A", "F12"). Opposite keys held together cancel out.
class KeyboardInput : public InputSource {
 public:
  void set_held(std::set<std::string, std::less<>> keys) { held_ = std::move(keys); }
  const std::set<std::string, std::less<>>& held() const { return held_; }

  void fill(InputFrame& frame, std::int64_t frame_index) override;

  // The game's name of a key the window names: its words run together ("Left Shift" is "LeftShift").
  static std::string key_name(std::string_view window_name);

 private:
  bool any_held(std::initializer_list<const char*> keys) const;
  // -1, 0 or 1 from the keys of the negative and the positive direction.
  float axis(std::initializer_list<const char*> negative, std::initializer_list<const char*> positive) const;

  std::set<std::string, std::less<>> held_;
};

}  // namespace engine
