#include "platform/ui/ui_canvas.h"

#include "platform/core/fields.h"

namespace engine {

void UiCanvas::describe(Fields& f) {
  f.field("world_space", world_space_);
  f.field("world_camera", world_camera_);
}

void UiCanvas::set_world_camera(SceneObject* camera) {
  world_camera_ = camera;
}

}  // namespace engine
