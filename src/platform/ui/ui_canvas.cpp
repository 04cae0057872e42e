/*
 * Loads a canvas's settings and finds the sort order that applies to an object.
 */
#include "platform/ui/ui_canvas.h"

#include "platform/core/fields.h"

namespace engine {

void UiCanvas::describe(Fields& f) {
  f.field("world_space", world_space_);
  f.field("world_camera", world_camera_);
  f.field("sort_order", sort_order_);
}

void UiCanvas::set_world_camera(SceneObject* camera) {
  world_camera_ = camera;
}

int UiCanvas::sort_order_of(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->parent()) {
    // A disabled canvas is passed over and the walk goes on to the parents, so an enabled one
    // further up decides.
    for (const UiCanvas* canvas : o->get_components<UiCanvas>())
      if (canvas->enabled()) return canvas->sort_order_;
  }
  return 0;
}

}  // namespace engine
