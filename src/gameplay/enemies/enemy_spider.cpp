#include "gameplay/enemies/enemy_spider.h"

#include <glm/geometric.hpp>

#include "gameplay/player/stickman_controller.h"
#include "gameplay/weapons/stickman_sounds.h"
#include "model/game_model.h"
#include "model/spawn_factory.h"
#include "model/weapon_tables.h"
#include "platform/anim/clip_animation.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/fields.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace fivezones {

namespace {
// Health once set up, whatever the template gave.
constexpr float kSetUpHealth = 3.0f;
// The walk clip plays at this fraction of its speed.
constexpr float kWalkSpeed = 0.5f;
// Metres above its feet from which the spider looks for its target.
constexpr float kEyeHeight = 2.0f;
// Metres the target may back off beyond the attack distance before the spider walks after it.
constexpr float kAttackSlack = 2.0f;
// Seconds of unbroken sight needed before a chase stops to throw.
constexpr float kSightBeforeAttack = 1.3f;
// Beyond this distance (metres) a ball gets the far push, within it the near one (newtons, for one
// physics step).
constexpr float kFarThrowDistance = 10.0f;
constexpr float kFarPush = 1000.0f;
constexpr float kNearPush = 300.0f;
}  // namespace

void EnemySpider::describe(engine::Fields& fields) {
  EnemyBase::describe(fields);
  fields.field("_agent", _agent);
  fields.field("_characterAnimation", _characterAnimation);
  fields.field("_sounds", _sounds);
  fields.field("_lavaBallPos", _lavaBallPos);
  fields.field("_attackDistMin", _attackDistMin);
  fields.field("_attackDistMax", _attackDistMax);
}

void EnemySpider::OnStart() {
  if (engine::ClipAnimation* animation = _characterAnimation.get()) {
    if (engine::ClipAnimation::ClipState* walk = animation->clip("Walk")) walk->set_speed(kWalkSpeed);
  }
  if (!HasShootClip())
    engine::log::warn("EnemySpider on '{}' has no \"Shoot\" clip: it throws once per attack",
                      object().path());
  const float grow = 1.0f + 0.4f * world().random().value();
  transform().set_local_scale(transform().local_scale() * grow);
  invoke("Init", 0.01f, [this] { Init(); });
}

void EnemySpider::OnUpdate() {
  // A spider killed earlier in this frame is gone at its end; it neither throws nor moves meanwhile.
  if (IsDying()) return;
  if (updateStep != nullptr) (this->*updateStep)();
}

void EnemySpider::Init() {
  setUp = true;
  GameModel::AddEnemy(this);
  // Damage taken before the set-up is forgotten here.
  _health = kSetUpHealth;
  StickmanController* player = GameModel::Player.get();
  if (player == nullptr) {
    GoIdle();
    return;
  }
  _target = &player->object();
  targetIsPlayer = true;
  WeaponTables::Init();
  attackDistance = world().random().range(_attackDistMin, _attackDistMax);
  GoChasing();
}

void EnemySpider::Play(const char* clip) {
  if (engine::ClipAnimation* animation = _characterAnimation.get()) animation->play(clip);
}

void EnemySpider::GoIdle() {
  if (engine::NavAgent* agent = _agent.get()) agent->set_destination(transform().position());
  Play("Idle");
  updateStep = &EnemySpider::IdleStep;
}

void EnemySpider::GoChasing() {
  Play("Walk");
  updateStep = &EnemySpider::ChaseStep;
}

void EnemySpider::GoAttacking() {
  updateStep = &EnemySpider::AttackStep;
  CreateLavaBall();
  Play("Shoot");
}

void EnemySpider::ShootStop() {
  GoIdle();
}

void EnemySpider::IdleStep() {
  if (_target.get() == nullptr) return;
  UpdateCanSeeTarget();
  engine::log::debug("_timeSeeingPlayer = {}", timeSeeingPlayer);
  LookAtTarget();
  if (DistanceToTarget() > attackDistance + kAttackSlack) {
    GoChasing();
  } else if (canSeeTarget) {
    GoAttacking();
  }
}

