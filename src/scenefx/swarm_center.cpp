/*
 * Gives the object a random heading from a generator made for it at start, then turns it about the
 * up axis by its speed times scaled frame time.
 */
#include "scenefx/swarm_center.h"

#include "platform/core/fields.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "scenefx/dressing_random.h"

namespace fivezones {

void SwarmCenter::describe(engine::Fields& fields) {
  fields.field("speed", speed);
}

void SwarmCenter::on_start() {
  engine::Random chance = DressingRandom(object());
  transform().rotate(engine::vec3_up, chance.range(0.0f, 360.0f));
}

void SwarmCenter::on_update() {
  transform().rotate(engine::vec3_up, speed * world().time().delta());
}

}  // namespace fivezones
