/*
 * Moves a practice target from waiting to awake to broken, pairing an animation with its hit box
 * at each change. Either reference may be empty, and its half of the change is then skipped.
 */
#include "gameplay/enemies/training_enemy.h"

#include "platform/anim/animator.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"

namespace fivezones {

namespace {
// A dummy breaks once more than this much damage has been dealt.
constexpr float kDummyHealth = 0.2f;
}  // namespace

void TrainingEnemy::describe(engine::Fields& fields) {
  EnemyBase::describe(fields);
  fields.field("_animator", _animator);
  fields.field("_colliderHit", _colliderHit);
}

void TrainingEnemy::on_start() {
  _health = kDummyHealth;
}

void TrainingEnemy::OnActivate() {
  if (engine::Animator* animator = _animator.get()) animator->play("Start");
  if (engine::BoxCollider* box = _colliderHit.get()) box->set_enabled(true);
}

void TrainingEnemy::OnDie(bool byPlayer) {
  (void)byPlayer;
  if (engine::Animator* animator = _animator.get()) animator->play("Death");
  if (engine::BoxCollider* box = _colliderHit.get()) box->set_enabled(false);
  // Passing this rather than object() removes the component alone, so the animator can keep the
  // Death pose.
  world().destroy(this);
}

}  // namespace fivezones
