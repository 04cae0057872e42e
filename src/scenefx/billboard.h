#pragma once

#include "platform/core/component.h"

namespace fivezones {

// Keeps its object facing the main camera (world up as up) every frame: a flat flame or sprite that
// reads the same from any side. With no main camera the object keeps its last orientation.
class Billboard : public engine::Component {
 public:
  void on_update() override;
};

}  // namespace fivezones
