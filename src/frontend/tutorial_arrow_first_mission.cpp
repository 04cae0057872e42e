/*
 * Removes the arrow's object when GameModel reports a location press, or at start if a press is
 * already stored. It listens only between enable and disable.
 */
#include "frontend/tutorial_arrow_first_mission.h"

#include <string_view>

#include "model/game_model.h"
#include "platform/core/world.h"

namespace fivezones {
namespace {

constexpr std::string_view kDismissArrow = "DismissArrow";

}  // namespace

void TutorialArrowFirstMission::on_enable() {
  GameModel::LocationPressed.Subscribe(this, kDismissArrow, [this] { DismissArrow(); });
}

void TutorialArrowFirstMission::on_disable() {
  // Owner and name must match those given to Subscribe. The callback captures `this`, so it must
  // not outlive the arrow.
  GameModel::LocationPressed.Unsubscribe(this, kDismissArrow);
}

void TutorialArrowFirstMission::on_start() {
  if (GameModel::FirstMissionPressed()) DismissArrow();
}

void TutorialArrowFirstMission::DismissArrow() {
  GameModel::SetFirstMissionPressed(true);
  world().destroy(&object());
}

}  // namespace fivezones
