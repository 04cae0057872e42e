#pragma once

#include "platform/base/math_types.h"

namespace engine {

class UiSelectable;
class World;

// Moving the UI's controller selection (UiSelection) about the screen, as a game pad's d-pad does,
// and submitting it, as its A button does. Only widgets that take input and have a place on the
// virtual screen can be selected.
class SelectionNavigation {
 public:
  // Selects the nearest widget from the selected one in `direction` (virtual screen, y downwards),
  // nearer the line of the direction first; with nothing selected (or the selected no longer taking
  // input), the first widget that takes input. The widget selected is scrolled fully into view
  // within the scroll views it lies in. False when no widget is there to select.
  static bool move(World& world, Vec2 direction);
  // Taps the selected button, or flips the selected toggle. False when the selection is not one
  // that takes input.
  static bool submit(World& world);
  // The selected widget when it takes input, else null.
  static UiSelectable* selected(World& world);
};

}  // namespace engine
