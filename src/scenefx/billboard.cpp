/*
 * Looks up the main camera afresh each update, so a change of main camera is followed without
 * rewiring.
 */
#include "scenefx/billboard.h"

#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"

namespace fivezones {

void Billboard::on_update() {
  const engine::Camera* camera = engine::Camera::main(world());
  if (!camera) return;
  transform().look_at(camera->transform().position());
}

}  // namespace fivezones
