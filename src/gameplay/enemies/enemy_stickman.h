#pragma once

#include <string>

#include "gameplay/enemies/enemy_base.h"
#include "model/enemy_type.h"
#include "model/weapon_type.h"
#include "platform/base/math_types.h"
#include "platform/base/ref.h"

namespace engine {
class Animator;
class ClipAnimation;
class NavAgent;
}  // namespace engine

namespace fivezones {

class StickmanSounds;
class StickmanWeaponsView;

// The armed stickman enemy. It draws a random weapon at set-up, runs along the nav mesh towards its
// target, shoots once it is close enough and has seen the target long enough, hurts the player or
// another enemy, and leaves a ragdoll (and, near the player, its weapon) when it dies. The
// friendly-speech button can win it over: a friend hunts the player's enemies instead.
class EnemyStickman : public EnemyBase {
 public:
  void describe(engine::Fields& fields) override;

  // Scales the body, listens to friendly speech (from here on, until disabled) and schedules the
  // set-up 0.01 s later.
  void OnStart() override;
  // Runs the current AI step, once set up.
  void OnUpdate() override;
  // A friend hit by the player turns hostile again; the damage still counts.
  void OnGetDamage(bool byPlayer) override;
  // Unregisters, leaves a ragdoll, counts a player's kill, drops the weapon when the player is near
  // and removes the object.
  void OnDie(bool byPlayer) override;
  void CreateRagdoll() override;
  // Stops listening to friendly speech; enabling again does not listen anew.
  void OnDisableOverride() override;

  // Handler of GameModel::FriendlySpeech: the gunman may become the player's friend.
  void OnPlayersFriendlySpeech();
  // Switches the weapon's firing effect off.
  void PauseFiring();
  // Switches the firing effect off and goes idle (for content events).
  void ShootStop();

  // "Shoot" + the shoot kind of the weapon: the upper-body clip of a shot.
  std::string ShootAnimationName() const;

  WeaponType Weapon() const { return _weapon; }
  // Metres within which it stops to shoot; 0 until set up with a player.
  float AttackDistance() const { return attackDistance; }
  // Seconds of uninterrupted sight of the target.
  float TimeSeeingTarget() const { return timeSeeingPlayer; }
  // The result of the last sight test.
  bool CanSeeTarget() const { return _canSeeTarget; }
  bool CanBecomeFriend() const { return canBecomeFriend; }
  // The delayed set-up ran.
  bool IsSetUp() const { return setUp; }
  bool IsIdle() const { return updateStep == &EnemyStickman::IdleStep; }
  bool IsChasing() const { return updateStep == &EnemyStickman::ChaseStep; }
  bool IsAttacking() const { return updateStep == &EnemyStickman::AttackStep; }

  // Tests only: replace the drawn weapon (shown on the weapon view) and the drawn friend chance.
  void SetWeaponForTests(WeaponType weapon);
  void SetCanBecomeFriendForTests(bool can) { canBecomeFriend = can; }

  // Set per template.
  engine::Ref<engine::NavAgent> _agent;
  engine::Ref<engine::ClipAnimation> _characterAnimationTop;
  engine::Ref<engine::ClipAnimation> _characterAnimationLegs;
  engine::Ref<StickmanWeaponsView> _weaponsView;
  engine::Ref<StickmanSounds> _sounds;
  // Where a dropped weapon appears.
  engine::Ref<engine::SceneObject> _weaponDropPos;
  // The child collider the player's aim hits; narrowed while a friend.
  engine::Ref<engine::SceneObject> _enemyHitZone;
  // The speech bubble over the gunman.
  engine::Ref<engine::Animator> _friendSpeechAnimator;
  // Kind under which a player's kill is counted.
  EnemyType _enemyType = EnemyType::Gun;

 private:
  using Step = void (EnemyStickman::*)();

  void Init();
  void GoIdle();
  void GoChasing();
  void GoAttacking();
  void IdleStep();
  void ChaseStep();
  void AttackStep();
  void UpdateCanSeeTarget();
  // Pistols and rifles fire single shots; other kinds fire continuously.
  bool FiresSingleShots() const;
  bool ShootClipIdle() const;
  // Deals the weapon's damage of `seconds` of fire to the target.
  void DamageTick(float seconds);
  void FiringOff();
  void BecomeFriend();
  void ShowSpeech();
  bool AnotherFriendNear(const engine::Vec3& point) const;
  void DropWeapon();
  void SetHitZoneScale(const engine::Vec3& scale);

  WeaponType _weapon = WeaponType::None;
  bool _canSeeTarget = false;
  // Whole metres, 2 to 11 once set up with a player.
  float attackDistance = 0.0f;
  float timeSeeingPlayer = 0.0f;
  Step updateStep = nullptr;
  // Level time (seconds) of the last damage tick.
  float lastShotTime = 0.0f;
  bool canBecomeFriend = false;
  // Level time (seconds) when the bubble was last shown.
  float lastSpeechTime = 0.0f;
  bool setUp = false;
};

}  // namespace fivezones
