#include "model/spawn_factory.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/process_state.h"
#include "model/game_world.h"
#include "platform/base/log_capture.h"
#include "platform/services/settings_store.h"
#include "support/engine/test_world.h"

namespace fivezones {
namespace {

using engine::Quat;
using engine::SceneObject;
using engine::Vec3;

const Vec3 kAt{3, 0, -2};
const Quat kTurned = engine::quat_from_euler({0, 90, 0});

struct SpawnCase {
  const char* path;
  std::function<SceneObject*()> spawn;
  bool keeps_rotation;  // false: the identity rotation
};

// Every template here is named after its own resource path, so the spawned object tells which was used.
class SpawnFactoryPaths : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetProcessStateForTests();
    for (const SpawnCase& c : Cases()) {
      content.template_file(c.path, std::string(R"({"name": ")") + c.path + "\"}");
    }
    for (int zone = 0; zone < 5; ++zone) {
      content.scene("Zone" + std::to_string(zone),
                    R"({"objects": [{"name": "Zone)" + std::to_string(zone) + "\"}]}");
    }
    world = content.make_world();
    GameWorld::Bind(world.get());
  }
  void TearDown() override { ResetProcessStateForTests(); }

  static std::vector<SpawnCase> Cases() {
    using F = SpawnFactory;
    return {
        {"Game/WeaponPickups/SpawnPickup", [] { return F::SpawnPickupAppearFx(kAt); }, false},
        {"Game/Pickup", [] { return F::SpawnPickupFx(kAt); }, false},
        {"TextEffects/GoodKill", [] { return F::SpawnGoodKillText(kAt); }, false},
        {"TextEffects/DoubleKill", [] { return F::SpawnDoubleKillText(kAt); }, false},
        {"TextEffects/TripleKill", [] { return F::SpawnTripleKillText(kAt); }, false},
        {"TextEffects/MegaKill", [] { return F::SpawnMegaKillText(kAt); }, false},
        {"Game/Ragdoll", [] { return F::SpawnRagdoll(kAt, kTurned); }, true},
        {"Game/SpiderRagdoll", [] { return F::SpawnSpiderRagdoll(kAt, kTurned); }, true},
        {"Game/RagdollZombie", [] { return F::SpawnZombieRagdoll(kAt, kTurned); }, true},
        {"Game/LavaBall", [] { return F::SpawnLavaBall(kAt); }, false},
        {"Game/ExplosionLavaBall", [] { return F::SpawnLavaExplosion(kAt); }, false},
        {"Game/BloodImpact", [] { return F::SpawnBloodImpact(kAt, kTurned); }, true},
        {"Game/ZombieBloodImpact", [] { return F::SpawnZombieBloodImpact(kAt, kTurned); }, true},
        {"Game/BulletImpact", [] { return F::SpawnBulletImpact(kAt, kTurned); }, true},
        {"Game/EnemyMeleeKnight", [] { return F::SpawnEnemy(kAt, EnemyType::MeleeKnight); }, false},
        {"Game/EnemyGun", [] { return F::SpawnEnemy(kAt, EnemyType::Gun); }, false},
        {"Game/FoodPickups/PickupHamEgg", [] { return F::SpawnFoodPickup(FoodType::HamEgg, kAt); }, false},
        {"Game/FoodPickups/PickupIceCream", [] { return F::SpawnFoodPickup(FoodType::IceCream, kAt); },
         false},
        {"Game/WeaponPickups/PickupAk47", [] { return F::SpawnWeaponPickup(WeaponType::Ak47, kAt); }, false},
        {"Game/GoldCoins", [] { return F::Spawn("Game/GoldCoins", kAt); }, false},
    };
  }

  testing::TestContent content;
  std::unique_ptr<engine::World> world;
};

TEST_F(SpawnFactoryPaths, EachOperationSpawnsItsPathWithItsRotationRule) {
  for (const SpawnCase& c : Cases()) {
    SceneObject* spawned = c.spawn();
    ASSERT_NE(spawned, nullptr) << c.path;
    EXPECT_EQ(spawned->name(), c.path);
    EXPECT_EQ(spawned->parent(), nullptr) << c.path;
    EXPECT_EQ(spawned->transform().position(), kAt) << c.path;
    const Quat expected = c.keeps_rotation ? kTurned : engine::quat_identity;
    EXPECT_NEAR(std::abs(glm::dot(spawned->transform().rotation(), expected)), 1.0f, 1e-5f) << c.path;
  }
}

TEST_F(SpawnFactoryPaths, TwoSpawnsAtOnePlaceAreIndependent) {
  SceneObject* a = SpawnFactory::SpawnRagdoll(kAt, kTurned);
  SceneObject* b = SpawnFactory::SpawnRagdoll(kAt, kTurned);
  ASSERT_NE(a, b);
  world->destroy(a);
  world->tick();
  EXPECT_NE(world->find_object("Game/Ragdoll"), nullptr);
}

TEST_F(SpawnFactoryPaths, MissingTemplateLogsAndGivesNone) {
  engine::LogCapture log;
  EXPECT_EQ(SpawnFactory::SpawnWeaponPickup(WeaponType::None, kAt), nullptr);
  EXPECT_TRUE(log.contains("Game/WeaponPickups/PickupNone")) << log.text();
}

struct ZoneCase {
  int stored;  // -1: nothing stored
  const char* scene;
  bool warns;
};

class SpawnFactoryZones : public SpawnFactoryPaths, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(SpawnFactoryZones, LoadsTheStoredZoneAdditivelyAndNeverRewritesIt) {
  const ZoneCase c = GetParam();
  if (c.stored != -1) world->settings().set_int("LAST_PLAYED_ZONE", c.stored);
  engine::LogCapture log;
  SpawnFactory::LoadZoneScene();
  world->tick();
  EXPECT_TRUE(world->is_scene_loaded(c.scene)) << log.text();
  EXPECT_TRUE(log.contains(std::string("levelName = ") + c.scene)) << log.text();
  EXPECT_EQ(log.contains("is not a zone"), c.warns) << log.text();
  if (c.stored != -1) {
    EXPECT_EQ(world->settings().get_int("LAST_PLAYED_ZONE", -99), c.stored);
  }
}

INSTANTIATE_TEST_SUITE_P(Stored, SpawnFactoryZones,
                         ::testing::Values(ZoneCase{-1, "Zone0", false}, ZoneCase{2, "Zone2", false},
                                           ZoneCase{4, "Zone4", false}, ZoneCase{5, "Zone0", true},
                                           ZoneCase{-3, "Zone0", true}));

}  // namespace
}  // namespace fivezones
