#pragma once

#include <glm/mat4x4.hpp>
#include <vector>

#include "platform/base/math_types.h"
#include "platform/render/render_settings.h"
#include "platform/window/ui_draw_list.h"

namespace engine {

class World;

// What one frame shows, read from the world's render state without drawing anything: the main
// camera's view, the clear colour, fog, ambient and sun, a flat-shaded box per shown renderer, and
// the UI over them (UiDrawList). The frame renderer draws it.
//
// A renderer's box is its object's collider bounds (world space), or without a collider a unit box
// turned and scaled with its transform; its colour is its first material's. Sprites and particles
// are not drawn.
struct FrameContents {
  struct Box {
    glm::mat4 model{1.0f};
    Color color;
  };

  static FrameContents gather(const World& world);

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
  // Towards the first directional light; zero without one.
  Vec3 to_sun{0.0f};
  Color sun_color{0.0f, 0.0f, 0.0f, 1.0f};

  std::vector<Box> boxes;
  UiDrawList ui;

  glm::mat4 projection(float aspect) const;
};

}  // namespace engine
