#pragma once

#include <string>

#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"

namespace fivezones {

// The objective card: a full-screen panel with the current mission's icon and objective sentence,
// spawned from the template "FullScreenObjectiveUI" by the map screen before a mission and by the
// missions-mode controller after a loss. It changes no state and goes with its scene.
class FullScreenObjectiveUI : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  // Shows the icon of the mission button last pressed and the sentence of the current mission.
  void on_start() override;

  // Puts the sprite (a resource name) into `_objectiveImage` and the text into `_objectiveText`,
  // and makes the card's own object active.
  void SetObjective(const std::string& icon, const std::string& text);

  engine::Ref<engine::UiImage> _objectiveImage;
  engine::Ref<engine::UiLabel> _objectiveText;
};

}  // namespace fivezones
