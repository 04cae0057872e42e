#pragma once

#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_canvas.h"

namespace fivezones {

// The root of a zone's view on the map ("MenuMap/ZonesNewUI/MapZone" + the zone): its world-space
// canvas and the group of its mission buttons.
class MapZoneUI : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;

  // The canvas is drawn through `camera`; a locked zone hides its mission buttons.
  void Init(engine::Camera* camera, bool locked);

  engine::Ref<engine::UiCanvas> _canvas;
  engine::Ref<engine::SceneObject> _buttons;
};

}  // namespace fivezones
