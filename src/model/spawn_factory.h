#pragma once

#include <string>
#include <string_view>

#include "model/enemy_type.h"
#include "model/food_type.h"
#include "model/weapon_type.h"
#include "platform/base/math_types.h"

namespace engine {
class SceneObject;
}

namespace fivezones {

// The one place where the game creates objects at run time from templates stored under resource
// paths, and loads a zone's environment into the play scene. Every operation returns the new object,
// or null when the content has no template under the path (logged once per path) or no world is
// bound; callers test for it.
class SpawnFactory {
 public:
  static constexpr std::string_view PickupPath = "Game/Pickup";
  static constexpr std::string_view ZombieBloodImpactPath = "Game/ZombieBloodImpact";
  static constexpr std::string_view BloodImpactPath = "Game/BloodImpact";
  static constexpr std::string_view BulletImpactPath = "Game/BulletImpact";
  static constexpr std::string_view RagdollPath = "Game/Ragdoll";
  static constexpr std::string_view SpiderRagdollPath = "Game/SpiderRagdoll";
  static constexpr std::string_view WeaponPickupPath = "Game/WeaponPickups/Pickup";
  static constexpr std::string_view FoodPickupPath = "Game/FoodPickups/Pickup";
  static constexpr std::string_view EnemyPath = "Game/Enemy";
  static constexpr std::string_view LavaBallPath = "Game/LavaBall";
  static constexpr std::string_view LavaExplosionPath = "Game/ExplosionLavaBall";
  static constexpr std::string_view GoodKillPath = "TextEffects/GoodKill";
  static constexpr std::string_view DoubleKillPath = "TextEffects/DoubleKill";
  static constexpr std::string_view TripleKillPath = "TextEffects/TripleKill";
  static constexpr std::string_view MegaKillPath = "TextEffects/MegaKill";

  // One instance of the template at `path`, at the top of the current scene.
  static engine::SceneObject* Spawn(std::string_view path, const engine::Vec3& position,
                                    const engine::Quat& rotation);
  static engine::SceneObject* Spawn(std::string_view path, const engine::Vec3& position);

  static engine::SceneObject* SpawnPickupAppearFx(const engine::Vec3& position);
  static engine::SceneObject* SpawnPickupFx(const engine::Vec3& position);
  static engine::SceneObject* SpawnGoodKillText(const engine::Vec3& position);
  static engine::SceneObject* SpawnDoubleKillText(const engine::Vec3& position);
  static engine::SceneObject* SpawnTripleKillText(const engine::Vec3& position);
  static engine::SceneObject* SpawnMegaKillText(const engine::Vec3& position);
  static engine::SceneObject* SpawnRagdoll(const engine::Vec3& position, const engine::Quat& rotation);
  static engine::SceneObject* SpawnSpiderRagdoll(const engine::Vec3& position, const engine::Quat& rotation);
  static engine::SceneObject* SpawnZombieRagdoll(const engine::Vec3& position, const engine::Quat& rotation);
  static engine::SceneObject* SpawnLavaBall(const engine::Vec3& position);
  static engine::SceneObject* SpawnLavaExplosion(const engine::Vec3& position);
  static engine::SceneObject* SpawnBloodImpact(const engine::Vec3& position, const engine::Quat& rotation);
  static engine::SceneObject* SpawnZombieBloodImpact(const engine::Vec3& position,
                                                     const engine::Quat& rotation);
  static engine::SceneObject* SpawnBulletImpact(const engine::Vec3& position, const engine::Quat& rotation);
  static engine::SceneObject* SpawnEnemy(const engine::Vec3& position, EnemyType type);
  static engine::SceneObject* SpawnFoodPickup(FoodType type, const engine::Vec3& position);
  static engine::SceneObject* SpawnWeaponPickup(WeaponType type, const engine::Vec3& position);

  // Loads "Zone" + the stored last played zone additively; a stored zone outside 0..4 loads "Zone0".
  static void LoadZoneScene();
  // The scene LoadZoneScene would load for a stored zone number.
  static std::string ZoneSceneName(int zone);
};

}  // namespace fivezones
