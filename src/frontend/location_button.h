#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/mission_objective.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_message_handler.h"

namespace fivezones {

class MapScreenController;

// A mission button of a zone view on the map: absent while its mission is locked, else showing the
// mission's objective icon and, once the mission is won, a checkmark. A press selects the mission on
// the map. It takes its state once, when it starts with its zone view; the map rebuilds the view on
// every zone change, so it always shows the stored progress.
class LocationButton : public engine::Component, public engine::UiMessageHandler {
 public:
  // Stem of every objective icon's sprite resource path.
  static constexpr std::string_view kObjectiveIconsPath = "ObjectiveIcons/";

  void describe(engine::Fields& fields) override;
  void on_start() override;
  // Content binds "OnPress" (the button's click), "OnSelect" and "OnDeSelect" (controller selection).
  bool on_ui_message(std::string_view method, std::string_view argument) override;

  // Reads the mission, its lock and its face; the first button of a zone becomes the controller
  // selection when a game controller is connected.
  void Init();
  // Locked: the button's object is hidden. Open: the objective icon and the checkmark.
  void SetLocationLocked(bool locked);
  // Selects the mission on the map; ignored in a locked zone and while the map starts a mission.
  void OnPress();
  // The controller highlight: green while selected, white again after.
  void OnSelect();
  void OnDeSelect();

  // The sprite resource path of a mission's icon: its own icon name, else its objective type's name.
  static std::string IconPath(std::string_view icon_name, const MissionObjective& objective);

  engine::Ref<MapScreenController> _mapScreenController;
  int _locationIndex = 0;
  int _zoneIndex = 0;
  // The button face.
  engine::Ref<engine::UiImage> _squareImage;
  // The mission's icon, a sprite resource name: the face's at start, then the loaded objective icon.
  std::string _imageMission;
  bool isLocked = true;
  // Scene content only; nothing reads them.
  std::string _starFull;
  std::string _starEmpty;
  // Set by Init.
  std::optional<MissionObjective> objective;
  // Both may be absent.
  engine::Ref<engine::SceneObject> _checkmark;
  engine::Ref<engine::UiImage> _selectImage;
};

}  // namespace fivezones
