#pragma once

#include "platform/core/component.h"

namespace fivezones {

// The main menu of the "Menu" scene: its panels, the levels list and the loads of the play scenes.
class MainMenuController : public engine::Component {
 public:
  // The menu is asked to open on the levels list. The missions-mode controller's levels button sets
  // it before it loads "Menu"; the menu's own levels button clears it. It lives for the process.
  static bool LoadLevelMenuOnStart;

  // Tests only: the flag back to its value at process start.
  static void ResetForTests();
};

}  // namespace fivezones
