/*
 * Clamps fog density and ambient intensity at zero as they are set: -0.5 becomes 0.
 */
#include "platform/render/render_settings.h"

#include <algorithm>

namespace engine {

void RenderSettings::set_fog_density(float density) {
  fog_density_ = std::max(density, 0.0f);
}

void RenderSettings::set_ambient_intensity(float intensity) {
  ambient_intensity_ = std::max(intensity, 0.0f);
}

}  // namespace engine
