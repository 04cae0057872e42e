#pragma once

#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/ui/ui_image.h"

namespace fivezones {

// The red full-screen overlay that flashes on every damage to the player and fades out over 1 s of
// scaled time (it holds while the game is paused).
class BloodScreen : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  void on_enable() override;
  void on_disable() override;
  void on_start() override;
  void on_update() override;

  // Makes the overlay fully opaque; the flag is ignored (drains flash as hits do).
  void SetBlood(bool withSound);

  engine::Ref<engine::UiImage> _bloodImage;
};

}  // namespace fivezones
