/*
 * Sets up one mission button of a zone and passes its presses to the map screen. At start, Init
 * looks up the mission by zone and location, and SetLocationLocked either hides the object or
 * loads its icon and checkmark. The loaded sprite name is kept in _imageMission, which a later
 * press hands to both GameModel and the map. Presses and controller highlights arrive by name
 * through on_ui_message.
 */
#include "frontend/location_button.h"

#include <string>

#include "frontend/map_screen_controller.h"
#include "model/game_model.h"
#include "model/mission.h"
#include "model/mission_database.h"
#include "model/objective_type.h"
#include "platform/base/enum_names.h"
#include "platform/base/log.h"
#include "platform/core/content_library.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/ui_selection.h"

namespace fivezones {

void LocationButton::describe(engine::Fields& fields) {
  fields.field("_mapScreenController", _mapScreenController);
  fields.field("_locationIndex", _locationIndex);
  fields.field("_zoneIndex", _zoneIndex);
  fields.required("_squareImage", _squareImage);
  fields.field("_starFull", _starFull);
  fields.field("_starEmpty", _starEmpty);
  fields.field("_checkmark", _checkmark);
  fields.field("_selectImage", _selectImage);
}

void LocationButton::on_start() {
  // Read before Init, which replaces it with the objective icon for an open mission; a hidden
  // button keeps this name.
  if (const engine::UiImage* face = _squareImage.get()) _imageMission = face->sprite();
  _mapScreenController = MapScreenController::Instance;
  Init();
}

bool LocationButton::on_ui_message(std::string_view method, std::string_view /*argument*/) {
  if (method == "OnPress") {
    OnPress();
  } else if (method == "OnSelect") {
    OnSelect();
  } else if (method == "OnDeSelect") {
    OnDeSelect();
  } else {
    // False tells the caller that this component has no such method.
    return false;
  }
  return true;
}

void LocationButton::Init() {
  const Mission* mission = MissionDatabase::GetMission(_zoneIndex, _locationIndex);
  // A missing mission leaves `objective` unset, and SetLocationLocked hides the button whatever
  // the lock says.
  if (mission == nullptr) {
    engine::log::warn(
        "LocationButton on '{}': no mission {}_{} in the mission database; the button is hidden",
        object().path(), _zoneIndex, _locationIndex);
  } else {
    objective = mission->Objective;
  }
  isLocked = MissionDatabase::IsMissionLocked(_zoneIndex, _locationIndex);
  engine::log::info("{} Button Init _zoneIndex = {}, _locationIndex = {} isLocked = {}", object().name(),
                    _zoneIndex, _locationIndex, isLocked ? "True" : "False");
  SetLocationLocked(isLocked);

  const auto& controllers = world().input().controllers();
  // Only location 0 asks for the selection, so the buttons of a zone do not compete for it.
  if (_locationIndex == 0 && !controllers.empty()) {
    if (auto* selection = world().system<engine::UiSelection>()) selection->set_selected(&object());
    engine::log::info("game controller connected: {}", controllers.front());
  }
}

std::string LocationButton::IconPath(std::string_view icon_name, const MissionObjective& mission_objective) {
  // An icon name "Bridge" gives "ObjectiveIcons/Bridge"; a mission without one falls back to the
  // name of its objective's type.
  const std::string_view name = icon_name.empty() ? engine::enum_name(mission_objective.Type()) : icon_name;
  return std::string(kObjectiveIconsPath) + std::string(name);
}

void LocationButton::SetLocationLocked(bool locked) {
  const Mission* mission = MissionDatabase::GetMission(_zoneIndex, _locationIndex);
  if (locked || mission == nullptr) {
    // Returning here leaves the face, _imageMission and the shared SelectedMissionIcon as they
    // were.
    object().set_active(false);
    return;
  }
  const std::string path = IconPath(mission->IconName, mission->Objective);
  engine::log::info("pathToObjectiveIcon=  {}", path);
  // A missing sprite leaves the face without one; the log line says what was loaded.
  const std::string sprite = world().content().has_sprite(path) ? path : std::string();
  engine::log::info("objectiveSprite = {}", sprite.empty() ? "null" : sprite);
  if (sprite.empty()) engine::log::warn("LocationButton on '{}': no sprite \"{}\"", object().path(), path);
  if (engine::UiImage* face = _squareImage.get()) face->set_sprite(sprite);
  if (engine::SceneObject* checkmark = _checkmark.get()) checkmark->set_active(mission->IsCompleted());
  _imageMission = sprite;
  // Shared by all the buttons: each open one overwrites it as it starts, so the last to run wins
  // until a press stores its own icon.
  GameModel::SelectedMissionIcon = sprite;
}

void LocationButton::OnPress() {
  // The zone's lock is asked for again at each press, not taken from isLocked, which holds the
  // mission's lock as read by Init.
  if (MissionDatabase::IsZoneLocked(_zoneIndex)) return;
  MapScreenController* map = _mapScreenController.get();
  if (map != nullptr && map->IsStartingMission()) {
    engine::log::info("LocationButton '{}': ignored, a mission is starting", object().name());
    return;
  }
  // Raised only after both checks above, so an ignored press does not announce itself.
  GameModel::RaiseLocationPressed();
  // Stored before the map is told of the press, since an objective card takes its icon from here
  // when it starts.
  GameModel::SelectedMissionIcon = _imageMission;
  if (MapScreenController* instance = MapScreenController::Instance.get()) {
    if (engine::SceneObject* circle = instance->SelectCircle.get())
      circle->transform().set_position(transform().position());
  }
  // The map gets the zone and location as well as the icon, which together name the mission that
  // was chosen.
  if (map != nullptr) map->OnPressLocationButtonNewUI(_zoneIndex, _locationIndex, _imageMission);
}

void LocationButton::OnSelect() {
  if (engine::UiImage* image = _selectImage.get()) image->set_color(engine::Color{0.0f, 1.0f, 0.0f, 1.0f});
}

void LocationButton::OnDeSelect() {
  if (engine::UiImage* image = _selectImage.get()) image->set_color(engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
}

}  // namespace fivezones
