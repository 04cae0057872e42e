#pragma once

#include "gameplay/flow/lighting_style.h"
#include "platform/core/component.h"

namespace fivezones {

// A marker that a level's scene content carries to name its lighting preset; ApplyLevelSettings
// reads it. It does nothing by itself.
class LevelSettings : public engine::Component {
 public:
  // "LightingStyle": a preset by number, or by name ("FogFar"). Any whole number is kept, so a
  // preset this build does not know reaches ApplyLevelSettings, which leaves the scene as it is.
  void describe(engine::Fields& fields) override;

  fivezones::LightingStyle LightingStyle = fivezones::LightingStyle::Default;
};

}  // namespace fivezones
