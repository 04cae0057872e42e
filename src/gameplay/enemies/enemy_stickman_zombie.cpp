/*
 * Drives an enemy that closes in on its target and strikes at short range, as a state machine:
 * updateStep points at the idle, chase or attack step, the go... methods switch it, and OnUpdate
 * runs it once a frame. OnStart picks the size and schedules Init, which picks gait and swing
 * clips and starts the first state. A swing does its harm through a delayed check, not through the
 * attack step. The target is shared by all steps and may vanish between frames, so each step reads
 * it afresh. Death and the distance despawn share the removed flag, so only one of them takes
 * effect.
 */
#include "gameplay/enemies/enemy_stickman_zombie.h"

#include <glm/geometric.hpp>

#include "gameplay/enemies/strike_animation_events.h"
#include "gameplay/objects/destroy_after_time.h"
#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "model/spawn_factory.h"
#include "model/weapon_tables.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/fields.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/nav/nav_agent.h"

namespace fivezones {

namespace {
// Health every zombie starts with once set up, whatever its template holds.
constexpr float kSetUpHealth = 0.5f;
// Largest hit: this many times the frame time.
constexpr float kHitDamageScale = 10.0f;
}  // namespace

void EnemyStickmanZombie::describe(engine::Fields& fields) {
  EnemyBase::describe(fields);
  fields.field("_agent", _agent);
  fields.field("_characterAnimation", _characterAnimation);
  fields.field("_enemyType", _enemyType);
}

void EnemyStickmanZombie::OnStart() {
  if (!_agent) {
    engine::log::warn("EnemyStickmanZombie on '{}': no navigation agent; it will not move", object().path());
  }
  if (!_characterAnimation) {
    engine::log::warn("EnemyStickmanZombie on '{}': no clip animation; swings end at once", object().path());
  }
  engine::Random& random = world().random();
  const float scale = 0.4f + 0.1f * random.value();
  transform().set_local_scale({scale, scale, scale});
  invoke("Init", 0.01f, [this] { Init(); });
  // One check, 10 to 11 seconds after start; it does not reschedule itself, so a zombie that is
  // near the player then is not tested again by it.
  invoke("despawnIfFar", 10.0f + random.value(), [this] { despawnIfFar(); });
}

void EnemyStickmanZombie::Init() {
  GameModel::AddEnemy(this);
  engine::Random& random = world().random();
  engine::NavAgent* agent = _agent.get();
  // This speed of 2 to 3 lasts only for the running variant; the walking variants replace it
  // below.
  if (agent) agent->set_speed(2.0f + random.value());
  // The upper bound is excluded, giving 0, 1 or 2: 0 and 1 become the clips "Walk0" and "Walk1" at
  // speed 2 to 4, and 2 becomes "Run". The names must be set before goChase, which plays them.
  walkVariant = random.range(0, 3);
  if (walkVariant == 2) {
    moveAnimName = "Run";
  } else {
    const float walk_speed = random.range(2.0f, 4.0f);
    if (agent) agent->set_speed(walk_speed);
    moveAnimName = "Walk" + std::to_string(walkVariant);
  }
  attackVariant = random.range(0, 2);
  attackAnimName = "Attack" + std::to_string(attackVariant);

  StickmanController* player = GameModel::Player.get();
  // Without a player the zombie keeps its current health and schedules no search here; idleStep
  // looks for a target each frame instead.
  if (!player) {
    goIdle();
    return;
  }
  _target = &player->object();
  WeaponTables::Init();
  _health = kSetUpHealth;
  invoke("FindClosestTarget", 1.0f + random.value(), [this] { FindClosestTarget(); });
  goChase();
}

void EnemyStickmanZombie::OnUpdate() {
  // Null until Init has run, so the zombie does nothing in its first moments.
  if (updateStep != nullptr) (this->*updateStep)();
}

void EnemyStickmanZombie::ShootAttack() {
  goIdle();
}

bool EnemyStickmanZombie::on_animation_event(std::string_view function) {
  return AnswerStrikeAnimationEvent(*this, function);
}

void EnemyStickmanZombie::Play(const std::string& clip) {
  // An unknown clip is reported once by the animation; the AI goes on without it.
  if (engine::ClipAnimation* animation = _characterAnimation.get()) animation->play(clip);
}

bool EnemyStickmanZombie::ClipPlaying() const {
  const engine::ClipAnimation* animation = _characterAnimation.get();
  return animation && animation->is_playing();
}

// Measured in three dimensions between the two origins, so a height difference counts towards
// reach as well.
float EnemyStickmanZombie::DistanceTo(const engine::SceneObject& target) const {
  return glm::distance(transform().position(), target.transform().position());
}

void EnemyStickmanZombie::goIdle() {
  // The agent is not stopped: it is only sent to where it stands.
  if (engine::NavAgent* agent = _agent.get()) agent->set_destination(transform().position());
  Play("Idle");
  updateStep = &EnemyStickmanZombie::idleStep;
}

void EnemyStickmanZombie::goChase() {
  Play(moveAnimName);
  updateStep = &EnemyStickmanZombie::chaseStep;
}

void EnemyStickmanZombie::goAttack() {
  updateStep = &EnemyStickmanZombie::attackStep;
  Play(attackAnimName);
  // One check per swing; an earlier swing's pending check still runs.
  invoke("meleeHitCheck", HitDelay, [this] { meleeHitCheck(); });
}

// A target nearer than _minDetectDist leads to a chase even when it is already within reach;
// chaseStep then starts the swing on the next frame.
void EnemyStickmanZombie::idleStep() {
  const engine::SceneObject* target = _target.get();
  if (!target) {
    FindClosestTarget();
    return;
  }
  transform().look_at(target->transform().position());
  const float distance = DistanceTo(*target);
  if (distance < _minDetectDist) {
    goChase();
  } else if (distance <= attackRange) {
    goAttack();
  }
}

void EnemyStickmanZombie::chaseStep() {
  const engine::SceneObject* target = _target.get();
  if (!target) {
    goIdle();
    return;
  }
  if (!ClipPlaying()) Play(moveAnimName);
  const float distance = DistanceTo(*target);
  if (distance > attackRange) {
    // Renewed every frame so the agent follows a moving target. No distance ends the chase; only
    // reaching or losing the target does.
    if (engine::NavAgent* agent = _agent.get()) agent->set_destination(target->transform().position());
  } else {
    goAttack();
  }
}

void EnemyStickmanZombie::attackStep() {
  const engine::SceneObject* target = _target.get();
  if (!target) {
    goIdle();
    FindClosestTarget();
    return;
  }
  engine::Vec3 level_target = target->transform().position();
  // Looking at a point on the zombie's own height turns it sideways only, so it does not tilt
  // towards a higher or lower target.
  level_target.y = transform().position().y;
  transform().look_at(level_target);
  const float distance = DistanceTo(*target);
  // The extra metre stops flicker between states at the edge of reach: with an attackRange of 3, a
  // swing starts at 3 but the chase resumes only beyond 4.
  if (distance > attackRange + 1.0f) {
    goChase();
  } else if (!ClipPlaying()) {
    goAttack();
  }
}

void EnemyStickmanZombie::meleeHitCheck() {
  // Target and distance are read when the check runs, not when the swing began, so a target that
  // has stepped out of HitReach by then is unharmed.
  const engine::SceneObject* target = _target.get();
  if (target && DistanceTo(*target) <= HitReach) applyMeleeHit();
}

void EnemyStickmanZombie::applyMeleeHit() {
  engine::SceneObject* target = _target.get();
  if (!target) return;
  // Read before the hit: a killed enemy's object reads empty once its death removed it.
  const engine::Vec3 target_position = target->transform().position();
  // Scales with the length of the frame in which the check runs: at 0.02 s a hit takes between 0
  // and 0.2.
  const float damage = world().random().value() * kHitDamageScale * world().time().delta();
  if (targetIsPlayer) {
    if (!GameModel::Player) return;
    GameModel::DamagePlayer(damage);
    GameModel::RaisePlayerHitByEnemy();
  } else if (EnemyBase* enemy = _targetEnemyBase.get()) {
    // Passing false marks the damage as not dealt by the player.
    enemy->GetDamage(damage, false);
  }
  SpawnFactory::SpawnBloodImpact(target_position, transform().rotation());
}

void EnemyStickmanZombie::despawnIfFar() {
  StickmanController* player = GameModel::Player.get();
  if (!player) return;
  if (glm::distance(transform().position(), player->transform().position()) > DespawnDistance) {
    OnDieNoRagdoll();
  }
}

// Removal without a body. It does nothing once a death is under way, and it reports to
// OnEnemyKilled but leaves the zombie count and the per-kind kills unchanged.
void EnemyStickmanZombie::OnDieNoRagdoll() {
  if (removed || IsDying()) return;
  removed = true;
  GameModel::OnEnemyKilled();
  GameModel::RemoveEnemy(this);
  world().destroy(&object());
}

void EnemyStickmanZombie::OnDie(bool byPlayer) {
  if (removed) return;
  // Set before the calls below, so a second death or a despawn arriving during them returns at
  // once.
  removed = true;
  GameModel::RemoveEnemy(this);
  CreateRagdoll();
  if (byPlayer) {
    GameModel::LogEvent("Killed Enemy Zombie Stickman");
    // Raised before RaiseZombieKilled, so whoever reacts to that event already reads the new
    // count.
    GameModel::SetZombiesKilled(GameModel::ZombiesKilled() + 1);
    GameModel::OnEnemyKilled();
    GameModel::RaiseZombieKilled();
    GameModel::AddKill(_enemyType);
  }
  world().destroy(&object());
}

void EnemyStickmanZombie::CreateRagdoll() {
  // A missing template is reported by the content library; the death goes on without a body.
  engine::SceneObject* ragdoll =
      SpawnFactory::SpawnZombieRagdoll(transform().position(), transform().rotation());
  if (!ragdoll) return;
  // The x scale stands for all three axes because OnStart scales the body evenly. This runs before
  // the zombie's object is destroyed, as it needs its transform.
  const float scale = transform().local_scale().x;
  ragdoll->transform().set_local_scale({scale, scale, scale});
  ragdoll->add_component<DestroyAfterTime>()->TimerMax = RagdollLifetime;
}

}  // namespace fivezones
