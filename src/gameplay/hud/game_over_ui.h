#pragma once

#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_label.h"

namespace fivezones {

// The texts of a game-over panel, filled each time the panel is shown: the time survived in this
// play, the stored best time, the number of levels, and the new-record badge. Whichever of them the
// content leaves unset is skipped.
class GameOverUI : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  void on_enable() override;

  // e.g. "12.3 Seconds".
  engine::Ref<engine::UiLabel> _secondsAmountText;
  // e.g. "Your Top Score: 40.0 seconds".
  engine::Ref<engine::UiLabel> _highScoreText;
  // Shown only when the last missions-mode game over beat the best time.
  engine::Ref<engine::SceneObject> _newRecordText;
  // "15 Levels".
  engine::Ref<engine::UiLabel> _playLevelsText;
};

}  // namespace fivezones
