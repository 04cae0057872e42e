/*
 * Points a zone's canvas at the map camera and shows or hides its mission buttons by the lock
 * state.
 */
#include "frontend/map_zone_ui.h"

#include "platform/core/fields.h"

namespace fivezones {

void MapZoneUI::describe(engine::Fields& fields) {
  fields.required("_canvas", _canvas);
  fields.required("_buttons", _buttons);
}

void MapZoneUI::Init(engine::Camera* camera, bool locked) {
  // A null `camera` clears the canvas's camera instead of being dereferenced.
  if (engine::UiCanvas* canvas = _canvas.get())
    canvas->set_world_camera(camera ? &camera->object() : nullptr);
  if (engine::SceneObject* buttons = _buttons.get()) buttons->set_active(!locked);
}

}  // namespace fivezones
