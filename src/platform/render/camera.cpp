/*
 * Holds a camera's view settings as plain state, checks them on creation and finds the world's
 * main camera.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"

namespace engine {

Camera* Camera::main(const World& world) {
  // Nothing is cached, so a changed tag or flag counts from the next call, at the cost of a scan
  // each time.
  for (Camera* camera : world.find_all<Camera>()) {
    if (camera->is_main_ || camera->object().compare_tag(main_camera_tag)) return camera;
  }
  return nullptr;
}

void Camera::describe(Fields& f) {
  f.field("field_of_view", field_of_view_);
  f.field("near_clip_plane", near_clip_plane_);
  f.field("far_clip_plane", far_clip_plane_);
  f.field("background_color", background_color_);
  f.field("clear_flags", clear_flags_);
  f.field("depth", depth_);
  f.field("is_main", is_main_);
}

void Camera::on_create() {
  if (field_of_view_ < 1.0f || field_of_view_ > 179.0f) {
    log::warn("Camera on '{}': field_of_view {} is outside 1..179 degrees; clamped", object().path(),
              field_of_view_);
    // The setter does the clamping, so 200 becomes 179; the warning comes first to show the
    // original value.
    set_field_of_view(field_of_view_);
  }
  // Bad clip planes are only reported; both values stay as given.
  if (near_clip_plane_ <= 0.0f || far_clip_plane_ <= near_clip_plane_) {
    log::warn("Camera on '{}': clip planes {}..{} need 0 < near < far", object().path(), near_clip_plane_,
              far_clip_plane_);
  }
}

void Camera::set_field_of_view(float degrees) {
  field_of_view_ = std::clamp(degrees, 1.0f, 179.0f);
}

}  // namespace engine
