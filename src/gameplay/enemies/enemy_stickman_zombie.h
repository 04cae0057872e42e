#pragma once

#include <string>
#include <string_view>

#include "gameplay/enemies/enemy_base.h"
#include "model/enemy_type.h"
#include "platform/anim/clip_animation.h"
#include "platform/base/ref.h"
#include "platform/nav/nav_agent.h"

namespace fivezones {

// The small, slow zombie stickman: it walks or runs at its target (the player, or the closest
// hostile enemy found once 1 to 2 s after set-up) and strikes it with a swing whose hit lands
// 0.2 s after the swing starts. Each zombie draws its own gait and attack clip. One that is still
// far from the player 10 to 11 s after it starts removes itself without a ragdoll.
class EnemyStickmanZombie : public EnemyBase, public engine::AnimationEventReceiver {
 public:
  void describe(engine::Fields& fields) override;

  void OnStart() override;
  void OnUpdate() override;
  void OnDie(bool byPlayer) override;
  void CreateRagdoll() override;

  // Silent removal: counted in the play's kill total (and the enemy-killed event fires), but no
  // ragdoll, no stored total and no count by kind.
  void OnDieNoRagdoll();
  // Animation hooks the clips may call: the first goes idle, the second does nothing.
  void ShootAttack();
  void PauseFiring() {}
  bool on_animation_event(std::string_view function) override;

  // The gait clip: "Walk0", "Walk1" or "Run" once set up ("Run" before).
  const std::string& MoveAnimName() const { return moveAnimName; }
  // The swing clip: "Attack0" or "Attack1" once set up ("Attack" before).
  const std::string& AttackAnimName() const { return attackAnimName; }
  // 0 to 2, 2 being the run; 0 or 1.
  int WalkVariant() const { return walkVariant; }
  int AttackVariant() const { return attackVariant; }
  // Metres: a swing starts within this reach and goes on within one metre more.
  float AttackRange() const { return attackRange; }
  EnemyType Kind() const { return _enemyType; }
  engine::NavAgent* Agent() const { return _agent.get(); }
  engine::ClipAnimation* CharacterAnimation() const { return _characterAnimation.get(); }

  // Metres from a swing's start within which its hit lands.
  static constexpr float HitReach = 2.0f;
  // Seconds from a swing's start to its hit.
  static constexpr float HitDelay = 0.2f;
  // Metres from the player beyond which the one despawn test removes the zombie.
  static constexpr float DespawnDistance = 200.0f;
  // Seconds a ragdoll stays.
  static constexpr float RagdollLifetime = 15.0f;

 private:
  void Init();
  void despawnIfFar();
  void goIdle();
  void idleStep();
  void goChase();
  void chaseStep();
  void goAttack();
  void attackStep();
  void meleeHitCheck();
  void applyMeleeHit();

  void Play(const std::string& clip);
  bool ClipPlaying() const;
  float DistanceTo(const engine::SceneObject& target) const;

  engine::Ref<engine::NavAgent> _agent;
  engine::Ref<engine::ClipAnimation> _characterAnimation;
  std::string attackAnimName = "Attack";
  std::string moveAnimName = "Run";
  // The current AI step, run each frame; none until set-up.
  void (EnemyStickmanZombie::*updateStep)() = nullptr;
  float attackRange = 3.0f;
  int walkVariant = 0;
  int attackVariant = 0;
  EnemyType _enemyType = EnemyType::Zombie;
  // Set once removed either way, so a late hit in the same frame cannot count it again.
  bool removed = false;
};

}  // namespace fivezones
