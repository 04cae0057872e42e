#pragma once

#include <span>
#include <string_view>
#include <utility>

#include "platform/base/enum_names.h"
#include "platform/base/math_types.h"
#include "platform/core/component.h"

namespace engine {

class World;

// What a camera fills its view with before drawing: the skybox, its background colour, only a fresh
// depth buffer (drawing over the cameras before it), or nothing at all.
enum class CameraClearFlags { skybox, solid_color, depth, nothing };

// A view into the world from its object's transform (looking along its forward axis). Headless it is
// state: what a front end renders with, and what game code reads and sets.
//
// Content ("Camera"): "field_of_view" (vertical, degrees), "near_clip_plane", "far_clip_plane"
// (metres), "background_color", "clear_flags" ("skybox", "solid_color", "depth", "nothing"),
// "depth" (cameras draw in rising depth), "is_main".
class Camera : public Component {
 public:
  // The tag that marks the main camera.
  static constexpr std::string_view main_camera_tag = "MainCamera";

  // The world's main camera: the first enabled camera on an active object, in object order, that is
  // tagged "MainCamera" or flagged is_main; null when there is none.
  static Camera* main(const World& world);

  void describe(Fields& f) override;
  void on_create() override;

  float field_of_view() const { return field_of_view_; }
  // Degrees, clamped to 1..179.
  void set_field_of_view(float degrees);
  float near_clip_plane() const { return near_clip_plane_; }
  void set_near_clip_plane(float metres) { near_clip_plane_ = metres; }
  float far_clip_plane() const { return far_clip_plane_; }
  void set_far_clip_plane(float metres) { far_clip_plane_ = metres; }
  const Color& background_color() const { return background_color_; }
  void set_background_color(const Color& color) { background_color_ = color; }
  CameraClearFlags clear_flags() const { return clear_flags_; }
  void set_clear_flags(CameraClearFlags flags) { clear_flags_ = flags; }
  float depth() const { return depth_; }
  void set_depth(float depth) { depth_ = depth; }
  bool is_main() const { return is_main_; }
  void set_main(bool main) { is_main_ = main; }

 private:
  float field_of_view_ = 60.0f;
  float near_clip_plane_ = 0.3f;
  float far_clip_plane_ = 1000.0f;
  Color background_color_{0.19f, 0.3f, 0.47f, 0.0f};
  CameraClearFlags clear_flags_ = CameraClearFlags::skybox;
  float depth_ = 0.0f;
  bool is_main_ = false;
};

}  // namespace engine

template <>
struct engine::EnumNames<engine::CameraClearFlags> {
  static std::span<const std::pair<std::string_view, engine::CameraClearFlags>> entries() {
    static constexpr std::pair<std::string_view, engine::CameraClearFlags> names[] = {
        {"skybox", engine::CameraClearFlags::skybox},
        {"solid_color", engine::CameraClearFlags::solid_color},
        {"depth", engine::CameraClearFlags::depth},
        {"nothing", engine::CameraClearFlags::nothing}};
    return names;
  }
};
