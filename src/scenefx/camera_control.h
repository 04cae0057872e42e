#pragma once

#include "platform/core/component.h"

namespace fivezones {

// Glides a camera (or anything) along its own axes at a constant speed on scaled time: a slow
// fly-by behind a menu.
class CameraControl : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  void on_update() override;

  // Units per second, set within -10..10.
  // NOLINTNEXTLINE(readability-identifier-naming): the content field name
  float cameraMoveSpeed_x = 0.0f;
  // NOLINTNEXTLINE(readability-identifier-naming): the content field name
  float cameraMoveSpeed_y = 0.0f;
  // NOLINTNEXTLINE(readability-identifier-naming): the content field name
  float cameraMoveSpeed_z = 0.0f;
};

}  // namespace fivezones
