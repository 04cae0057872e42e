#include "gameplay/pickups/health_spawner.h"

#include "platform/base/log.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"

namespace fivezones {

void HealthSpawner::describe(engine::Fields& fields) {
  fields.required("_health", _health);
}

void HealthSpawner::on_start() {
  if (!_health)
    engine::log::warn("HealthSpawner on '{}' has no _health pickup; the spot shows nothing", object().name());
  ShowPickup();
}

void HealthSpawner::on_update() {
  updateStep();
}

void HealthSpawner::StartEmpty() {
  countdown.Start(world().random());
  updateStep = [this] { CountdownStep(); };
}

void HealthSpawner::CountdownStep() {
  if (countdown.Run(world().time().delta())) ShowPickup();
}

void HealthSpawner::ShowPickup() {
  updateStep = [this] { IdleStep(); };
  countdown.Stop();
  if (engine::SceneObject* pickup = _health.get()) pickup->set_active(true);
}

}  // namespace fivezones
