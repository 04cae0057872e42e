#include "gameplay/enemies/enemy_stickman_melee.h"

#include <glm/geometric.hpp>

#include "gameplay/enemies/strike_animation_events.h"
#include "gameplay/objects/destroy_after_time.h"
#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "model/spawn_factory.h"
#include "model/weapon_tables.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/content_library.h"
#include "platform/core/fields.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace fivezones {

namespace {

constexpr float kInitDelay = 0.01f;
constexpr float kMinScale = 0.45f;
constexpr float kScaleSpread = 0.4f;
// Reach grows by this much per unit of scale.
constexpr float kReachPerScale = 3.0f;
constexpr float kSpeedBonus = 0.1f;
constexpr float kMinSpeed = 5.5f;
constexpr float kMaxSpeed = 6.0f;
// Beyond the notice distance by this much, a chase gives up.
constexpr float kChaseMargin = 20.0f;
// A chase turns into a swing up to this far beyond the reach when it gives up.
constexpr float kLateSwingMargin = 0.5f;
// A swing goes on until the target is this far beyond the reach.
constexpr float kAttackLeaveMargin = 1.0f;
// Height above the enemy's feet that its sight ray leaves from, metres.
constexpr float kEyeHeight = 2.0f;
// A target moving faster than this (m/s) takes only part of a hit.
constexpr float kDodgeSpeed = 2.0f;
constexpr float kDodgeFactor = 0.3f;
// Largest hit: this many times the frame time.
constexpr float kHitDamageScale = 2.0f;

bool IsWithin(const engine::SceneObject* object, const engine::SceneObject* root) {
  for (; object != nullptr; object = object->parent()) {
    if (object == root) return true;
  }
  return false;
}

}  // namespace

void EnemyStickmanMelee::describe(engine::Fields& fields) {
  EnemyBase::describe(fields);
  fields.field("_agent", _agent);
  fields.field("_characterAnimation", _characterAnimation);
  fields.field("_weapons", _weapons);
  fields.field("attackRange", attackRange);
  fields.field("_enemyType", _enemyType);
}

void EnemyStickmanMelee::on_start() {
  KeepOneWeapon();
  const float s = kMinScale + kScaleSpread * world().random().range(0.0f, 1.0f);
  transform().set_local_scale({s, s, s});
  attackRange += kReachPerScale * s;
  invoke("Init", kInitDelay, [this] { Init(); });
}

void EnemyStickmanMelee::on_update() {
  if (updateStep != nullptr) (this->*updateStep)();
}

bool EnemyStickmanMelee::on_animation_event(std::string_view function) {
  return AnswerStrikeAnimationEvent(*this, function);
}

void EnemyStickmanMelee::ShootAttack() {
  goIdle();
}

engine::SceneObject* EnemyStickmanMelee::ChosenWeapon() const {
  if (chosenWeaponIndex < 0 || chosenWeaponIndex >= static_cast<int>(_weapons.size())) return nullptr;
  return _weapons[static_cast<std::size_t>(chosenWeaponIndex)].get();
}

engine::NavAgent* EnemyStickmanMelee::Agent() const {
  return _agent.get();
}

void EnemyStickmanMelee::KeepOneWeapon() {
  if (_weapons.empty()) return;
  chosenWeaponIndex = world().random().range(0, static_cast<int>(_weapons.size()));
  for (std::size_t i = 0; i < _weapons.size(); ++i) {
    if (static_cast<int>(i) == chosenWeaponIndex) continue;
    if (engine::SceneObject* other = _weapons[i].get()) world().destroy(other);
  }
}

