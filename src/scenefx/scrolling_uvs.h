#pragma once

#include <string>

#include "platform/base/math_types.h"
#include "platform/core/component.h"

namespace fivezones {

// Scrolls the textures of one material of the renderer on its object (running water, a conveyor),
// in the late step on scaled time. The offset keeps growing while the renderer is hidden and shows
// at once when it is shown again.
class ScrollingUVs : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  void on_start() override;
  void on_late_update() override;

  // Which material of the renderer to scroll.
  int materialIndex = 0;
  // Offset change per second, in texture widths and heights.
  engine::Vec2 uvAnimationRate{1.0f, 0.0f};
  std::string textureName = "_MainTex";
  // Also scroll the normal map.
  bool ScrollBump = true;
  std::string bumpName = "_BumpMap";

 private:
  engine::Vec2 uvOffset{0.0f, 0.0f};
  bool reported_ = false;
};

}  // namespace fivezones
