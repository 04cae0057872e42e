#pragma once

#include "platform/base/ref.h"
#include "platform/core/component.h"

namespace engine {
class UiButton;
}

namespace fivezones {

// Selects a button for game-controller navigation each time its panel is shown, so a controller
// player always has a starting point.
class SelectButtonOnEnable : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  void on_enable() override;

  engine::Ref<engine::UiButton> _button;
};

}  // namespace fivezones
