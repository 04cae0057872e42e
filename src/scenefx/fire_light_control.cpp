#include "scenefx/fire_light_control.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/noise.h"
#include "platform/base/random.h"
#include "platform/core/fields.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "scenefx/dressing_random.h"

namespace fivezones {

namespace {
// Seeds spread the lights far apart along one axis of the noise.
constexpr float kMaxNoiseSeed = 65000.0f;
}  // namespace

void FireLightControl::describe(engine::Fields& fields) {
  fields.field("minIntensity", minIntensity);
  fields.field("maxIntensity", maxIntensity);
}

void FireLightControl::on_start() {
  fireLight = get_component<engine::Light>();
  if (!fireLight) engine::log::warn("FireLightControl on '{}' has no Light to flicker", object().path());
  // A generator of the light's own, seeded by where it stands in the scene (copies of one template
  // side by side flicker out of step): every run flickers the same, and lighting a fire leaves the
  // world's chances (spawns, aim) as they were.
  engine::Random chance = DressingRandom(object());
  noiseSeed = chance.range(0.0f, kMaxNoiseSeed);
}

void FireLightControl::on_update() {
  engine::Light* light = fireLight.get();
  if (!light) return;
  const float n =
      std::clamp(engine::perlin_noise(noiseSeed, static_cast<float>(world().time().time())), 0.0f, 1.0f);
  light->set_intensity(minIntensity + (maxIntensity - minIntensity) * n);
}

}  // namespace fivezones
