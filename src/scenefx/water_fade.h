#pragma once

#include <string>

#include "platform/core/component.h"
#include "scenefx/shared_material.h"

namespace fivezones {

// Makes a shared material pulse between transparent and opaque: white with alpha rising from 0 to
// just past 1 at `_speed` per second of scaled time, then falling to just below 0, and again; a full
// cycle takes about 2 / `_speed` seconds. Every object showing the material pulses together.
class WaterFade : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  void on_start() override;
  void on_update() override;

  // The material's name in the material library.
  std::string _material;
  // Alpha change per second.
  float _speed = 1.0f;

 private:
  using Step = void (WaterFade::*)();

  void beginFadeIn();
  void beginFadeOut();
  void fadeInStep();
  void fadeOutStep();
  float alpha() const;
  void setAlpha(float a);

  SharedMaterial material_;
  Step updateStep = nullptr;
};

}  // namespace fivezones
