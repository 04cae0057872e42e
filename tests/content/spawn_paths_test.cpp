// Every object the game can create at run time has its template in the content: each operation of
// the spawn factory, each value of the enumerations whose names make paths, and the paths callers
// hand to the general spawn. Paths come from the code's own operations and enumerations, so a new
// value is checked as soon as it exists.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "gameplay/weapons/stickman_sounds.h"
#include "gameplay/weapons/weapon_spawner.h"
#include "model/enemy_type.h"
#include "model/food_type.h"
#include "model/mission_database.h"
#include "model/spawn_factory.h"
#include "model/weapon_type.h"
#include "platform/core/content_library.h"
#include "platform/core/world.h"
#include "support/game/game_fixture.h"

namespace fivezones::testing {
namespace {

using engine::SceneObject;
using engine::Vec3;

const Vec3 kAt{0.0f, 0.0f, 0.0f};

struct Spawn {
  std::string what;
  std::function<SceneObject*()> spawn;
};

std::vector<Spawn> NamedOperations() {
  using F = SpawnFactory;
  const engine::Quat r = engine::quat_identity;
  return {
      {"SpawnPickupAppearFx", [] { return F::SpawnPickupAppearFx(kAt); }},
      {"SpawnPickupFx", [] { return F::SpawnPickupFx(kAt); }},
      {"SpawnGoodKillText", [] { return F::SpawnGoodKillText(kAt); }},
      {"SpawnDoubleKillText", [] { return F::SpawnDoubleKillText(kAt); }},
      {"SpawnTripleKillText", [] { return F::SpawnTripleKillText(kAt); }},
      {"SpawnMegaKillText", [] { return F::SpawnMegaKillText(kAt); }},
      {"SpawnRagdoll", [r] { return F::SpawnRagdoll(kAt, r); }},
      {"SpawnSpiderRagdoll", [r] { return F::SpawnSpiderRagdoll(kAt, r); }},
      {"SpawnZombieRagdoll", [r] { return F::SpawnZombieRagdoll(kAt, r); }},
      {"SpawnLavaBall", [] { return F::SpawnLavaBall(kAt); }},
      {"SpawnLavaExplosion", [] { return F::SpawnLavaExplosion(kAt); }},
      {"SpawnBloodImpact", [r] { return F::SpawnBloodImpact(kAt, r); }},
      {"SpawnZombieBloodImpact", [r] { return F::SpawnZombieBloodImpact(kAt, r); }},
      {"SpawnBulletImpact", [r] { return F::SpawnBulletImpact(kAt, r); }},
  };
}

std::vector<Spawn> EnumeratedOperations() {
  std::vector<Spawn> spawns;
  for (const auto& [name, type] : engine::EnumNames<EnemyType>::entries()) {
    spawns.push_back(
        {"SpawnEnemy " + std::string(name), [type] { return SpawnFactory::SpawnEnemy(kAt, type); }});
  }
  for (const auto& [name, type] : engine::EnumNames<FoodType>::entries()) {
    spawns.push_back({"SpawnFoodPickup " + std::string(name),
                      [type] { return SpawnFactory::SpawnFoodPickup(type, kAt); }});
  }
  // Every weapon a spot can place (a gunman drops one of the same): None and Sniper have no pickup
  // and are placed as another weapon.
  std::set<WeaponType> placeable;
  for (const auto& [name, drawn] : engine::EnumNames<WeaponType>::entries()) {
    for (bool allow_pistols : {true, false})
      placeable.insert(WeaponSpawner::PlacedWeapon(drawn, allow_pistols));
  }
  for (WeaponType weapon : placeable) {
    spawns.push_back({"SpawnWeaponPickup " + std::string(engine::enum_name(weapon)),
                      [weapon] { return SpawnFactory::SpawnWeaponPickup(weapon, kAt); }});
  }
  return spawns;
}

// Paths the callers pass to the general spawn.
std::vector<Spawn> GeneralSpawns() {
  std::vector<std::string> paths = {// Mission items by objective, and the effects of picking them up.
                                    "Game/GoldCoins", "Game/Kitten", "Game/Hamster", "Game/Penguin",
                                    "Game/AlienKitten", "Game/GoldCoinsFx", "Game/KittenFx",
                                    // Firing sounds.
                                    std::string(StickmanSounds::PistolSoundPath),
                                    std::string(StickmanSounds::ShotgunSoundPath),
                                    // The objective card after the map's start button and after a loss.
                                    "FullScreenObjectiveUI"};
  for (int zone = 0; zone < MissionDatabase::ZoneCount; ++zone)
    paths.push_back("MenuMap/ZonesNewUI/MapZone" + std::to_string(zone));
  std::vector<Spawn> spawns;
  for (const std::string& path : paths)
    spawns.push_back({path, [path] { return SpawnFactory::Spawn(path, kAt); }});
  return spawns;
}

class SpawnPaths : public GameFixture {
 protected:
  void ExpectEveryOneSpawns(const std::vector<Spawn>& spawns) {
    ASSERT_FALSE(spawns.empty());
    for (const Spawn& s : spawns) {
      EXPECT_NE(s.spawn(), nullptr) << s.what << " has no template in the content";
    }
  }
};

TEST_F(SpawnPaths, EveryNamedOperationFindsItsTemplate) {
  ExpectEveryOneSpawns(NamedOperations());
}

TEST_F(SpawnPaths, EveryEnemyFoodAndPlaceableWeaponFindsItsTemplate) {
  ExpectEveryOneSpawns(EnumeratedOperations());
}

TEST_F(SpawnPaths, EveryPathGivenToTheGeneralSpawnHasATemplate) {
  ExpectEveryOneSpawns(GeneralSpawns());
}

TEST_F(SpawnPaths, EveryZoneEnvironmentIsAScene) {
  for (int zone = 0; zone < MissionDatabase::ZoneCount; ++zone) {
    EXPECT_TRUE(world().content().has_scene(SpawnFactory::ZoneSceneName(zone))) << zone;
  }
}

}  // namespace
}  // namespace fivezones::testing
