#pragma once

#include <string>

#include "platform/base/math_types.h"
#include "platform/core/component.h"
#include "platform/render/camera.h"
#include "platform/render/render_settings.h"

namespace fivezones {

// A scene's free lighting preset, every value set in content: when it starts it sets the main
// camera's background and clear mode, the ambient light, the colour and intensity of the light on
// the object named "Directional Light", and the fog. Without a main camera or without that light
// the step is skipped (logged) and the rest is applied.
class AmbientLightSettings : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  void on_start() override;

  float ambientIntensity = 0.0f;
  engine::Color backgroundColor{0.0f, 0.0f, 0.0f, 0.0f};
  engine::Color lightDirectionalColor{0.0f, 0.0f, 0.0f, 0.0f};
  float lightDirectionalIntensity = 0.0f;
  engine::Color ambientLight{0.0f, 0.0f, 0.0f, 0.0f};
  bool useFog = false;
  engine::Color fogColor{0.0f, 0.0f, 0.0f, 0.0f};
  // Metres, linear fog.
  float fogStart = 100.0f;
  float fogEnd = 300.0f;
  engine::CameraClearFlags _backgroundType = engine::CameraClearFlags::solid_color;
  // A material name; used in the skybox mode only, and an empty one keeps the current skybox.
  std::string _skyboxMaterial;
  engine::FogMode _fogMode = engine::FogMode::linear;
  float _fogDensity = 1.0f;

 private:
  void ApplyDirectionalLight();
};

}  // namespace fivezones
