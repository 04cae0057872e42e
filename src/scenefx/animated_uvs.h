#pragma once

#include <string>

#include "platform/base/math_types.h"
#include "platform/core/component.h"
#include "scenefx/shared_material.h"

namespace fivezones {

// Scrolls one texture of a shared material, in the late step on scaled time, whether or not anything
// shows it: every object with that material scrolls together.
class AnimatedUVs : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  void on_start() override;
  void on_late_update() override;

  // Offset change per second, in texture widths and heights.
  engine::Vec2 uvAnimationRate{1.0f, 0.0f};
  std::string textureName = "_MainTex";
  // The material's name in the material library.
  std::string _material;

 private:
  SharedMaterial material_;
  engine::Vec2 uvOffset{0.0f, 0.0f};
};

}  // namespace fivezones
