/*
 * Holds a light's settings and keeps them in range through its setters, which on_create also uses
 * for loaded values.
 */
#include "platform/render/light.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/core/fields.h"

namespace engine {

void Light::describe(Fields& f) {
  f.field("light_type", light_type_);
  f.field("color", color_);
  f.field("intensity", intensity_);
  f.field("range", range_);
  f.field("spot_angle", spot_angle_);
}

void Light::on_create() {
  // This must run before the setters, which overwrite the values it reports.
  if (intensity_ < 0.0f || range_ < 0.0f) {
    log::warn("Light on '{}': intensity {} and range {} must not be negative; 0 used", object().path(),
              intensity_, range_);
  }
  set_intensity(intensity_);
  set_range(range_);
  // An angle out of range is clamped without a warning: 0 becomes 1.
  set_spot_angle(spot_angle_);
}

void Light::set_intensity(float intensity) {
  intensity_ = std::max(intensity, 0.0f);
}

void Light::set_range(float metres) {
  range_ = std::max(metres, 0.0f);
}

void Light::set_spot_angle(float degrees) {
  spot_angle_ = std::clamp(degrees, 1.0f, 179.0f);
}

}  // namespace engine
