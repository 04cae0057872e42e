/*
 * Hands sets of held key names straight to a KeyboardInput, lets it fill an InputFrame, and
 * compares the frame's axes, buttons and keys with a table of expected results.
 */
#include "platform/window/keyboard_input.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

struct KeyCase {
  std::set<std::string, std::less<>> held;
  // An axis at rest must be absent, not stored as 0, since the maps are compared whole: "Left"
  // with "D" expects an empty map.
  std::map<std::string, float, std::less<>> axes;
  std::set<std::string, std::less<>> buttons;
  // Spelling can differ from `held`: "Left Shift" goes in and "LeftShift" comes out.
  std::set<std::string, std::less<>> keys;
};

// Arrows and WASD alike drive the two axes; opposite keys cancel; each firing key holds its button;
// every key held is also the frame's key by the game's name for it.
TEST(KeyboardInput, KeysBecomeTheFramesAxesButtonsAndKeys) {
  const KeyCase cases[] = {
      {{}, {}, {}, {}},
      {{"Left"}, {{"Horizontal", -1.0f}}, {}, {"Left"}},
      {{"A"}, {{"Horizontal", -1.0f}}, {}, {"A"}},
      {{"Right"}, {{"Horizontal", 1.0f}}, {}, {"Right"}},
      {{"D"}, {{"Horizontal", 1.0f}}, {}, {"D"}},
      {{"Left", "D"}, {}, {}, {"Left", "D"}},
      {{"Up"}, {{"Vertical", 1.0f}}, {}, {"Up"}},
      {{"W"}, {{"Vertical", 1.0f}}, {}, {"W"}},
      {{"Down"}, {{"Vertical", -1.0f}}, {}, {"Down"}},
      {{"S", "Right"}, {{"Vertical", -1.0f}, {"Horizontal", 1.0f}}, {}, {"S", "Right"}},
      {{"Left Shift"}, {}, {"Fire1"}, {"LeftShift"}},
      {{"Z"}, {}, {"Fire1"}, {"Z"}},
      {{"Left Ctrl"}, {}, {"Fire2"}, {"LeftCtrl"}},
      {{"X"}, {}, {"Fire2"}, {"X"}},
      {{"Space"}, {}, {"Jump"}, {"Space"}},
      {{"Escape"}, {}, {}, {"Escape"}},
      {{"F12", "K"}, {}, {}, {"F12", "K"}},
      {{"Q", "Return"}, {}, {}, {"Q", "Return"}},
  };
  for (const KeyCase& c : cases) {
    // A new keyboard and frame for each row keep one row's keys out of the next.
    engine::KeyboardInput keyboard;
    keyboard.set_held(c.held);
    engine::InputFrame frame;
    keyboard.fill(frame, 0);
    // The set is sorted, so the row holding "S" and "Right" is reported as "Right"; an empty set
    // has no first element to read.
    const std::string name = c.held.empty() ? std::string("nothing") : *c.held.begin();
    EXPECT_EQ(frame.axes, c.axes) << name;
    EXPECT_EQ(frame.buttons_held, c.buttons) << name;
    EXPECT_EQ(frame.keys_held, c.keys) << name;
  }
}

}  // namespace
