/*
 * Adds up frame time and, past the lifetime, spawns the explosion before destroying the object
 * whose position it uses.
 */
#include "gameplay/enemies/lava_ball.h"

#include "model/spawn_factory.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace fivezones {

void LavaBall::on_update() {
  timer += world().time().delta();
  if (timer > lifetime) {
    SpawnFactory::SpawnLavaExplosion(transform().position());
    world().destroy(&object());
  }
}

}  // namespace fivezones
