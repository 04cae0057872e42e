#include "gameplay/player/auto_aim.h"

#include "gameplay/enemies/enemy_base.h"
#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "model/spawn_factory.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/raycast_hit.h"

namespace fivezones {
namespace {

// The enemy a ray's hit stands for, or null for a hit on anything that is not an enemy (or an
// "Enemy"-tagged object that carries no enemy component).
EnemyBase* EnemyOfHit(const engine::RaycastHit& hit) {
  const engine::SceneObject* object = hit.object;
  if (!object) return nullptr;
  if (object->compare_tag("Enemy")) return object->get_component<EnemyBase>();
  if (object->compare_tag("EnemyHitZone")) return object->get_component_in_parent<EnemyBase>();
  return nullptr;
}

// The impact that the enemy's blood type calls for, at its blood point.
void SpawnEnemyImpact(const EnemyBase& enemy, const engine::Quat& rotation) {
  const engine::Vec3 position = enemy.BloodPosition();
  switch (enemy.BloodType) {
    case BloodType::RedBlood:
      SpawnFactory::SpawnBloodImpact(position, rotation);
      break;
    case BloodType::ZombieBlood:
      SpawnFactory::SpawnZombieBloodImpact(position, rotation);
      break;
    default:
      SpawnFactory::SpawnBulletImpact(position, rotation);
      break;
  }
}

}  // namespace

EnemyBase* AutoAim::FindAimedEnemy(engine::World& world, const engine::Transform& shooter) {
  auto* physics = world.system<engine::PhysicsWorld>();
  if (!physics) return nullptr;
  const engine::Vec3 origin = shooter.position();
  const engine::Vec3 forward = shooter.forward();
  for (int k = LowestRay; k <= HighestRay; ++k) {
    engine::RaycastHit hit;
    const engine::Vec3 from{origin.x, origin.y + static_cast<float>(k), origin.z};
    if (!physics->raycast(from, forward, Range, engine::default_query_mask, &hit)) continue;
    // The first enemy met ends the search, whether or not it may be taken.
    if (EnemyBase* candidate = EnemyOfHit(hit)) return candidate->enabled() ? candidate : nullptr;
  }
  return nullptr;
}

EnemyBase* AutoAim::FireTick(engine::World& world, const engine::Transform& shooter, float damage) {
  const engine::Quat rotation = shooter.rotation();
  if (EnemyBase* enemy = FindAimedEnemy(world, shooter)) {
    if (GameModel::Player) SpawnEnemyImpact(*enemy, rotation);
    enemy->GetDamage(damage, true);
    return enemy;
  }
  auto* physics = world.system<engine::PhysicsWorld>();
  if (!physics) return nullptr;
  engine::RaycastHit hit;
  if (!physics->raycast(shooter.position(), shooter.forward(), Range, engine::default_query_mask, &hit))
    return nullptr;
  if (!hit.object || hit.object->layer() == NoMarksLayer) return nullptr;
  // The mark faces back toward the shooter. A missing template gives no mark (logged by the world).
  if (engine::SceneObject* mark = SpawnFactory::SpawnBulletImpact(hit.point, rotation))
    mark->transform().rotate(engine::Vec3{0.0f, 180.0f, 0.0f}, engine::Space::self);
  return nullptr;
}

}  // namespace fivezones
