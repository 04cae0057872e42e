/*
 * Opens the objectives view through the same ObjectivesPanelViews helper as the first panel, then
 * fills in the sentence and the icon. The mission is read only during the call and no reference to
 * it is kept.
 */
#include "frontend/location_objectives_ui_on_map_new.h"

#include "frontend/location_objectives_ui_on_map.h"
#include "frontend/objectives_panel_views.h"
#include "model/mission.h"
#include "model/mission_database.h"
#include "platform/core/fields.h"

namespace fivezones {

void LocationObjectivesUIOnMapNew::describe(engine::Fields& fields) {
  fields.field("_checkmarkOnSprite", _checkmarkOnSprite);
  fields.field("_checkmarkOffSprite", _checkmarkOffSprite);
  fields.field("_checkbox", _checkbox);
  fields.required("_objectiveIcon", _objectiveIcon);
  fields.required("_objectivesText", _objectivesText);
  fields.required("_UIAnimator", _uiAnimator);
  fields.required("_objectivesUI", _objectivesUI);
  fields.field("_needMoreStarsUI", _needMoreStarsUI);
  fields.field("_needMoreStarsText", _needMoreStarsText);
}

bool LocationObjectivesUIOnMapNew::on_ui_message(std::string_view method, std::string_view /*argument*/) {
  if (method != "CloseObjectives") return false;
  CloseObjectives();
  return true;
}

void LocationObjectivesUIOnMapNew::SetObjectives(const Mission& mission, const std::string& icon) {
  // The state names come from the first panel, so this panel's animator needs states with the same
  // two names.
  ObjectivesPanelViews::Show(_objectivesUI, _needMoreStarsUI, _uiAnimator,
                             LocationObjectivesUIOnMap::kAppearState);
  // The sentence is looked up from the mission's Objective, while the icon is the caller's choice.
  // Each is skipped on its own when its widget is absent; the view still opens.
  if (engine::UiLabel* text = _objectivesText.get())
    text->set_text(MissionDatabase::ObjectiveText(mission.Objective));
  if (engine::UiImage* image = _objectiveIcon.get()) image->set_sprite(icon);
}

void LocationObjectivesUIOnMapNew::CloseObjectives() {
  ObjectivesPanelViews::Close(_objectivesUI, _needMoreStarsUI, _uiAnimator,
                              LocationObjectivesUIOnMap::kCloseState);
}

}  // namespace fivezones
