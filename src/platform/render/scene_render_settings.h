#pragma once

#include <string>

#include "platform/base/math_types.h"
#include "platform/core/component.h"
#include "platform/render/render_settings.h"

namespace engine {

// A scene's render environment as content writes it: each time it is enabled on an active object
// (so when its scene loads) it sets every value of the world's RenderSettings, the absent ones to
// their defaults. The last one enabled wins.
//
// Content ("SceneRenderSettings"): "fog" (bool), "fog_mode" ("linear", "exponential",
// "exponential_squared"), "fog_color", "fog_start", "fog_end" (metres), "fog_density",
// "ambient_light" (colour), "ambient_intensity", "ambient_mode" ("skybox", "gradient", "flat"),
// "skybox" (a material name).
class SceneRenderSettings : public Component {
 public:
  void describe(Fields& f) override;
  void on_enable() override;

  // Copies these values into the world's RenderSettings.
  void apply() const;

 private:
  inline static const RenderSettings defaults{};

  bool fog_ = defaults.fog();
  FogMode fog_mode_ = defaults.fog_mode();
  Color fog_color_ = defaults.fog_color();
  float fog_start_ = defaults.fog_start();
  float fog_end_ = defaults.fog_end();
  float fog_density_ = defaults.fog_density();
  Color ambient_light_ = defaults.ambient_light();
  float ambient_intensity_ = defaults.ambient_intensity();
  AmbientMode ambient_mode_ = defaults.ambient_mode();
  std::string skybox_ = defaults.skybox();
};

}  // namespace engine
