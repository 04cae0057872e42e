/*
 * Asks the world to keep this object alive, once at start.
 */
#include "services/dont_destroy_on_load.h"

#include "platform/core/world.h"

namespace fivezones {

void DontDestroyOnLoad::on_start() {
  world().keep_alive(object());
}

}  // namespace fivezones
