#pragma once

#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/render/light.h"

namespace fivezones {

// Flickers the light on its object like a fire: each frame its intensity follows smooth noise over
// scaled time between `minIntensity` and `maxIntensity`. Each light draws its own seed, so two fires
// side by side flicker out of step. With no light on the object it says so and does nothing.
class FireLightControl : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  void on_start() override;
  void on_update() override;

  float minIntensity = 1.5f;
  float maxIntensity = 2.5f;

 private:
  engine::Ref<engine::Light> fireLight;
  float noiseSeed = 0.0f;
};

}  // namespace fivezones
