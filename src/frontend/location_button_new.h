#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_message_handler.h"

namespace fivezones {

class MapScreenController;

// A plainer mission button that shows neither lock nor stars and only forwards presses to the map,
// which opens the first mission panel for it.
class LocationButtonNew : public engine::Component, public engine::UiMessageHandler {
 public:
  void describe(engine::Fields& fields) override;
  void on_start() override;
  // Content binds "OnPress" (the button's click).
  bool on_ui_message(std::string_view method, std::string_view argument) override;

  void Init() { SetLocationLocked(false); }
  // Hides the lock and the stars, whatever `locked` says.
  void SetLocationLocked(bool locked);
  // In an open zone: the selection marker moves onto the button and the map selects the mission.
  void OnPress();

  engine::Ref<MapScreenController> _mapScreenController;
  int _locationIndex = 0;
  int _zoneIndex = 0;
  // Scene content only; nothing reads them.
  engine::Ref<engine::UiImage> _squareImage;
  std::string _starFull;
  std::string _starEmpty;
  std::vector<engine::Ref<engine::UiImage>> _missionStars;

  // Both may be absent.
  engine::Ref<engine::SceneObject> _lockImage;
  engine::Ref<engine::SceneObject> _stars;
};

}  // namespace fivezones
