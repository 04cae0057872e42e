#pragma once

#include "platform/core/component.h"

namespace fivezones {

// Fixes the draw order of the renderer on its object once, when it starts (a flame drawn over the
// logs behind it). With no renderer on the object it says so and does nothing.
class SetSortingOrder : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  void on_start() override;

  int _setSortingOrderLayer = 0;
};

}  // namespace fivezones
