#include "game/game_components.h"

#include "gameplay/objects/auto_destruct.h"
#include "gameplay/objects/destroy_after_time.h"
#include "gameplay/objects/destroy_on_animation_finished.h"
#include "gameplay/objects/destroy_sound_on_finish.h"
#include "gameplay/objects/object_group.h"
#include "gameplay/objects/object_group_controller.h"
#include "platform/component_registry.h"

namespace fivezones {

void RegisterGameComponents(engine::ComponentRegistry& registry) {
  // One line per component type, under the name content uses.
  registry.add<AutoDestruct>("AutoDestruct");
  registry.add<DestroyAfterTime>("DestroyAfterTime");
  registry.add<DestroyOnAnimationFinished>("DestroyOnAnimationFinished");
  registry.add<DestroySoundOnFinish>("DestroySoundOnFinish");
  registry.add<ObjectGroup>("ObjectGroup");
  registry.add<ObjectGroupController>("ObjectGroupController");
}

}  // namespace fivezones
