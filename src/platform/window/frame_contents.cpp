#include "platform/window/frame_contents.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"

namespace engine {

namespace {

void gather_camera(const World& world, FrameContents& frame) {
  const Camera* camera = Camera::main(world);
  if (!camera) return;
  frame.has_camera = true;
  const Transform& t = camera->transform();
  frame.camera_position = t.position();
  // The engine is left-handed: forward is +Z.
  frame.view = glm::lookAtLH(t.position(), t.position() + t.forward(), t.up());
  frame.field_of_view = camera->field_of_view();
  frame.near_clip = camera->near_clip_plane();
  frame.far_clip = camera->far_clip_plane();
  const bool sky = camera->clear_flags() == CameraClearFlags::skybox;
  frame.clear_color = sky && frame.fog ? frame.fog_color : camera->background_color();
  frame.clear_color.a = 1.0f;
}

void gather_lights(const World& world, FrameContents& frame) {
  for (const Light* light : world.find_all<Light>()) {
    if (light->light_type() != LightType::directional) continue;
    frame.to_sun = -light->transform().forward();
    const float i = light->intensity();
    frame.sun_color = {light->color().r * i, light->color().g * i, light->color().b * i, 1.0f};
    return;
  }
}

glm::mat4 box_of(const Renderer& renderer) {
  if (const auto* collider = renderer.object().get_component<Collider>()) {
    const Bounds b = collider->world_bounds();
    return glm::scale(glm::translate(glm::mat4(1.0f), (b.min + b.max) * 0.5f), b.max - b.min);
  }
  const Transform& t = renderer.transform();
  return glm::scale(glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation()),
                    t.lossy_scale());
}

}  // namespace

FrameContents FrameContents::gather(const World& world) {
  FrameContents frame;
  if (const auto* settings = world.system<RenderSettings>()) {
    frame.fog = settings->fog();
    frame.fog_mode = settings->fog_mode();
    frame.fog_color = settings->fog_color();
    frame.fog_start = settings->fog_start();
    frame.fog_end = settings->fog_end();
    frame.fog_density = settings->fog_density();
    const float i = settings->ambient_intensity();
    const Color& a = settings->ambient_light();
    frame.ambient = {a.r * i, a.g * i, a.b * i, 1.0f};
  }
  gather_camera(world, frame);
  gather_lights(world, frame);
  for (const Renderer* renderer : world.find_all<Renderer>()) {
    const Material* material = renderer->materials().empty() ? nullptr : &renderer->materials().front();
    frame.boxes.push_back({box_of(*renderer), material ? material->color() : Color{}});
  }
  frame.ui = UiDrawList::gather(world);
  return frame;
}

glm::mat4 FrameContents::projection(float aspect) const {
  return glm::perspectiveLH_NO(glm::radians(field_of_view), aspect, near_clip, far_clip);
}

}  // namespace engine
