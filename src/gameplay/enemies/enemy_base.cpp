/*
 * Holds the damage, death and targeting logic that the enemy kinds build on. Damage lowers health
 * and calls the overridable hooks, while the target search fills _target, targetIsPlayer and
 * _targetEnemyBase, which the distance, facing and attack code of each kind then reads.
 */
#include "gameplay/enemies/enemy_base.h"

#include <glm/geometric.hpp>

#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "platform/core/fields.h"

namespace fivezones {

namespace {
// Farther than anything a play scene holds: the search has no range of its own.
constexpr float kSearchRange = 10000.0f;
}  // namespace

void EnemyBase::describe(engine::Fields& fields) {
  fields.field("BloodPoint", BloodPoint);
  fields.field("BloodType", BloodType);
  fields.field("_health", _health);
  fields.field("_minDetectDist", _minDetectDist);
  fields.field("Team", Team);
  fields.field("_ragdollPrefab", _ragdollPrefab);
}

void EnemyBase::GetDamage(float amount, bool byPlayer) {
  if (dying) return;
  _health -= amount;
  OnGetDamage(byPlayer);
  // Strictly below zero: health 1 hit for 1 leaves 0 and the enemy lives on. The flag is tested
  // again because an OnGetDamage override may itself deal damage and so have begun the death
  // already.
  if (_health < 0.0f && !dying) {
    // Set before OnDie so that damage dealt from inside it returns at once.
    dying = true;
    OnDie(byPlayer);
  }
}

void EnemyBase::FindClosestTarget() {
  targetIsPlayer = false;
  engine::SceneObject* best = nullptr;
  float best_distance = kSearchRange;
  const engine::Vec3 own = transform().position();
  if (GameModel::Enemies) {
    for (const auto& entry : *GameModel::Enemies) {
      EnemyBase* other = entry.get();
      if (other == nullptr || other == this || other->object().is_destroyed()) continue;
      if (!GameModel::AreHostile(Team, other->Team)) continue;
      const float distance = glm::distance(own, other->transform().position());
      if (distance < best_distance) {
        best = &other->object();
        _targetEnemyBase = other;
        best_distance = distance;
      }
    }
  }
  // The player has to beat the distance left by the loop: with a hostile enemy at 20 m, a player
  // at 15 m wins and one at 20 m does not.
  if (StickmanController* player = GameModel::Player.get(); player != nullptr && !isFriendly) {
    if (glm::distance(own, player->transform().position()) < best_distance) {
      _target = &player->object();
      targetIsPlayer = true;
      // _targetEnemyBase may still name an enemy here, so readers must test targetIsPlayer first.
      return;
    }
  }
  _target = best;
}

float EnemyBase::DistanceToTarget() const {
  const engine::SceneObject* target = _target.get();
  return target != nullptr ? glm::distance(transform().position(), target->transform().position()) : 0.0f;
}

void EnemyBase::LookAtTarget() {
  if (const engine::SceneObject* target = _target.get()) transform().look_at(target->transform().position());
}

engine::Vec3 EnemyBase::BloodPosition() const {
  if (const engine::SceneObject* point = BloodPoint.get()) return point->transform().position();
  return transform().position();
}

}  // namespace fivezones
