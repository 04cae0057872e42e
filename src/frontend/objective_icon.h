#pragma once

#include <functional>

#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/ui/ui_label.h"

namespace fivezones {

// The objective counter of the mission HUD: each frame it writes the progress towards the current
// mission's objective as the count, "/" and the target, for example "7/20" kills or "1.3/4.5"
// kilograms of gold. It shows progress only: it neither clamps at the target nor reacts when the
// target is reached, because the missions-mode controller tests the objective.
class ObjectiveIcon : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  // Chooses the refresh for the current mission's objective type, once: a new play of the scene
  // makes a new counter.
  void on_start() override;
  void on_update() override;

  // The text that shows the count.
  engine::Ref<engine::UiLabel> _uiText;

 private:
  // Writes the progress into `_uiText`. Empty before the start, without a current mission and for an
  // objective type the counter does not know; the text then keeps what the scene gave it.
  std::function<void()> updateStep;
};

}  // namespace fivezones
