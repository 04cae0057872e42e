/*
 * Switches the panel between two views that exclude each other. The view objects, the animator and
 * a state name go to ObjectivesPanelViews, which the second panel uses as well, so nothing here
 * records which view is open.
 */
#include "frontend/location_objectives_ui_on_map.h"

#include "frontend/objectives_panel_views.h"
#include "platform/core/fields.h"

namespace fivezones {

void LocationObjectivesUIOnMap::describe(engine::Fields& fields) {
  fields.field("_starOn", _starOn);
  fields.field("_starOff", _starOff);
  fields.field("_stars", _stars);
  fields.field("_objectivesText", _objectivesText);
  fields.required("_UIAnimator", _uiAnimator);
  fields.required("_objectivesUI", _objectivesUI);
  fields.required("_needMoreStarsUI", _needMoreStarsUI);
  fields.field("_needMoreStarsText", _needMoreStarsText);
}

bool LocationObjectivesUIOnMap::on_ui_message(std::string_view method, std::string_view /*argument*/) {
  if (method != "CloseObjectives") return false;
  CloseObjectives();
  return true;
}

void LocationObjectivesUIOnMap::SetObjectives() {
  // The view to open is the first argument; SetNeedMoreStars passes the same pair the other way
  // round.
  ObjectivesPanelViews::Show(_objectivesUI, _needMoreStarsUI, _uiAnimator, kAppearState);
}

void LocationObjectivesUIOnMap::SetNeedMoreStars() {
  ObjectivesPanelViews::Show(_needMoreStarsUI, _objectivesUI, _uiAnimator, kAppearState);
}

void LocationObjectivesUIOnMap::CloseObjectives() {
  // Also runs when nothing is open, for example in the first ShowZone of the map's start.
  ObjectivesPanelViews::Close(_objectivesUI, _needMoreStarsUI, _uiAnimator, kCloseState);
}

}  // namespace fivezones
