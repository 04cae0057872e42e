/*
 * Turns requests for effects, ragdolls, pickups and enemies into template paths and has the bound
 * world instantiate them. The named functions go through the two Spawn overloads, so the check for
 * a missing world stands in one place; kinds that come as an enumeration get their path from
 * EnumPath. LoadZoneScene is separate: it reads the stored zone, maps it to a scene name and asks
 * the world to add that scene. No state is kept here; the world is looked up afresh on each call.
 */
#include "model/spawn_factory.h"

#include "model/game_model.h"
#include "model/game_world.h"
#include "platform/base/log.h"
#include "platform/core/world.h"

namespace fivezones {
namespace {

// Zones of the map: "Zone0" to "Zone4".
constexpr int kZoneCount = 5;

// Joins a path prefix and the name of the value, so WeaponType::Ak47 after
// "Game/WeaponPickups/Pickup" gives "Game/WeaponPickups/PickupAk47". Renaming a value therefore
// changes which template is looked up.
template <typename E>
std::string EnumPath(std::string_view prefix, E value) {
  return std::string(prefix) + std::string(engine::enum_name(value));
}

}  // namespace

engine::SceneObject* SpawnFactory::Spawn(std::string_view path, const engine::Vec3& position,
                                         const engine::Quat& rotation) {
  engine::World* world = GameWorld::Get();
  if (!world) {
    engine::log::warn("SpawnFactory: no world to spawn \"{}\" in", path);
    return nullptr;
  }
  // An unknown path is logged once by the world and gives null, which callers test for.
  return world->instantiate(path, position, rotation);
}

engine::SceneObject* SpawnFactory::Spawn(std::string_view path, const engine::Vec3& position) {
  return Spawn(path, position, engine::quat_identity);
}

engine::SceneObject* SpawnFactory::SpawnPickupAppearFx(const engine::Vec3& position) {
  return Spawn("Game/WeaponPickups/SpawnPickup", position);
}

engine::SceneObject* SpawnFactory::SpawnPickupFx(const engine::Vec3& position) {
  return Spawn(PickupPath, position);
}

engine::SceneObject* SpawnFactory::SpawnGoodKillText(const engine::Vec3& position) {
  return Spawn(GoodKillPath, position);
}

engine::SceneObject* SpawnFactory::SpawnDoubleKillText(const engine::Vec3& position) {
  return Spawn(DoubleKillPath, position);
}

engine::SceneObject* SpawnFactory::SpawnTripleKillText(const engine::Vec3& position) {
  return Spawn(TripleKillPath, position);
}

engine::SceneObject* SpawnFactory::SpawnMegaKillText(const engine::Vec3& position) {
  return Spawn(MegaKillPath, position);
}

engine::SceneObject* SpawnFactory::SpawnRagdoll(const engine::Vec3& position, const engine::Quat& rotation) {
  return Spawn(RagdollPath, position, rotation);
}

engine::SceneObject* SpawnFactory::SpawnSpiderRagdoll(const engine::Vec3& position,
                                                      const engine::Quat& rotation) {
  return Spawn(SpiderRagdollPath, position, rotation);
}

engine::SceneObject* SpawnFactory::SpawnZombieRagdoll(const engine::Vec3& position,
                                                      const engine::Quat& rotation) {
  return Spawn("Game/RagdollZombie", position, rotation);
}

engine::SceneObject* SpawnFactory::SpawnLavaBall(const engine::Vec3& position) {
  return Spawn(LavaBallPath, position);
}

engine::SceneObject* SpawnFactory::SpawnLavaExplosion(const engine::Vec3& position) {
  return Spawn(LavaExplosionPath, position);
}

engine::SceneObject* SpawnFactory::SpawnBloodImpact(const engine::Vec3& position,
                                                    const engine::Quat& rotation) {
  return Spawn(BloodImpactPath, position, rotation);
}

engine::SceneObject* SpawnFactory::SpawnZombieBloodImpact(const engine::Vec3& position,
                                                          const engine::Quat& rotation) {
  return Spawn(ZombieBloodImpactPath, position, rotation);
}

engine::SceneObject* SpawnFactory::SpawnBulletImpact(const engine::Vec3& position,
                                                     const engine::Quat& rotation) {
  return Spawn(BulletImpactPath, position, rotation);
}

// The path is a temporary string that lives until Spawn returns, long enough for the string_view
// parameter; keep the call in one expression or hold the string in a variable.
engine::SceneObject* SpawnFactory::SpawnEnemy(const engine::Vec3& position, EnemyType type) {
  return Spawn(EnumPath(EnemyPath, type), position);
}

engine::SceneObject* SpawnFactory::SpawnFoodPickup(FoodType type, const engine::Vec3& position) {
  return Spawn(EnumPath(FoodPickupPath, type), position);
}

engine::SceneObject* SpawnFactory::SpawnWeaponPickup(WeaponType type, const engine::Vec3& position) {
  return Spawn(EnumPath(WeaponPickupPath, type), position);
}

// Keeps the result within the zones of the map: 4 gives "Zone4", while 5 and -1 both give "Zone0".
std::string SpawnFactory::ZoneSceneName(int zone) {
  return "Zone" + std::to_string(zone >= 0 && zone < kZoneCount ? zone : 0);
}

// The range is tested here only for the warning; the fallback itself happens in ZoneSceneName. A
// stored 7 logs the warning and then loads "Zone0".
void SpawnFactory::LoadZoneScene() {
  const int zone = GameModel::LastPlayedZone();
  if (zone < 0 || zone >= kZoneCount) {
    // An old or edited settings file; the stored value stays as it is.
    engine::log::warn("stored LAST_PLAYED_ZONE {} is not a zone (0..{}); loading Zone0", zone,
                      kZoneCount - 1);
  }
  const std::string name = ZoneSceneName(zone);
  engine::log::info("levelName = {}", name);
  // Without a world nothing is loaded, although the name has already been logged.
  if (engine::World* world = GameWorld::Get()) world->load_scene_additive(name);
}

}  // namespace fivezones
