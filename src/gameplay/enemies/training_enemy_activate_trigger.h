#pragma once

#include "platform/base/ref.h"
#include "platform/core/component.h"

namespace engine {
class BoxCollider;
}  // namespace engine

namespace fivezones {

class TrainingEnemy;

// Keeps a training dummy asleep (its enemy component off, so the aim cannot take it) until the
// first collider of any kind enters this trigger's volume; then it wakes the dummy and removes its
// own object. Several colliders entering in one physics step wake it once.
class TrainingEnemyActivateTrigger : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  void on_start() override;
  void on_trigger_enter(engine::Collider& other) override;

  // Set in the scene.
  engine::Ref<TrainingEnemy> enemy;
  // Switched off when the trigger starts.
  engine::Ref<engine::BoxCollider> _colliderHit;
};

}  // namespace fivezones
