#pragma once

#include "gameplay/enemies/blood_type.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/core/template_ref.h"

namespace fivezones {

// What every enemy kind shares: health, team, current target, the friendly flag and where hits
// bleed. It turns the engine's start, frame, enable and disable callbacks into overridable
// operations, applies damage and decides death, and searches the closest target among the
// registered enemies and the player.
class EnemyBase : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  void on_start() override { OnStart(); }
  void on_update() override { OnUpdate(); }
  void on_enable() override { OnEnableOverride(); }
  void on_disable() override { OnDisableOverride(); }

  virtual void OnEnableOverride() {}
  // Also runs just before the object is destroyed.
  virtual void OnDisableOverride() {}
  // Runs inside GetDamage after health was lowered.
  virtual void OnGetDamage(bool byPlayer) { (void)byPlayer; }
  // Runs inside GetDamage when health fell below 0; each kind removes its object or component.
  virtual void OnDie(bool byPlayer) { (void)byPlayer; }
  virtual void CreateRagdoll() {}
  virtual void OnUpdate() {}
  virtual void OnStart() {}

  // The only way damage reaches an enemy. Health below 0 (strictly) is death. Once a death has
  // begun, further damage is ignored, so one enemy is never killed (and counted) twice, even when
  // several hits land in one frame before its object goes.
  void GetDamage(float amount, bool byPlayer);
  // Targets the closest hostile registered enemy, or the player when it is closer (and this enemy
  // is not the player's friend). Ties go to the enemy found first.
  void FindClosestTarget();
  void SetMinDetectDist(float distance) { _minDetectDist = distance; }
  bool IsFriendlyToPlayer() const { return isFriendly; }
  // Health left; the enemy dies when it falls below 0.
  float Health() const { return _health; }
  // Death has begun: GetDamage took health below 0.
  bool IsDying() const { return dying; }
  engine::SceneObject* Target() const { return _target.get(); }
  bool TargetIsPlayer() const { return targetIsPlayer; }
  EnemyBase* TargetEnemyBase() const { return _targetEnemyBase.get(); }
  // Where the player's hits bleed: the blood point, or the enemy itself when none is set.
  engine::Vec3 BloodPosition() const;

  // Set per template.
  engine::Ref<engine::SceneObject> BloodPoint;
  fivezones::BloodType BloodType = fivezones::BloodType::None;
  // Team number for enemy-against-enemy hostility; 0 is hostile only to non-zero teams.
  int Team = 0;

 protected:
  float _health = 1.0f;
  // Metres within which the melee fighter and the zombie notice their target.
  float _minDetectDist = 100.0f;
  engine::Ref<engine::SceneObject> _target;
  bool targetIsPlayer = true;
  engine::Ref<EnemyBase> _targetEnemyBase;
  bool isFriendly = false;
  engine::TemplateRef _ragdollPrefab;

  // Metres to the current target; 0 without one.
  float DistanceToTarget() const;
  // Turns to look straight at the target's position, when there is one.
  void LookAtTarget();

 private:
  bool dying = false;
};

}  // namespace fivezones
