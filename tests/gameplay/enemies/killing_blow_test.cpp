// A blow that kills its target destroys the target's object within the hit; each striking enemy
// still leaves its blood where the target stood, and play goes on.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "gameplay/enemies/enemy_base.h"
#include "gameplay/enemies/enemy_stickman.h"
#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "model/weapon_type.h"
#include "platform/base/ref.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "support/game/play_fixture.h"

namespace fivezones::testing {
namespace {

// A still enemy of a hostile team, all but dead, that goes away when it dies.
class FrailEnemy : public EnemyBase {
 public:
  FrailEnemy() {
    _health = 1e-6f;
    Team = 1;
  }
  void OnDie(bool /*byPlayer*/) override { world().destroy(&object()); }
};

class KillingBlowTest : public PlayFixture {
 protected:
  void Restart() {
    TearDown();
    SetUp();
  }

  std::vector<engine::SceneObject*> BloodImpacts() {
    std::vector<engine::SceneObject*> found;
    for (const auto& object : world().objects()) {
      if (!object->is_destroyed() && object->name() == "BloodImpact") found.push_back(object.get());
    }
    return found;
  }

  // Runs frames, holding the striker and the target where they stand, until the target is gone.
  bool RunUntilGone(engine::SceneObject& striker, engine::SceneObject& target, float seconds) {
    const engine::Vec3 striker_at = striker.transform().position();
    const engine::Vec3 target_at = target.transform().position();
    const engine::Ref<engine::SceneObject> striker_ref = &striker;
    const engine::Ref<engine::SceneObject> target_ref = &target;
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f) && target_ref; ++frame) {
      striker_ref.get()->transform().set_position(striker_at);
      target_ref.get()->transform().set_position(target_at);
      world().tick();
    }
    return !target_ref;
  }
};

TEST_F(KillingBlowTest, ABlowThatKillsThePlayerBleedsWhereThePlayerStood) {
  const char* const strikers[] = {"Game/EnemyMelee", "Game/EnemyMeleeKnight", "Game/EnemyZombie",
                                  "Game/EnemyGun"};
  for (const char* path : strikers) {
    SCOPED_TRACE(path);
    const engine::Vec3 player_at{1.5f, 0.0f, 0.0f};
    StickmanController& player = PlacePlayer(player_at);
    int died = 0;
    GameModel::PlayerDied.Subscribe(this, "died", [&died] { ++died; });
    engine::SceneObject& enemy = Place(path, {0, 0, 0});
    world().run_frames(2);  // set up
    if (auto* gunman = enemy.get_component<EnemyStickman>()) gunman->SetWeaponForTests(WeaponType::M16);
    GameModel::DamagePlayer(1.0f - 1e-6f);  // any blow now kills
    ASSERT_GE(GameModel::PlayerHealth(), 0.0f);

    ASSERT_TRUE(RunUntilGone(enemy, player.object(), 5.0f));
    EXPECT_EQ(died, 1);
    EXPECT_FALSE(GameModel::Player);
    const auto impacts = BloodImpacts();
    ASSERT_EQ(impacts.size(), 1u);  // the first blow was the last
    EXPECT_LT(glm::distance(impacts.front()->transform().position(), player_at), 1e-4f);
    world().run_frames(30);  // the enemy carries on without its target
    GameModel::PlayerDied.Unsubscribe(this, "died");
    Restart();
  }
}

TEST_F(KillingBlowTest, AZombieThatKillsAnotherEnemyBleedsWhereItStood) {
  PlacePlayer({60, 0, 0});
  engine::SceneObject& zombie = Place("Game/EnemyZombie", {0, 0, 0});
  const engine::Vec3 victim_at{1.5f, 0.0f, 0.0f};
  engine::SceneObject& victim = world().create_object("Victim");
  victim.transform().set_position(victim_at);
  victim.add_component<engine::BoxCollider>()->set_size({0.8f, 2.0f, 0.8f});
  GameModel::AddEnemy(victim.add_component<FrailEnemy>());

  // The zombie turns on the nearer enemy at its first search, 1 to 2 s after set-up.
  ASSERT_TRUE(RunUntilGone(zombie, victim, 5.0f));
  const auto impacts = BloodImpacts();
  ASSERT_EQ(impacts.size(), 1u);
  EXPECT_LT(glm::distance(impacts.front()->transform().position(), victim_at), 1e-4f);
  EXPECT_EQ(GameModel::KilledEnemiesCount, 0);  // not the player's kill
}

}  // namespace
}  // namespace fivezones::testing