void EnemyStickmanMelee::Init() {
  GameModel::AddEnemy(this);
  if (engine::NavAgent* agent = _agent.get()) {
    float speed = agent->speed() + static_cast<float>(GameModel::KilledEnemiesCount) + kSpeedBonus;
    if (speed > kMaxSpeed) speed = kMaxSpeed;
    if (speed < kMinSpeed) speed = kMinSpeed;
    agent->set_speed(speed);
  } else {
    engine::log::warn("EnemyStickmanMelee on '{}' has no nav agent; it will not move", object().path());
  }
  StickmanController* player = GameModel::Player.get();
  if (player == nullptr) {
    goIdle();
    return;
  }
  _target = &player->object();
  targetIsPlayer = true;
  WeaponTables::Init();
  goChase();
}

void EnemyStickmanMelee::PlayClip(std::string_view name) {
  if (engine::ClipAnimation* animation = _characterAnimation.get()) animation->play(name);
}

bool EnemyStickmanMelee::AnyClipPlaying() const {
  const engine::ClipAnimation* animation = _characterAnimation.get();
  return animation != nullptr && animation->is_playing();
}

float EnemyStickmanMelee::DistanceTo(const engine::SceneObject& target) const {
  return glm::distance(transform().position(), target.transform().position());
}

void EnemyStickmanMelee::goIdle() {
  if (engine::NavAgent* agent = _agent.get()) {
    agent->set_destination(transform().position());
    agent->stop();
  }
  PlayClip("Idle");
  updateStep = &EnemyStickmanMelee::idleStep;
}

void EnemyStickmanMelee::goChase() {
  PlayClip("Run");
  updateStep = &EnemyStickmanMelee::chaseStep;
}

void EnemyStickmanMelee::goAttack() {
  updateStep = &EnemyStickmanMelee::attackStep;
  PlayClip("Attack");
  // Each swing checks on its own; the check ends only with the object.
  invoke("meleeHitCheck", HitCheckDelay, [this] { meleeHitCheck(); });
}

void EnemyStickmanMelee::idleStep() {
  // The sight check below only ever sets a missing target, so this one stays the target.
  const engine::SceneObject* target = _target.get();
  if (target == nullptr || !GameModel::IsPlayerActive) return;
  checkLineOfSight();
  transform().look_at(target->transform().position());
  const float d = DistanceTo(*target);
  if (d < _minDetectDist) {
    goChase();
  } else if (d <= attackRange) {
    goAttack();
  }
}

void EnemyStickmanMelee::chaseStep() {
  if (!_target) goIdle();
  if (!AnyClipPlaying()) PlayClip("Run");
  // Takes the player as the target when there is none, so the target is read after it.
  checkLineOfSight();
  const engine::SceneObject* target = _target.get();
  if (target == nullptr) {
    goIdle();
    return;
  }
  const float d = DistanceTo(*target);
  if (d < _minDetectDist + kChaseMargin && d > attackRange) {
    if (engine::NavAgent* agent = _agent.get()) agent->set_destination(target->transform().position());
  } else if (d <= attackRange + kLateSwingMargin) {
    goAttack();
  } else {
    goIdle();
  }
}

void EnemyStickmanMelee::attackStep() {
  if (!_target || !GameModel::Player) goIdle();
  // Takes the player as the target when there is none, so the target is read after it.
  checkLineOfSight();
  const engine::SceneObject* target = _target.get();
  if (target == nullptr) return;
  transform().look_at(target->transform().position());
  const engine::Vec3 euler = transform().euler_angles();
  transform().set_euler_angles({0.0f, euler.y, 0.0f});
  const float d = DistanceTo(*target);
  if (d > attackRange + kAttackLeaveMargin) {
    goChase();
  } else if (!AnyClipPlaying()) {
    goAttack();
  }
}

