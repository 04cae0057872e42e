/*
 * Reuses one pickup by switching its object active at start and on each refill, where a food spot
 * spawns a new item.
 */
#include "gameplay/pickups/health_spawner.h"

#include "platform/base/log.h"
#include "platform/core/fields.h"

namespace fivezones {

void HealthSpawner::describe(engine::Fields& fields) {
  fields.required("_health", _health);
}

void HealthSpawner::on_start() {
  if (!_health) {
    engine::log::warn("HealthSpawner on '{}' has no _health pickup; the spot shows nothing", object().name());
  }
  ShowPickup();
}

void HealthSpawner::ShowPickup() {
  Hold();
  // Becoming active again lets HealthPickup::on_enable clear its taken mark.
  if (engine::SceneObject* pickup = _health.get()) pickup->set_active(true);
}

}  // namespace fivezones
