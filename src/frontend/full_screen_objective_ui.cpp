/*
 * Fills the objective card once, at start, from state set elsewhere: the sentence comes from
 * GameModel::CurrentMission and the icon from GameModel::SelectedMissionIcon, so both must be in
 * place before the card starts.
 */
#include "frontend/full_screen_objective_ui.h"

#include "model/game_model.h"
#include "model/mission.h"
#include "model/mission_database.h"
#include "platform/base/log.h"
#include "platform/core/fields.h"
#include "platform/core/scene_object.h"

namespace fivezones {

void FullScreenObjectiveUI::describe(engine::Fields& fields) {
  fields.required("_objectiveImage", _objectiveImage);
  fields.required("_objectiveText", _objectiveText);
}

void FullScreenObjectiveUI::on_start() {
  const Mission* mission = GameModel::CurrentMission;
  std::string text;
  if (mission) {
    text = MissionDatabase::ObjectiveText(mission->Objective);
  } else {
    // Play opened without a chosen mission: the card still shows, with the icon and no sentence.
    engine::log::warn("FullScreenObjectiveUI on '{}': no current mission; the card shows no objective",
                      object().path());
  }
  // The icon is passed on even without a current mission, because it is stored apart from the
  // mission; only the sentence is then empty.
  SetObjective(GameModel::SelectedMissionIcon, text);
}

void FullScreenObjectiveUI::SetObjective(const std::string& icon, const std::string& text) {
  // Each reference is checked by itself, so a missing image does not keep the sentence from
  // showing.
  if (engine::UiImage* image = _objectiveImage.get()) image->set_sprite(icon);
  if (engine::UiLabel* label = _objectiveText.get()) label->set_text(text);
  object().set_active(true);
}

}  // namespace fivezones
