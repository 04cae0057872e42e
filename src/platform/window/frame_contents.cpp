#include "platform/window/frame_contents.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/character_body.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/raycast_hit.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/window/renderer_shapes.h"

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

Vec3 lit_color(const Light& light) {
  return Vec3{light.color().r, light.color().g, light.color().b} * light.intensity();
}

void gather_lights(const World& world, FrameContents& frame) {
  for (const Light* light : world.find_all<Light>()) {
    if (light->intensity() <= 0.0f) continue;
    const Transform& t = light->transform();
    if (light->light_type() == LightType::directional) {
      if (frame.directional_lights.size() < FrameContents::max_directional_lights)
        frame.directional_lights.push_back({-t.forward(), lit_color(*light)});
      continue;
    }
    if (light->range() <= 0.0f) continue;
    FrameContents::LocalLight local{t.position(), lit_color(*light), light->range(), t.forward(), -1.0f};
    if (light->light_type() == LightType::spot)
      local.cos_half_angle = std::cos(glm::radians(light->spot_angle() * 0.5f));
    frame.local_lights.push_back(local);
  }
  auto& local = frame.local_lights;
  if (local.size() > FrameContents::max_local_lights) {
    const auto nearer = [&](const FrameContents::LocalLight& a, const FrameContents::LocalLight& b) {
      return glm::distance(a.position, frame.camera_position) <
             glm::distance(b.position, frame.camera_position);
    };
    std::stable_sort(local.begin(), local.end(), nearer);
    local.resize(FrameContents::max_local_lights);
  }
}

Color first_material_color(const Renderer& renderer) {
  return renderer.materials().empty() ? Color{} : renderer.materials().front().color();
}

bool belongs_to(const SceneObject& part, const SceneObject& whole) {
  for (const SceneObject* at = &part; at != nullptr; at = at->parent()) {
    if (at == &whole) return true;
  }
  return false;
}

// A soft round shadow under a character, on the first surface below its feet: a dark disc as wide as
// the character, fading as the character rises above it and gone beyond `shadow_reach`.
void add_shadow(PhysicsWorld* physics, const Component& character, float radius, FrameContents& frame) {
  if (!character.is_active_and_enabled()) return;
  const Vec3 feet = character.transform().position();
  float ground = feet.y;
  if (physics) {
    // From a little above the feet, so that ground the character stands a hair below still shows it;
    // the character's own colliders are passed through.
    const Vec3 from = feet + Vec3{0.0f, FrameContents::shadow_lift, 0.0f};
    const std::vector<RaycastHit> hits =
        physics->raycast_all(from, Vec3{0.0f, -1.0f, 0.0f}, FrameContents::shadow_reach, default_query_mask);
    const auto below = std::find_if(hits.begin(), hits.end(), [&](const RaycastHit& hit) {
      return hit.object == nullptr || !belongs_to(*hit.object, character.object());
    });
    if (below == hits.end()) return;
    ground = below->point.y;
  }
  const float height = std::max(feet.y - ground, 0.0f);
  const Vec3& scale = character.transform().lossy_scale();
  const float width = 2.0f * radius * FrameContents::shadow_spread * std::max(scale.x, scale.z);
  const Color color{0.0f, 0.0f, 0.0f,
                    FrameContents::shadow_alpha * (1.0f - height / FrameContents::shadow_reach)};
  if (width <= 0.0f || color.a <= 0.0f) return;
  const glm::mat4 model = glm::scale(glm::translate(glm::mat4(1.0f), Vec3{feet.x, ground + 0.02f, feet.z}),
                                     Vec3{width, 0.01f, width});
  frame.shapes.push_back({Primitive::cylinder, model, color});
}

// Characters are what a shadow helps most to place: character bodies (the player) and nav agents
// (enemies and animals).
void gather_shadows(const World& world, FrameContents& frame) {
  PhysicsWorld* physics = world.system<PhysicsWorld>();
  for (const CharacterBody* body : world.find_all<CharacterBody>())
    add_shadow(physics, *body, body->radius(), frame);
  for (const NavAgent* agent : world.find_all<NavAgent>())
    add_shadow(physics, *agent, agent->radius(), frame);
}

