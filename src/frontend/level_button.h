#pragma once

#include "platform/core/component.h"

namespace fivezones {

// A button of the main menu's levels list, standing for one numbered level. Each time it is shown it
// reads the highest unlocked level afresh: a level not yet unlocked loses its button (so it no
// longer reacts) and turns grey and half transparent; the newest unlocked level turns green; the
// levels below keep the colour the scene gives them. The press itself is bound in the scene.
class LevelButton : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  // On enable rather than at the start of the next frame: the list opens hidden, and a press in the
  // frame that shows it must already find a locked level without its button.
  void on_enable() override;

  // The level the button stands for, 1 to GameModel::LevelIndexMax.
  int _levelIndex = 1;
};

}  // namespace fivezones