void EnemySpider::ChaseStep() {
  const engine::SceneObject* target = _target.get();
  if (target == nullptr) {
    GoIdle();
    return;
  }
  engine::ClipAnimation* animation = _characterAnimation.get();
  if (animation != nullptr && !animation->is_playing()) animation->play("Walk");
  UpdateCanSeeTarget();
  if (engine::NavAgent* agent = _agent.get()) agent->set_destination(target->transform().position());
  if (DistanceToTarget() <= attackDistance && timeSeeingPlayer >= kSightBeforeAttack) GoIdle();
}

bool EnemySpider::ShootClipAtRest() const {
  const engine::ClipAnimation* animation = _characterAnimation.get();
  if (animation == nullptr) return false;
  const engine::ClipAnimation::ClipState* clip = animation->clip("Shoot");
  return clip != nullptr && clip->time() == 0.0f;
}

bool EnemySpider::HasShootClip() const {
  const engine::ClipAnimation* animation = _characterAnimation.get();
  return animation != nullptr && animation->clip("Shoot") != nullptr;
}

void EnemySpider::AttackStep() {
  if (_target.get() == nullptr) {
    GoIdle();
    return;
  }
  UpdateCanSeeTarget();
  LookAtTarget();
  const bool at_rest = ShootClipAtRest();
  // Without a "Shoot" clip nothing times the next throw, but the spider still follows a target that
  // walks away or hides instead of standing in its attack for good.
  const bool may_leave = at_rest || !HasShootClip();
  if ((DistanceToTarget() > attackDistance + kAttackSlack || !canSeeTarget) && may_leave) GoChasing();
  // The next ball once the last throw's clip has ended; it also wins over the chase above.
  if (at_rest && canSeeTarget) GoAttacking();
}

bool EnemySpider::IsOwnPart(const engine::SceneObject* hit) const {
  for (const engine::SceneObject* at = hit; at != nullptr; at = at->parent())
    if (at == &object()) return true;
  return false;
}

void EnemySpider::UpdateCanSeeTarget() {
  canSeeTarget = true;
  const engine::SceneObject* target = _target.get();
  if (target == nullptr) {
    canSeeTarget = false;
    return;
  }
  const engine::Vec3 eye = transform().position() + engine::Vec3{0.0f, kEyeHeight, 0.0f};
  auto* physics = world().system<engine::PhysicsWorld>();
  if (physics != nullptr) {
    // The first collider met that is not the spider's own body (its hit zone reaches above the eye
    // on a large spider, and its own parts never hide the target from it).
    for (const engine::RaycastHit& hit :
         physics->raycast_all(eye, target->transform().position() - eye, engine::PhysicsWorld::unlimited,
                              engine::default_query_mask)) {
      if (IsOwnPart(hit.object)) continue;
      // Anything but the target's own node blocks the view, parts of other objects too.
      if (hit.object != target) {
        canSeeTarget = false;
        timeSeeingPlayer = 0.0f;
        return;
      }
      break;
    }
  }
  timeSeeingPlayer += world().time().delta();
}

void EnemySpider::CreateLavaBall() {
  // With no target to measure the ball gets the far push.
  const engine::SceneObject* target = _target.get();
  const float distance = target != nullptr ? DistanceToTarget() : kFarThrowDistance + 1.0f;
  const engine::SceneObject* from = _lavaBallPos.get();
  const engine::Vec3 at = from != nullptr ? from->transform().position() : transform().position();
  engine::SceneObject* ball = SpawnFactory::SpawnLavaBall(at);
  engine::log::debug("dist = {}", distance);
  if (ball == nullptr) return;
  auto* body = ball->get_component<engine::Rigidbody>();
  if (body == nullptr) return;
  const float push = distance > kFarThrowDistance ? kFarPush : kNearPush;
  body->add_force(transform().forward() * push, engine::ForceMode::force);
}

void EnemySpider::OnDie(bool byPlayer) {
  CreateRagdoll();
  if (byPlayer) GameModel::OnEnemyKilled();
  GameModel::RemoveEnemy(this);
  world().destroy(&object());
}

void EnemySpider::CreateRagdoll() {
  SpawnFactory::SpawnSpiderRagdoll(transform().position(), transform().rotation());
}

}  // namespace fivezones
