#include "gameplay/flow/play_music.h"

#include "platform/base/log.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace fivezones {

void PlayMusic::Ensure(engine::Component& controller, const engine::TemplateRef& music) {
  engine::World& world = controller.world();
  if (world.find_object(kObjectName) != nullptr) return;
  if (music.empty()) {
    engine::log::warn("'{}': no music template; playing without music", controller.object().path());
    return;
  }
  // The instance keeps the template's own name, by which the win and the next start find it.
  world.instantiate(music, engine::Vec3{0.0f}, engine::quat_identity);
}

}  // namespace fivezones
