#pragma once

#include "gameplay/flow/lighting_style.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/render/camera.h"

namespace fivezones {

// Applies the lighting preset that the loaded scenes name with a LevelSettings marker: the camera's
// far plane and the fog. The levels-mode controller calls Init shortly after a level starts; the
// component does nothing by itself.
class ApplyLevelSettings : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;

  // Takes the main camera when `_camera` is empty, then applies the first active marker's preset,
  // or Default without one.
  void Init();
  // Default: far plane 1000, fog off (mode and distances kept). FogFar and FogMedium: far plane
  // 200, linear fog from 75 to 170 or from 45 to 100. Fog colour and density are never touched. A
  // number past the presets changes nothing. Without a camera only the fog is set.
  void SetLighting(LightingStyle style);

  // May be left empty: the scene's main camera on first use.
  engine::Ref<engine::Camera> _camera;
};

}  // namespace fivezones
