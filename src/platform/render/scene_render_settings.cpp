/*
 * Holds one set of environment values and pushes them into the world's RenderSettings on every
 * enable. Disabling restores nothing.
 */
#include "platform/render/scene_render_settings.h"

#include <cassert>

#include "platform/core/fields.h"
#include "platform/core/world.h"

namespace engine {

void SceneRenderSettings::describe(Fields& f) {
  f.field("fog", fog_);
  f.field("fog_mode", fog_mode_);
  f.field("fog_color", fog_color_);
  f.field("fog_start", fog_start_);
  f.field("fog_end", fog_end_);
  f.field("fog_density", fog_density_);
  f.field("ambient_light", ambient_light_);
  f.field("ambient_intensity", ambient_intensity_);
  f.field("ambient_mode", ambient_mode_);
  f.field("skybox", skybox_);
}

void SceneRenderSettings::on_enable() {
  apply();
}

// Copies all ten values, so nothing from an earlier scene stays behind; a new setting needs a line
// here and in describe(). Going through the setters means a negative density or ambient intensity
// reaches the world as 0, while this component keeps the value it was given.
void SceneRenderSettings::apply() const {
  RenderSettings* settings = world().system<RenderSettings>();
  assert(settings && "the world has no RenderSettings system");
  settings->set_fog(fog_);
  settings->set_fog_mode(fog_mode_);
  settings->set_fog_color(fog_color_);
  settings->set_fog_start(fog_start_);
  settings->set_fog_end(fog_end_);
  settings->set_fog_density(fog_density_);
  settings->set_ambient_light(ambient_light_);
  settings->set_ambient_intensity(ambient_intensity_);
  settings->set_ambient_mode(ambient_mode_);
  settings->set_skybox(skybox_);
}

}  // namespace engine
