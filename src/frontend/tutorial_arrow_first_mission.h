#pragma once

#include "platform/core/component.h"

namespace fivezones {

// The arrow that points at the first mission until the player first presses a mission button of an
// open zone, on any map visit; the stored "FIRST_MISSION_PRESSED" removes it at once ever after.
class TutorialArrowFirstMission : public engine::Component {
 public:
  void on_enable() override;
  void on_disable() override;
  void on_start() override;

  // Stores the press and destroys the arrow's object.
  void DismissArrow();
};

}  // namespace fivezones