void EnemyStickmanMelee::checkLineOfSight() {
  _canSeePlayer = true;
  engine::SceneObject* target = _target.get();
  if (target == nullptr) {
    if (StickmanController* player = GameModel::Player.get()) {
      _target = &player->object();
      targetIsPlayer = true;
    }
    _canSeePlayer = false;
    return;
  }
  auto* physics = world().system<engine::PhysicsWorld>();
  if (physics == nullptr) return;
  const engine::Vec3 origin = transform().position() + engine::Vec3{0.0f, kEyeHeight, 0.0f};
  const engine::Vec3 direction = target->transform().position() - origin;
  // The enemy's own colliders never hide its target. The first hit settles it unless it is one of
  // them; only then is every hit along the ray needed.
  bool blocked = false;
  engine::RaycastHit first;
  if (physics->raycast(origin, direction, engine::PhysicsWorld::unlimited, engine::default_query_mask,
                       &first)) {
    if (!IsWithin(first.object, &object())) {
      blocked = !IsWithin(first.object, target);
    } else {
      for (const engine::RaycastHit& hit : physics->raycast_all(origin, direction)) {
        if (IsWithin(hit.object, &object())) continue;
        blocked = !IsWithin(hit.object, target);
        break;
      }
    }
  }
  if (blocked) {
    _canSeePlayer = false;
    timeSeeingPlayer = 0.0f;
  } else {
    _canSeePlayer = true;
    timeSeeingPlayer += world().time().delta();
  }
}

void EnemyStickmanMelee::meleeHitCheck() {
  const engine::SceneObject* target = _target.get();
  if (target == nullptr) return;
  if (DistanceTo(*target) <= HitReach) applyMeleeHit();
}

void EnemyStickmanMelee::applyMeleeHit() {
  StickmanController* player = GameModel::Player.get();
  const engine::SceneObject* target = _target.get();
  if (target == nullptr || player == nullptr) {
    goIdle();
    return;
  }
  // Read before the hit: a blow that kills the player destroys its object, and with it the target.
  const engine::Vec3 target_position = target->transform().position();
  const float speed = glm::length(player->MovementVelocity());
  float damage = world().time().delta() * kHitDamageScale * world().random().range(0.0f, 1.0f);
  if (speed > kDodgeSpeed) damage *= kDodgeFactor;
  GameModel::DamagePlayer(damage);
  GameModel::RaisePlayerHitByEnemy();
  SpawnFactory::SpawnBloodImpact(target_position, transform().rotation());
}

void EnemyStickmanMelee::OnDie(bool byPlayer) {
  CreateRagdoll();
  if (byPlayer) {
    GameModel::OnEnemyKilled();
    GameModel::AddKill(_enemyType);
  }
  GameModel::RemoveEnemy(this);
  world().destroy(&object());
}

void EnemyStickmanMelee::CreateRagdoll() {
  engine::SceneObject* ragdoll = nullptr;
  if (_ragdollPrefab.empty() || !world().content().has_template(_ragdollPrefab.path)) {
    engine::log::warn("EnemyStickmanMelee on '{}': no ragdoll template '{}'; it dies without one",
                      object().path(), _ragdollPrefab.path);
  } else {
    ragdoll = world().instantiate(_ragdollPrefab, transform().position(), transform().rotation());
  }
  if (ragdoll != nullptr) {
    const float x = transform().local_scale().x;
    ragdoll->transform().set_local_scale({x, x, x});
  }
  DropWeapon();
  if (ragdoll != nullptr) ragdoll->add_component<DestroyAfterTime>()->TimerMax = RagdollLifetime;
}

void EnemyStickmanMelee::DropWeapon() {
  engine::SceneObject* weapon = ChosenWeapon();
  if (weapon == nullptr) return;
  weapon->set_parent(object().parent(), true);
  if (weapon->get_component<engine::Rigidbody>() == nullptr) weapon->add_component<engine::Rigidbody>();
  // The weapon lies where it fell for good: a box small enough for the player to step over however
  // it comes to rest, where the collider's default metre cube would be a lasting wall.
  if (weapon->get_component<engine::BoxCollider>() == nullptr)
    weapon->add_component<engine::BoxCollider>()->set_size(DroppedWeaponSize);
}

}  // namespace fivezones
