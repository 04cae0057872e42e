#include "gameplay/objects/destroy_on_animation_finished.h"

#include "platform/base/log.h"
#include "platform/core/world.h"

namespace fivezones {

void DestroyOnAnimationFinished::OnFinished() {
  engine::SceneObject* parent = object().parent();
  if (!parent) {
    // Content placed it on a root object: there is no parent to remove, so the object itself goes.
    engine::log::warn("DestroyOnAnimationFinished on '{}' has no parent; removing the object itself",
                      object().path());
    parent = &object();
  }
  world().destroy(parent);
}

bool DestroyOnAnimationFinished::on_animation_event(std::string_view function) {
  if (function != "OnFinished") return false;
  OnFinished();
  return true;
}

}  // namespace fivezones
