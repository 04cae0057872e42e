/*
 * Ties a map button to the map screen. At start it takes the controller from
 * MapScreenController::Instance and hides its lock and stars; a press in an open zone then moves
 * the selection marker here and passes the zone and location index on. The button keeps no mission
 * state, so the map works out whether the mission is locked.
 */
#include "frontend/location_button_new.h"

#include "frontend/map_screen_controller.h"
#include "model/mission_database.h"
#include "platform/core/fields.h"

namespace fivezones {

void LocationButtonNew::describe(engine::Fields& fields) {
  fields.field("_mapScreenController", _mapScreenController);
  fields.field("_locationIndex", _locationIndex);
  fields.field("_zoneIndex", _zoneIndex);
  fields.field("_squareImage", _squareImage);
  fields.field("_starFull", _starFull);
  fields.field("_starEmpty", _starEmpty);
  fields.field("_missionStars", _missionStars);
  fields.field("_lockImage", _lockImage);
  fields.field("_stars", _stars);
}

void LocationButtonNew::on_start() {
  _mapScreenController = MapScreenController::Instance;
  Init();
}

bool LocationButtonNew::on_ui_message(std::string_view method, std::string_view /*argument*/) {
  if (method != "OnPress") return false;
  OnPress();
  return true;
}

void LocationButtonNew::SetLocationLocked(bool /*locked*/) {
  if (engine::SceneObject* lock = _lockImage.get()) lock->set_active(false);
  if (engine::SceneObject* stars = _stars.get()) stars->set_active(false);
}

void LocationButtonNew::OnPress() {
  if (MissionDatabase::IsZoneLocked(_zoneIndex)) return;
  MapScreenController* map = _mapScreenController.get();
  // Checked before the marker moves: once a mission is starting, OnPressLocationButton returns
  // without selecting, and the marker would point at a mission that was not chosen.
  if (map == nullptr || map->IsStartingMission()) return;
  if (engine::SceneObject* circle = map->SelectCircle.get())
    circle->transform().set_position(transform().position());
  map->OnPressLocationButton(_zoneIndex, _locationIndex);
}

}  // namespace fivezones
