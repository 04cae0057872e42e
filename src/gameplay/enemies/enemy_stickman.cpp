#include "gameplay/enemies/enemy_stickman.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "gameplay/player/stickman_controller.h"
#include "gameplay/weapons/stickman_sounds.h"
#include "gameplay/weapons/stickman_weapons_view.h"
#include "model/game_model.h"
#include "model/spawn_factory.h"
#include "model/weapon_tables.h"
#include "platform/anim/animator.h"
#include "platform/anim/clip_animation.h"
#include "platform/base/enum_names.h"
#include "platform/base/random.h"
#include "platform/core/fields.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/physics_world.h"

namespace fivezones {

namespace {
constexpr std::string_view kSpeechKey = "OnPlayersFriendlySpeech";
constexpr std::string_view kDroppedSuffix = "DROPPED!!";
constexpr std::string_view kSpeechState = "EnemyFriendSpeech";
// Metres above its feet from which the gunman looks for its target.
constexpr float kEyeHeight = 2.0f;
// Metres the target may back off beyond the attack distance before the gunman runs after it.
constexpr float kAttackSlack = 2.0f;
// Seconds of sight needed before a chase stops to shoot.
constexpr float kSightBeforeAttack = 0.3f;
// Least seconds between two continuous-fire damage ticks.
constexpr float kTickInterval = 0.03f;
// Whether a continuous-fire tick deals the fire of the time since the last tick (true: the same
// damage per second at any frame rate) or of one frame only (false: at 60 frames a second, when a
// tick comes every other frame, half the damage per second it deals at 30).
constexpr bool kFireSinceLastTick = true;
// Seconds a single shot's muzzle effect shows.
constexpr float kSingleShotFlash = 0.2f;
// A player running faster than this (m/s) takes a quarter of the damage.
constexpr float kRunningSpeed = 2.0f;
constexpr float kPlayerDamageShare = 0.5f;
constexpr float kRunningDamageShare = 0.25f;
// The player must be nearer than this (metres) to be offered a friendship, and no other friend may
// be nearer to the player than kFriendSpacing.
constexpr float kFriendOfferRange = 50.0f;
constexpr float kFriendSpacing = 100.0f;
// Metres from the player within which a dying gunman drops its weapon.
constexpr float kDropRange = 30.0f;
// Least seconds between two shows of the speech bubble.
constexpr float kSpeechInterval = 2.0f;
const engine::Vec3 kHostileHitZoneScale{4.27f, 5.0f, 4.27f};
const engine::Vec3 kFriendHitZoneScale{0.75f, 5.0f, 0.75f};
}  // namespace

void EnemyStickman::describe(engine::Fields& fields) {
  EnemyBase::describe(fields);
  fields.field("_agent", _agent);
  fields.field("_characterAnimationTop", _characterAnimationTop);
  fields.field("_characterAnimationLegs", _characterAnimationLegs);
  fields.field("_weapon", _weapon);
  fields.field("_weaponsView", _weaponsView);
  fields.field("_canSeeTarget", _canSeeTarget);
  fields.field("_sounds", _sounds);
  fields.field("_weaponDropPos", _weaponDropPos);
  fields.field("_enemyHitZone", _enemyHitZone);
  fields.field("_friendSpeechAnimator", _friendSpeechAnimator);
  fields.field("_enemyType", _enemyType);
}

void EnemyStickman::OnStart() {
  const float grow = 1.0f + 0.4f * world().random().value();
  transform().set_local_scale(transform().local_scale() * grow);
  GameModel::FriendlySpeech.Subscribe(this, kSpeechKey, [this] { OnPlayersFriendlySpeech(); });
  invoke("Init", 0.01f, [this] { Init(); });
}

void EnemyStickman::OnUpdate() {
  // A gunman killed earlier in this frame is gone at its end; it neither shoots nor moves meanwhile.
  if (IsDying()) return;
  if (updateStep != nullptr) (this->*updateStep)();
}

void EnemyStickman::OnDisableOverride() {
  GameModel::FriendlySpeech.Unsubscribe(this, kSpeechKey);
}

void EnemyStickman::Init() {
  setUp = true;
  if (engine::Animator* bubble = _friendSpeechAnimator.get()) bubble->object().set_active(false);
  GameModel::AddEnemy(this);
  engine::Random& random = world().random();
  if (engine::NavAgent* agent = _agent.get()) agent->set_speed(static_cast<float>(random.range(7, 10)));
  StickmanController* player = GameModel::Player.get();
  if (player == nullptr) {
    GoIdle();
    return;
  }
  _target = &player->object();
  targetIsPlayer = true;
  WeaponTables::Init();
  // Every draw comes from the world's seeded source: gunmen set up in one frame still draw apart, and
  // a run replays from its seed. None and Sniper (no pickup, no damage) count as the machine gun.
  _weapon = static_cast<WeaponType>(random.range(0, 9));
  if (_weapon == WeaponType::None || _weapon == WeaponType::Sniper) _weapon = WeaponType::MachineGun;
  if (StickmanWeaponsView* view = _weaponsView.get()) view->SetWeapon(_weapon);
  FiringOff();
  attackDistance = static_cast<float>(random.range(2, 12));
  GoChasing();
  canBecomeFriend = random.value() > 0.5f;
  invoke("FindClosestTarget", 1.0f + random.value(), [this] { FindClosestTarget(); });
}

void EnemyStickman::SetWeaponForTests(WeaponType weapon) {
  _weapon = weapon;
  if (StickmanWeaponsView* view = _weaponsView.get()) view->SetWeapon(_weapon);
  FiringOff();
}

std::string EnemyStickman::ShootAnimationName() const {
  return "Shoot" + std::string(engine::enum_name(WeaponTables::GetShootKind(_weapon)));
}

bool EnemyStickman::FiresSingleShots() const {
  const ShootAnimationKind kind = WeaponTables::GetShootKind(_weapon);
  return kind == ShootAnimationKind::Pistol || kind == ShootAnimationKind::Rifle;
}

void EnemyStickman::FiringOff() {
  if (StickmanWeaponsView* view = _weaponsView.get()) view->SetWeaponFiring(false, _weapon);
}

void EnemyStickman::PauseFiring() {
  FiringOff();
}

void EnemyStickman::ShootStop() {
  FiringOff();
  GoIdle();
}

void EnemyStickman::GoIdle() {
  FiringOff();
  if (engine::NavAgent* agent = _agent.get()) agent->set_destination(transform().position());
  if (engine::ClipAnimation* legs = _characterAnimationLegs.get()) legs->play("Idle");
  updateStep = &EnemyStickman::IdleStep;
}

void EnemyStickman::GoChasing() {
  FiringOff();
  if (engine::ClipAnimation* legs = _characterAnimationLegs.get()) legs->play("Run");
  updateStep = &EnemyStickman::ChaseStep;
}

void EnemyStickman::GoAttacking() {
  updateStep = &EnemyStickman::AttackStep;
  engine::ClipAnimation* top = _characterAnimationTop.get();
  const std::string clip = ShootAnimationName();
  if (top != nullptr && top->clip(clip) != nullptr) top->play(clip);
  if (StickmanWeaponsView* view = _weaponsView.get()) view->SetWeaponFiring(true, _weapon);
  if (StickmanSounds* sounds = _sounds.get()) sounds->PlaySound(_weapon);
  if (FiresSingleShots()) {
    DamageTick(world().time().delta());
    invoke("PauseFiring", kSingleShotFlash, [this] { PauseFiring(); });
  }
}

void EnemyStickman::IdleStep() {
  if (_target.get() == nullptr) {
    FindClosestTarget();
    return;
  }
  UpdateCanSeeTarget();
  LookAtTarget();
  if (DistanceToTarget() > attackDistance + kAttackSlack) {
    GoChasing();
  } else if (_canSeeTarget) {
    GoAttacking();
  }
}

void EnemyStickman::ChaseStep() {
  const engine::SceneObject* target = _target.get();
  if (target == nullptr) {
    GoIdle();
    return;
  }
  engine::ClipAnimation* legs = _characterAnimationLegs.get();
  if (legs != nullptr && !legs->is_playing()) legs->play("Run");
  UpdateCanSeeTarget();
  if (DistanceToTarget() > attackDistance || timeSeeingPlayer < kSightBeforeAttack) {
    if (engine::NavAgent* agent = _agent.get()) agent->set_destination(target->transform().position());
  } else {
    GoIdle();
  }
}

bool EnemyStickman::ShootClipIdle() const {
  const engine::ClipAnimation* top = _characterAnimationTop.get();
  if (top == nullptr) return false;
  const engine::ClipAnimation::ClipState* clip = top->clip(ShootAnimationName());
  return clip != nullptr && clip->time() == 0.0f;
}

void EnemyStickman::AttackStep() {
  if (_target.get() == nullptr) {
    GoIdle();
    return;
  }
  UpdateCanSeeTarget();
  LookAtTarget();
  const float now = world().time().time_since_level_load();
  if (lastShotTime < now - kTickInterval && !FiresSingleShots()) {
    // A tick deals the fire of the time since the last one, so a second of fire hurts as much at
    // any frame rate (at 60 frames a second a tick comes every other frame). After a pause in
    // firing it covers no more than one interval and a frame.
    const float dt = world().time().delta();
    DamageTick(kFireSinceLastTick ? std::max(dt, std::min(now - lastShotTime, kTickInterval + dt)) : dt);
  }
  if (DistanceToTarget() > attackDistance + kAttackSlack || !_canSeeTarget) GoChasing();
  // The next single shot once the last shot's clip has ended; it also wins over the chase above.
  if (ShootClipIdle() && _canSeeTarget) GoAttacking();
}

void EnemyStickman::UpdateCanSeeTarget() {
  _canSeeTarget = true;
  const engine::SceneObject* target = _target.get();
  if (target == nullptr) {
    _canSeeTarget = false;
    return;
  }
  const engine::Vec3 eye = transform().position() + engine::Vec3{0.0f, kEyeHeight, 0.0f};
  engine::RaycastHit hit;
  auto* physics = world().system<engine::PhysicsWorld>();
  if (physics != nullptr &&
      physics->raycast(eye, target->transform().position() - eye, engine::PhysicsWorld::unlimited,
                       engine::default_query_mask, &hit)) {
    // Anything at the top of the scene (walls, ground, buildings) blocks the view; parts of other
    // objects do not.
    if (hit.object != nullptr && hit.object != target && hit.object->parent() == nullptr) {
      _canSeeTarget = false;
      timeSeeingPlayer = 0.0f;
      return;
    }
  }
  timeSeeingPlayer += world().time().delta();
}

void EnemyStickman::DamageTick(float seconds) {
  const engine::SceneObject* target = _target.get();
  if (target == nullptr) return;
  // Read now: the target may die of this tick.
  const engine::Vec3 hit_at = target->transform().position();
  if (targetIsPlayer) {
    const StickmanController* player = GameModel::Player.get();
    if (player == nullptr) return;
    float damage = WeaponTables::GetDamage(_weapon) * kPlayerDamageShare;
    if (glm::length(player->MovementVelocity()) > kRunningSpeed) damage *= kRunningDamageShare;
    GameModel::DamagePlayer(damage * seconds);
    GameModel::RaisePlayerHitByEnemy();
  } else if (EnemyBase* enemy = _targetEnemyBase.get()) {
    enemy->GetDamage(WeaponTables::GetDamage(_weapon) * seconds, false);
  }
  lastShotTime = world().time().time_since_level_load();
  SpawnFactory::SpawnBloodImpact(hit_at, transform().rotation());
}

void EnemyStickman::OnDie(bool byPlayer) {
  GameModel::RemoveEnemy(this);
  CreateRagdoll();
  if (byPlayer) {
    GameModel::LogEvent("Killed Enemy Stickman");
    GameModel::SetStickmenKilled(GameModel::StickmenKilled() + 1);
    GameModel::RaiseGunStickmanKilled();
    GameModel::OnEnemyKilled();
    GameModel::AddKill(_enemyType);
  }
  DropWeapon();
  world().destroy(&object());
}

void EnemyStickman::CreateRagdoll() {
  SpawnFactory::SpawnRagdoll(transform().position(), transform().rotation());
}

void EnemyStickman::DropWeapon() {
  // No weapon (killed before set-up, or set up without a player) has no pickup to leave.
  if (_weapon == WeaponType::None) return;
  const StickmanController* player = GameModel::Player.get();
  if (player == nullptr) return;
  if (glm::distance(player->transform().position(), transform().position()) >= kDropRange) return;
  const engine::SceneObject* point = _weaponDropPos.get();
  const engine::Vec3 at = point != nullptr ? point->transform().position() : transform().position();
  if (engine::SceneObject* pickup = SpawnFactory::SpawnWeaponPickup(_weapon, at)) {
    pickup->set_name(pickup->name() + std::string(kDroppedSuffix));
  }
}

void EnemyStickman::OnGetDamage(bool byPlayer) {
  if (!byPlayer || !isFriendly) return;
  isFriendly = false;
  SetHitZoneScale(kHostileHitZoneScale);
  FindClosestTarget();
  GameModel::LogEvent("Made Friend an Enemy");
}

void EnemyStickman::OnPlayersFriendlySpeech() {
  const StickmanController* player = GameModel::Player.get();
  if (player == nullptr || IsDying()) return;
  if (isFriendly) {
    ShowSpeech();
    return;
  }
  const engine::Vec3 player_position = player->transform().position();
  if (glm::distance(transform().position(), player_position) >= kFriendOfferRange) return;
  if (!canBecomeFriend || AnotherFriendNear(player_position)) {
    GameModel::LogEvent("Unsuccessfully tried to make a friend");
    return;
  }
  GameModel::LogEvent("Made Friend");
  BecomeFriend();
  ShowSpeech();
}

bool EnemyStickman::AnotherFriendNear(const engine::Vec3& point) const {
  if (!GameModel::Enemies) return false;
  for (const auto& entry : *GameModel::Enemies) {
    const EnemyBase* other = entry.get();
    // Entries of enemies destroyed since they registered read none.
    if (other == nullptr || other == this || !other->IsFriendlyToPlayer()) continue;
    if (glm::distance(other->transform().position(), point) < kFriendSpacing) return true;
  }
  return false;
}

void EnemyStickman::BecomeFriend() {
  isFriendly = true;
  SetHitZoneScale(kFriendHitZoneScale);
  FindClosestTarget();
}

void EnemyStickman::ShowSpeech() {
  const float now = world().time().time_since_level_load();
  if (!(lastSpeechTime < now - kSpeechInterval)) return;
  engine::Animator* bubble = _friendSpeechAnimator.get();
  if (bubble == nullptr) return;
  bubble->object().set_active(true);
  lastSpeechTime = now;
  bubble->play(kSpeechState, 0, 0.0f);
}

void EnemyStickman::SetHitZoneScale(const engine::Vec3& scale) {
  if (engine::SceneObject* zone = _enemyHitZone.get()) zone->transform().set_local_scale(scale);
}

}  // namespace fivezones
