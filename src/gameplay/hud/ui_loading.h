#pragma once

#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/ui/ui_image.h"

namespace fivezones {

// A white overlay that starts opaque, fades to nothing in about 1 s of scaled time and then removes
// its own object.
class UILoading : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  void on_start() override;
  void on_update() override;

  engine::Ref<engine::UiImage> _image;
};

}  // namespace fivezones
