#pragma once

#include <cstddef>
#include <glm/mat4x4.hpp>
#include <vector>

#include "platform/base/math_types.h"
#include "platform/render/render_settings.h"
#include "platform/window/primitive_mesh.h"
#include "platform/window/ui_draw_list.h"

namespace engine {

class World;

// What one frame shows, read from the world's render state without drawing anything: the main
// camera's view, the clear colour, fog, ambient and the lights, the shapes of the shown renderers and
// particles, and the UI over them (UiDrawList). The frame renderer draws it.
//
// A renderer's shape is its primitive placed by its object's transform, or its collider's solid (a
// box, sphere or capsule) where it takes its collider, or without a collider a unit box turned and
// scaled with its transform; its colour is its first material's, alpha included. The shapes are
// listed in drawing order: the opaque ones first, in object order, then those with some
// transparency from the farthest to the nearest (a higher sorting order later still); one at alpha 0
// is left out. Each character (a character body or a nav agent) casts a soft round shadow on the
// ground below it, drawn after the opaque shapes. Each living particle is a small square facing the
// camera, flying out from its emitter at the system's start speed and falling by its gravity,
// in the colour of the renderer on the emitter's object (white without one), fading as it ages.
struct FrameContents {
  struct Shape {
    Primitive primitive = Primitive::box;
    glm::mat4 model{1.0f};
    Color color;
  };
  // A light from a direction: towards it, and its colour times its intensity.
  struct DirectionalLight {
    Vec3 to_light{0.0f, 1.0f, 0.0f};
    Vec3 color{0.0f};
  };
  // A point light, or a spot light when `cos_half_angle` is above -1: its cone of that half angle
  // round `direction`. Its colour (times its intensity) falls to nothing at `range`.
  struct LocalLight {
    Vec3 position{0.0f};
    Vec3 color{0.0f};
    float range = 10.0f;
    Vec3 direction{0.0f, 0.0f, 1.0f};
    float cos_half_angle = -1.0f;
  };

  // The most lights of each kind one frame is lit by; beyond them the directional lights come first
  // in object order and the local lights nearest the camera.
  static constexpr std::size_t max_directional_lights = 4;
  static constexpr std::size_t max_local_lights = 8;
  // Particles drawn for one emitter, and the side of each one's square, metres.
  static constexpr int max_particles_drawn = 48;
  static constexpr float particle_size = 0.12f;
  // Where a particle starts, metres out from its emitter, and the pull a gravity modifier of 1 gives.
  static constexpr float particle_spread = 0.1f;
  static constexpr float earth_gravity = 9.81f;
  // A character's shadow: this much wider than the character, this dark at its feet, gone once it
  // stands this many metres above the ground below; the ground is looked for from this far above the
  // feet.
  static constexpr float shadow_spread = 1.4f;
  static constexpr float shadow_alpha = 0.35f;
  static constexpr float shadow_reach = 6.0f;
  static constexpr float shadow_lift = 0.3f;

  // `hovered`: the widget under the mouse pointer, if any (see UiDrawList::gather).
  static FrameContents gather(const World& world, const SceneObject* hovered = nullptr);

  bool has_camera = false;
  // The colour the frame starts from: the camera's background when it clears to a solid colour; for
  // a sky (which is not drawn) the fog colour under fog, else the background. Black with no camera.
  Color clear_color{0.0f, 0.0f, 0.0f, 1.0f};
  glm::mat4 view{1.0f};
  float field_of_view = 60.0f;
  float near_clip = 0.3f;
  float far_clip = 1000.0f;
  Vec3 camera_position{0.0f};

  bool fog = false;
  FogMode fog_mode = FogMode::linear;
  Color fog_color;
  float fog_start = 0.0f;
  float fog_end = 300.0f;
  float fog_density = 0.0f;
  Color ambient{0.2f, 0.2f, 0.2f, 1.0f};
  std::vector<DirectionalLight> directional_lights;
  std::vector<LocalLight> local_lights;

  std::vector<Shape> shapes;
  UiDrawList ui;

  glm::mat4 projection(float aspect) const;
};

}  // namespace engine
