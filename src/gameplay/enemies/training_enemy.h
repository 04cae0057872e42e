#pragma once

#include "gameplay/enemies/enemy_base.h"
#include "platform/base/ref.h"

namespace engine {
class Animator;
class BoxCollider;
}  // namespace engine

namespace fivezones {

// A training target that stands still: asleep until its trigger wakes it, then shootable through
// its hit box, and broken after a short burst. It has no AI and no target, never registers as an
// enemy and counts no kill; broken, it leaves its pose and drops its enemy component, so the aim no
// longer finds it.
class TrainingEnemy : public EnemyBase {
 public:
  void describe(engine::Fields& fields) override;
  // Handled here instead of forwarding to OnStart and OnUpdate: a dummy needs neither.
  void on_start() override;
  void on_update() override {}

  // Wakes the dummy: plays "Start" and switches the hit box on.
  void OnActivate();
  // Breaks the dummy: plays "Death", switches the hit box off and removes this component.
  void OnDie(bool byPlayer) override;

  // Set in the scene.
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::BoxCollider> _colliderHit;
};

}  // namespace fivezones
