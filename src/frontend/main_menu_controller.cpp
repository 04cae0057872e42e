#include "frontend/main_menu_controller.h"

namespace fivezones {

bool MainMenuController::LoadLevelMenuOnStart = false;

void MainMenuController::ResetForTests() {
  LoadLevelMenuOnStart = false;
}

}  // namespace fivezones
