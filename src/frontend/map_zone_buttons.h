#pragma once

#include <vector>

#include "frontend/location_button.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"

namespace fivezones {

// Holds a zone view's mission buttons in mission order; it has no behaviour of its own.
class MapZoneButtons : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;

  std::vector<engine::Ref<LocationButton>> _locationButtons;
};

}  // namespace fivezones
