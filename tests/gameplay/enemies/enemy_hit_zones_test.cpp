// Every enemy kind, at every size it can draw, can be shot dead by the player standing on level
// ground or on a step up or down from the enemy's floor: the aim's rays run a metre apart from the
// player's feet, so each kind needs something to hit more than a metre tall even at its smallest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/enemies/enemy_base.h"
#include "gameplay/player/auto_aim.h"
#include "gameplay/player/player_test_support.h"
#include "model/game_model.h"
#include "model/weapon_type.h"
#include "platform/base/ref.h"
#include "platform/core/scene_object.h"

namespace fivezones::testing {
namespace {

// An enemy template with the smallest and largest size its kind draws when it starts.
struct Kind {
  const char* path;
  float smallest;
  float largest;
  // Seconds a player-held M16 needs for the template's health at 60 frames per second, with room.
  float killWithin;
};
const Kind kKinds[] = {
    {"Game/EnemyGun", 1.0f, 1.4f, 2.5f},          {"Game/EnemyMelee", 0.45f, 0.85f, 2.5f},
    {"Game/EnemyMeleeSword", 0.45f, 0.85f, 3.5f}, {"Game/EnemyMeleeKnight", 0.45f, 0.85f, 5.5f},
    {"Game/EnemyAlien", 0.45f, 0.85f, 4.0f},      {"Game/EnemyZombie", 0.4f, 0.5f, 1.5f},
};

// Where the two stand: the floor under the player and under the enemy, metres above the ground.
struct Floors {
  const char* name;
  float player;
  float enemy;
};

class EnemyHitZonesTest : public PlayerTest {
 protected:
  // A fresh world and play state for the next case of a table.
  void Restart() {
    TearDown();
    SetUp();
  }

  // A block whose top is `height` above the ground, centred under `at`; the nav mesh is rebuilt so
  // that an enemy held on it stays on its top.
  void AddStep(const engine::Vec3& at, float height) {
    if (height <= 0.0f) return;
    AddWall({at.x, height / 2.0f, at.z}, {4.0f, height, 4.0f}, "Step");
    BuildGround();
  }

  // The kind's enemy drawn at `scale` (its start draws a size; this one is set after it), held
  // `distance` metres ahead of the player.
  EnemyBase& PlaceEnemy(const Kind& kind, float scale, const engine::Vec3& at) {
    engine::SceneObject& object = Place(kind.path, at);
    world().tick();  // starts, drawing its size
    object.transform().set_local_scale({scale, scale, scale});
    auto* enemy = object.get_component<EnemyBase>();
    EXPECT_NE(enemy, nullptr) << kind.path;
    return *enemy;
  }

  // Holds fire with an M16 for up to `seconds`, keeping the enemy where it stands and the player's
  // health full (enemies that reach the player hit back). True when the enemy died.
  bool FireUntilDead(EnemyBase& enemy, const engine::Vec3& hold, float seconds) {
    GameModel::EquipWeapon(WeaponType::M16);
    GameModel::CurrentWeapon = WeaponType::M16;
    const engine::Ref<engine::SceneObject> target = &enemy.object();
    const int frames = static_cast<int>(seconds * 60.0f);
    input.hold_button("Fire1", Next(), Next() + frames);
    for (int frame = 0; frame < frames && target; ++frame) {
      target.get()->transform().set_position(hold);
      GameModel::HealPlayer(1.0f);
      world().tick();
    }
    input.clear();
    return !target;
  }
};

TEST_F(EnemyHitZonesTest, EveryKindAtEverySizeDiesUnderFireFromLevelGroundAndFromSteps) {
  const Floors level{"level ground", 0.0f, 0.0f};
  const Floors steps[] = {{"player 0.3 m up", 0.3f, 0.0f},
                          {"player 0.5 m up", 0.5f, 0.0f},
                          {"player 0.3 m down", 0.0f, 0.3f},
                          {"player 0.5 m down", 0.0f, 0.5f}};
  struct Case {
    Floors floors;
    float distance;
  };
  std::vector<Case> cases;
  for (float distance : {3.0f, 12.0f, 40.0f})
    cases.push_back({level, distance});
  for (const Floors& floors : steps)
    cases.push_back({floors, 8.0f});

  for (const Kind& kind : kKinds) {
    for (float scale : {kind.smallest, kind.largest}) {
      for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << kind.path << " at scale " << scale << ", " << c.floors.name
                                          << ", " << c.distance << " m ahead");
        const engine::Vec3 enemy_at{0.0f, c.floors.enemy, c.distance};
        AddStep({0.0f, 0.0f, 0.0f}, c.floors.player);
        AddStep(enemy_at, c.floors.enemy);
        SpawnPlayer({0.0f, c.floors.player, 0.0f});  // facing +z, at the enemy
        EnemyBase& enemy = PlaceEnemy(kind, scale, enemy_at);
        EXPECT_TRUE(FireUntilDead(enemy, enemy_at, kind.killWithin));
        Restart();
      }
    }
  }
}

}  // namespace
}  // namespace fivezones::testing
