#include "gameplay/enemies/training_enemy_activate_trigger.h"

#include "gameplay/enemies/training_enemy.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"

namespace fivezones {

void TrainingEnemyActivateTrigger::describe(engine::Fields& fields) {
  fields.field("enemy", enemy);
  fields.field("_colliderHit", _colliderHit);
}

void TrainingEnemyActivateTrigger::on_start() {
  if (engine::BoxCollider* box = _colliderHit.get()) box->set_enabled(false);
  if (TrainingEnemy* dummy = enemy.get()) dummy->set_enabled(false);
}

void TrainingEnemyActivateTrigger::on_trigger_enter(engine::Collider& other) {
  (void)other;
  // Removing the object ends its contacts at once: bodies entering in the same step wake it once.
  if (TrainingEnemy* dummy = enemy.get()) {
    dummy->set_enabled(true);
    dummy->OnActivate();
  }
  world().destroy(&object());
}

}  // namespace fivezones
