/*
 * Copies one scene's lighting values into the main camera, the render settings and a named light,
 * in a single pass at start. describe binds the values to content, on_start applies them and
 * leaves the light to ApplyDirectionalLight. Each target is looked up separately, so a missing one
 * costs just its own values.
 */
#include "gameplay/flow/ambient_light_settings.h"

#include "platform/base/log.h"
#include "platform/core/fields.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/render/light.h"

namespace fivezones {

void AmbientLightSettings::describe(engine::Fields& fields) {
  fields.field("ambientIntensity", ambientIntensity);
  fields.field("backgroundColor", backgroundColor);
  fields.field("lightDirectionalColor", lightDirectionalColor);
  fields.field("lightDirectionalIntensity", lightDirectionalIntensity);
  fields.field("ambientLight", ambientLight);
  fields.field("useFog", useFog);
  fields.field("fogColor", fogColor);
  fields.field("fogStart", fogStart);
  fields.field("fogEnd", fogEnd);
  fields.field("_backgroundType", _backgroundType);
  fields.field("_skyboxMaterial", _skyboxMaterial);
  fields.field("_fogMode", _fogMode);
  fields.field("_fogDensity", _fogDensity);
}

void AmbientLightSettings::on_start() {
  engine::Camera* camera = engine::Camera::main(world());
  if (camera) {
    camera->set_background_color(backgroundColor);
  } else {
    engine::log::warn("AmbientLightSettings on '{}': no main camera; background and clear mode not set",
                      object().path());
  }
  auto* render = world().system<engine::RenderSettings>();
  if (render) {
    render->set_ambient_intensity(ambientIntensity);
    render->set_ambient_light(ambientLight);
  }
  ApplyDirectionalLight();
  if (render) {
    render->set_fog(useFog);
    // Mode, colour, distances and density are written even when useFog is false, so none of them
    // stays as another preset left it.
    render->set_fog_mode(_fogMode);
    render->set_fog_color(fogColor);
    render->set_fog_start(fogStart);
    render->set_fog_end(fogEnd);
    render->set_fog_density(_fogDensity);
    engine::log::debug("fog mode = {}", engine::enum_name(render->fog_mode()));
  }
  if (camera) camera->set_clear_flags(_backgroundType);
  // All three conditions are needed: in solid_color mode a filled-in material name is ignored.
  if (render && _backgroundType == engine::CameraClearFlags::skybox && !_skyboxMaterial.empty()) {
    render->set_skybox(_skyboxMaterial);
  }
}

void AmbientLightSettings::ApplyDirectionalLight() {
  engine::SceneObject* holder = world().find_object("Directional Light");
  // One null stands for two failures, no such object and an object without a Light; holder tells
  // the warning which it was.
  engine::Light* light = holder ? holder->get_component<engine::Light>() : nullptr;
  if (!light) {
    engine::log::warn(
        "AmbientLightSettings on '{}': {}; its colour and intensity not set", object().path(),
        holder ? "\"Directional Light\" carries no light" : "no object named \"Directional Light\"");
    return;
  }
  light->set_color(lightDirectionalColor);
  light->set_intensity(lightDirectionalIntensity);
}

}  // namespace fivezones
