#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/base/math_types.h"

namespace engine {
class DisplayWindow;
class ScreenMapping;
class ScriptedInput;
class World;
}  // namespace engine

namespace fivezones {

// A play's input written down in advance (`--input FILE`), one entry a line as JSON, each over the
// frames `from` to `to` (both included; `to` defaults to `from`), counted as the world counts them:
//   {"from": 60, "to": 180, "axis": "Vertical", "value": 1}
//   {"from": 200, "to": 260, "button": "Fire1"}
//   {"from": 300, "key": "Escape"}
//   {"from": 10, "tap": [960, 540]}        a tap on the widget at that point of the 1920 x 1080 screen
//   {"from": 20, "wheel": [960, 540, -3]}  the mouse wheel turned at that point, notches up (down < 0)
//   {"from": 30, "to": 60, "drag": [[960, 900], [960, 300]]}
//                                          a press at the first point moved evenly to the second over
//                                          the frames and let go there: a scroll view under it scrolls
// Headless it is played by the engine's scripted input (taps and scrolls through the UI layer, as the
// bot's); in a window it is played by the keys and the mouse, through the window's own events, so both
// plays get the same input the way each of them gets input. A drag must move farther than a press may
// (MouseInput::drag_threshold): a shorter one is a tap.
class InputScript {
 public:
  // Reads the file; false with a message on `out` naming the file and line of what is wrong.
  bool load(const std::filesystem::path& file, std::ostream& out);

  // Puts the axes, buttons and keys into a scripted input source.
  void script(engine::ScriptedInput& input) const;
  // Plays the pointer's entries at `frame` through the UI layer, before the world's frame runs: the
  // taps, the wheel's turns and the drags' scrolling, as the window's mouse does after the frame
  // before.
  void point(engine::World& world, std::int64_t frame) const;
  // Puts the key and mouse events that begin and end the entries at `frame` into the window's queue,
  // before the window is polled for that frame. Axes are played by their keys: the arrows for -1
  // and 1 (a value in between cannot be pressed; it is said once and left out), "Fire1" by Left
  // Shift, "Fire2" by Left Ctrl, "Jump" by Space; a key by itself; a tap and a drag by the left mouse
  // button and the pointer's moves; a wheel by the mouse wheel.
  void push(engine::DisplayWindow& window, const engine::ScreenMapping& mapping, std::int64_t frame) const;

  bool empty() const { return entries_.empty(); }

 private:
  struct Entry {
    enum class Kind { axis, button, key, tap, wheel, drag };
    Kind kind = Kind::key;
    std::string name;
    // An axis's value; a wheel's notches.
    float value = 0.0f;
    // Where a tap or a wheel is, where a drag begins; where a drag ends.
    engine::Vec2 point{0.0f, 0.0f};
    engine::Vec2 end{0.0f, 0.0f};
    std::int64_t from = 0;
    std::int64_t to = 0;
  };
  // The window key that plays an entry; empty for one no key plays.
  static std::string key_for(const Entry& entry);
  // Where a drag's pointer is once the window has polled for `frame`, on the virtual screen.
  static engine::Vec2 drag_point(const Entry& entry, std::int64_t frame);
  // The pixels the drag has scrolled its scroll view by once the frame before `frame` has run.
  static engine::Vec2 dragged_by(const Entry& entry, std::int64_t frame);
  void push_pointer(const Entry& entry, engine::DisplayWindow& window, const engine::ScreenMapping& mapping,
                    std::int64_t frame) const;

  std::vector<Entry> entries_;
};

}  // namespace fivezones