// A transparent shape waiting for its place among the others.
struct Transparent {
  int sorting_order = 0;
  float distance = 0.0f;
  FrameContents::Shape shape;
};

void gather_shapes(const World& world, FrameContents& frame) {
  std::vector<Transparent> transparent;
  std::vector<FrameContents::Shape> own;
  for (const Renderer* renderer : world.find_all<Renderer>()) {
    const Color color = first_material_color(*renderer);
    if (color.a <= 0.0f) continue;
    own.clear();
    RendererShapes::append(*renderer, color, own);
    if (color.a >= 1.0f) {
      frame.shapes.insert(frame.shapes.end(), own.begin(), own.end());
      continue;
    }
    for (const FrameContents::Shape& shape : own) {
      const Vec3 centre(shape.model[3]);
      transparent.push_back({renderer->sorting_order(), glm::distance(centre, frame.camera_position), shape});
    }
  }
  std::stable_sort(transparent.begin(), transparent.end(), [](const Transparent& a, const Transparent& b) {
    if (a.sorting_order != b.sorting_order) return a.sorting_order < b.sorting_order;
    return a.distance > b.distance;
  });
  // The shadows lie between the opaque shapes and the transparent ones.
  gather_shadows(world, frame);
  for (const Transparent& t : transparent)
    frame.shapes.push_back(t.shape);
}

// Squares turned to face the camera. Each particle flies out from the emitter (which it follows)
// along a way of its own, spread over the upper half of a sphere by the golden angle so that they
// neither bunch nor flicker, at the system's start speed, falls by its gravity, and fades as it ages.
void gather_particles(const World& world, FrameContents& frame) {
  // The camera's own axes turned half round, so that a square's face (its +Z) points back at the camera.
  const glm::mat4 facing =
      glm::rotate(glm::inverse(glm::mat4(glm::mat3(frame.view))), glm::pi<float>(), Vec3{0.0f, 1.0f, 0.0f});
  for (const ParticleSystem* system : world.find_all<ParticleSystem>()) {
    if (system->particle_count() <= 0) continue;
    const Renderer* renderer = system->object().get_component<Renderer>();
    const Color color = renderer ? first_material_color(*renderer) : Color{};
    if (color.a <= 0.0f) continue;
    const Vec3 centre = system->transform().position();
    const float fall = FrameContents::earth_gravity * system->gravity_modifier();
    int drawn = 0;
    // The newest first: when the cap is met, the particles left out are the oldest.
    const std::vector<ParticleSystem::Batch> batches = system->batches();
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
      const float left = batch->lifetime > 0.0f ? 1.0f - batch->age / batch->lifetime : 0.0f;
      for (int i = 0; i < batch->count && drawn < FrameContents::max_particles_drawn; ++i, ++drawn) {
        const float turn = static_cast<float>(drawn) * 2.39996f;
        const float up = (static_cast<float>(drawn % 7) + 0.5f) / 7.0f;
        const float out = std::sqrt(1.0f - up * up);
        const Vec3 way{out * std::cos(turn), up, out * std::sin(turn)};
        const float reach = FrameContents::particle_spread + system->start_speed() * batch->age;
        const Vec3 at = centre + way * reach - Vec3{0.0f, 0.5f * fall * batch->age * batch->age, 0.0f};
        const glm::mat4 model =
            glm::scale(glm::translate(glm::mat4(1.0f), at) * facing, Vec3(FrameContents::particle_size));
        frame.shapes.push_back(
            {Primitive::quad, model, {color.r, color.g, color.b, color.a * std::clamp(left, 0.0f, 1.0f)}});
      }
    }
  }
}

}  // namespace

FrameContents FrameContents::gather(const World& world, const SceneObject* hovered) {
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
  gather_shapes(world, frame);
  gather_particles(world, frame);
  frame.ui = UiDrawList::gather(world, hovered);
  return frame;
}

glm::mat4 FrameContents::projection(float aspect) const {
  return glm::perspectiveLH_NO(glm::radians(field_of_view), aspect, near_clip, far_clip);
}

}  // namespace engine
