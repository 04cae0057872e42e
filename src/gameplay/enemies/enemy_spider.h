#pragma once

#include "gameplay/enemies/enemy_base.h"
#include "platform/base/ref.h"

namespace engine {
class ClipAnimation;
class NavAgent;
}  // namespace engine

namespace fivezones {

class StickmanSounds;

// A nav-mesh enemy that walks towards the player and throws lava balls at it. It follows the
// gunman's idle, chase and attack pattern with its own constants and a stricter sight test: any
// collider in the way blocks, parts of other objects included. Its target is the player from its
// set-up on; it never searches for another, so once the player is gone it stays idle.
class EnemySpider : public EnemyBase {
 public:
  void describe(engine::Fields& fields) override;

  // Slows the walk to half speed, scales the body and schedules the set-up 0.01 s later.
  void OnStart() override;
  // Runs the current AI step, once set up.
  void OnUpdate() override;
  // Leaves a ragdoll, counts a player's kill in the total only, unregisters and removes the object.
  // Balls already thrown stay.
  void OnDie(bool byPlayer) override;
  void CreateRagdoll() override;

  // Throws one ball from the throw point, pushed along the spider's facing: harder at a target more
  // than 10 m away, or when there is no target to measure.
  void CreateLavaBall();
  // Goes idle (for content events).
  void ShootStop();
  // Does nothing; content events may call it.
  void PauseFiring() {}

  // Metres within which a chase stops to throw; drawn at set-up.
  float AttackDistance() const { return attackDistance; }
  // Seconds of uninterrupted sight of the target.
  float TimeSeeingTarget() const { return timeSeeingPlayer; }
  bool CanSeeTarget() const { return canSeeTarget; }
  bool IsSetUp() const { return setUp; }
  bool IsIdle() const { return updateStep == &EnemySpider::IdleStep; }
  bool IsChasing() const { return updateStep == &EnemySpider::ChaseStep; }
  bool IsAttacking() const { return updateStep == &EnemySpider::AttackStep; }

  // Set per template.
  engine::Ref<engine::NavAgent> _agent;
  // Clips "Walk", "Idle" and "Shoot".
  engine::Ref<engine::ClipAnimation> _characterAnimation;
  // No spider step plays a sound; kept for content that wires one.
  engine::Ref<StickmanSounds> _sounds;
  // Where balls are thrown from; the spider itself when unset.
  engine::Ref<engine::SceneObject> _lavaBallPos;
  // Bounds of the attack distance drawn at set-up.
  float _attackDistMin = 0.0f;
  float _attackDistMax = 0.0f;

 private:
  using Step = void (EnemySpider::*)();

  void Init();
  void GoIdle();
  void GoChasing();
  void GoAttacking();
  void IdleStep();
  void ChaseStep();
  void AttackStep();
  void UpdateCanSeeTarget();
  bool IsOwnPart(const engine::SceneObject* hit) const;
  bool ShootClipAtRest() const;
  bool HasShootClip() const;
  void Play(const char* clip);

  float attackDistance = 0.0f;
  float timeSeeingPlayer = 0.0f;
  Step updateStep = nullptr;
  bool canSeeTarget = false;
  bool setUp = false;
};

}  // namespace fivezones
