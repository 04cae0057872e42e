#pragma once

#include <string_view>
#include <vector>

#include "gameplay/enemies/enemy_base.h"
#include "model/enemy_type.h"
#include "platform/anim/clip_animation.h"
#include "platform/base/ref.h"

namespace engine {
class NavAgent;
}

namespace fivezones {

// The stickman that runs at its target and strikes with a hand weapon. One component serves every
// melee kind; the kinds differ only in their templates and in the kind a kill counts under.
//
// It runs its own start and frame callbacks (the base's OnStart and OnUpdate are not used): at start
// it keeps one of its weapon variants, draws its size and grows its reach, and 0.01 s later it
// registers itself, sets its speed and target and starts chasing. Each swing checks 0.2 s after it
// starts whether the target is within a fixed reach of 2 m, and only then hurts the player.
class EnemyStickmanMelee : public EnemyBase, public engine::AnimationEventReceiver {
 public:
  // Reach of the hit check 0.2 s after a swing starts, metres; shorter than the swing decision.
  static constexpr float HitReach = 2.0f;
  // Seconds from the start of a swing to its hit check.
  static constexpr float HitCheckDelay = 0.2f;
  // Seconds a dropped ragdoll stays.
  static constexpr float RagdollLifetime = 15.0f;
  // Size of the box a dropped weapon lies on, metres before the weapon's scale.
  static constexpr engine::Vec3 DroppedWeaponSize{0.2f, 0.2f, 0.2f};

  void describe(engine::Fields& fields) override;
  void on_start() override;
  void on_update() override;
  // Answers "ShootAttack" and "PauseFiring" from the animation content.
  bool on_animation_event(std::string_view function) override;

  // Ragdoll and dropped weapon, then the kill counts (player kills only), then the enemy leaves the
  // enemy list and its object goes.
  void OnDie(bool byPlayer) override;
  // The ragdoll template at the enemy's place and size with a 15 s timer; the kept weapon falls free
  // under the enemy's parent and stays. A missing template or weapon is skipped.
  void CreateRagdoll() override;

  // Goes idle; for the animation content.
  void ShootAttack();
  // Does nothing; for the animation content.
  void PauseFiring() {}

  // Metres within which it starts swinging; 3 by default, grown by 3 x its scale at start.
  float AttackRange() const { return attackRange; }
  // Index into the weapon variants of the one kept; -1 before start or without variants.
  int ChosenWeaponIndex() const { return chosenWeaponIndex; }
  // The kept weapon variant, or null when there is none (or it is gone).
  engine::SceneObject* ChosenWeapon() const;
  const std::vector<engine::Ref<engine::SceneObject>>& Weapons() const { return _weapons; }
  // The kind a player kill counts under.
  EnemyType Kind() const { return _enemyType; }
  engine::NavAgent* Agent() const;
  // Seconds of continuous sight of the target.
  float TimeSeeingTarget() const { return timeSeeingPlayer; }
  bool CanSeeTarget() const { return _canSeePlayer; }

 private:
  void Init();
  void goIdle();
  void idleStep();
  void goChase();
  void chaseStep();
  void goAttack();
  void attackStep();
  void checkLineOfSight();
  void meleeHitCheck();
  void applyMeleeHit();
  void KeepOneWeapon();
  void DropWeapon();
  void PlayClip(std::string_view name);
  bool AnyClipPlaying() const;
  float DistanceTo(const engine::SceneObject& target) const;

  engine::Ref<engine::NavAgent> _agent;
  float timeSeeingPlayer = 0.0f;
  engine::Ref<engine::ClipAnimation> _characterAnimation;
  // The current AI step, run each frame; none until set-up.
  void (EnemyStickmanMelee::*updateStep)() = nullptr;
  bool _canSeePlayer = false;
  std::vector<engine::Ref<engine::SceneObject>> _weapons;
  int chosenWeaponIndex = -1;
  float attackRange = 3.0f;
  EnemyType _enemyType = EnemyType::Melee;
};

}  // namespace fivezones
