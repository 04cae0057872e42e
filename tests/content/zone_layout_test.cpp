// Where play happens in the shipped scenes: every play scene, with each zone's environment where it
// loads one, stands on a nav mesh, and everything placed on it (the player's start, weapon spots,
// enemy spawn points, gunman spawners, the player's spawn points, waypoints, mission item, food and
// health spots) is on that mesh and clear of walls.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "gameplay/enemies/enemy_base.h"
#include "gameplay/enemies/level_enemy_spawner.h"
#include "gameplay/pickups/food_spawner.h"
#include "gameplay/pickups/health_spawner.h"
#include "gameplay/pickups/mission_item_spawner.h"
#include "gameplay/pickups/player_spawn_positions.h"
#include "gameplay/pickups/waypoints_list.h"
#include "gameplay/player/stickman_controller.h"
#include "gameplay/weapons/weapon_spawner.h"
#include "model/mission_database.h"
#include "platform/nav/navigation.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "support/game/play_scene_fixture.h"

namespace fivezones::testing {
namespace {

using engine::Vec3;

// Metres a spot keeps from any wall; a stickman is 0.4 m wide each way.
constexpr float kClearance = 1.0f;

struct Spot {
  std::string name;
  Vec3 position;
};

struct LayoutCase {
  const char* scene;
  std::optional<int> zone;
};

std::string CaseName(const LayoutCase& c) {
  return std::string(c.scene) + (c.zone ? "Zone" + std::to_string(*c.zone) : "");
}

void PrintTo(const LayoutCase& c, std::ostream* os) {
  *os << CaseName(c);
}

std::vector<LayoutCase> AllPlayScenes() {
  std::vector<LayoutCase> cases;
  for (int zone = 0; zone < MissionDatabase::ZoneCount; ++zone) {
    cases.push_back({"Survival", zone});
    cases.push_back({"GameLevels", zone});
  }
  cases.push_back({"Arena", std::nullopt});
  return cases;
}

class ZoneLayout : public PlaySceneFixture, public ::testing::WithParamInterface<LayoutCase> {
 protected:
  // What the scene places for play, where it stands after loading.
  std::vector<Spot> PlacedSpots() {
    std::vector<Spot> spots;
    auto add = [&](const engine::SceneObject& object) {
      spots.push_back({object.path(), object.transform().position()});
    };
    for (const auto* player : world().find_all<StickmanController>())
      add(player->object());
    for (const auto* spot : world().find_all<WeaponSpawner>())
      add(spot->object());
    for (const auto* spawner : world().find_all<LevelEnemySpawner>())
      add(spawner->object());
    for (const auto* spot : world().find_all<FoodSpawner>())
      add(spot->object());
    for (const auto* spot : world().find_all<HealthSpawner>())
      add(spot->object());
    for (const auto* spot : world().find_all<MissionItemSpawner>())
      add(spot->object());
    for (const auto* list : world().find_all<PlayerSpawnPositions>()) {
      for (const auto& point : list->Positions)
        add(*point.get());
    }
    for (const auto* list : world().find_all<WaypointsList>()) {
      for (const auto& point : list->Waypoints)
        add(*point.get());
    }
    for (const char* tag : {"Coins", "Kitten"}) {
      for (const auto& object : world().objects()) {
        if (!object->is_destroyed() && object->tag() == tag) add(*object);
      }
    }
    if (const engine::SceneObject* spawner = world().find_object("EnemySpawner")) {
      for (const engine::SceneObject* point : spawner->children())
        add(*point);
    }
    return spots;
  }

  // Whether the object is an enemy or part of one: the opening wave stands on the spawn points by
  // the time the layout is looked at, and an enemy is no wall.
  static bool IsEnemy(const engine::SceneObject& object) {
    return object.get_component_in_parent<EnemyBase>() != nullptr;
  }

  // The static solid colliders within kClearance of the spot, above the ground, enemies left out.
  std::vector<std::string> WallsNear(const Vec3& at) {
    auto* physics = world().system<engine::PhysicsWorld>();
    std::vector<std::string> walls;
    // A ball resting kClearance above the ground's top touches nothing standing on the ground
    // within kClearance of the spot.
    for (const engine::Collider* collider :
         physics->overlap_sphere(at + Vec3(0.0f, 0.1f + kClearance, 0.0f), kClearance)) {
      if (collider->is_static() && !collider->is_trigger() && !IsEnemy(collider->object())) {
        walls.push_back(collider->object().path());
      }
    }
    return walls;
  }
};

TEST_P(ZoneLayout, EverythingPlacedStandsOnTheMeshClearOfWalls) {
  LoadPlay(GetParam().scene, GetParam().zone);
  auto* navigation = world().system<engine::Navigation>();
  ASSERT_TRUE(navigation->has_nav_mesh());
  const std::vector<Spot> spots = PlacedSpots();
  ASSERT_GE(spots.size(), 3u);
  for (const Spot& spot : spots) {
    SCOPED_TRACE(spot.name);
    Vec3 on_mesh;
    ASSERT_TRUE(navigation->sample_position(spot.position, 0.5f, on_mesh));
    EXPECT_LT(std::hypot(on_mesh.x - spot.position.x, on_mesh.z - spot.position.z), 0.05f);
    // On the ground it was placed on: the zone's at 0, or a level's own raised course.
    EXPECT_LT(std::fabs(on_mesh.y - spot.position.y), 0.3f);
    EXPECT_EQ(WallsNear(spot.position), std::vector<std::string>{});
  }
}

// The mission spawner's points, seen from the player's start and from anywhere within 15 m of it:
// enough of them in the opening band (10 to 80 m) and in the later one (80 to 160 m), so that neither
// the opening wave nor the enemies after it fall back to the point chosen before.
class MissionSpawnPoints : public PlaySceneFixture {};

TEST_F(MissionSpawnPoints, EnoughLieInBothDistanceBandsAroundThePlayersStart) {
  LoadPlay("Survival", 0, std::pair{0, 0});
  const auto* player = world().find_first<StickmanController>();
  ASSERT_NE(player, nullptr);
  const engine::SceneObject* spawner = world().find_object("EnemySpawner");
  ASSERT_NE(spawner, nullptr);
  const Vec3 start = player->transform().position();
  constexpr float kRegion = 15.0f;
  constexpr int kEnoughPoints = 4;
  for (const Vec3& offset : {Vec3(0.0f), Vec3(kRegion, 0.0f, 0.0f), Vec3(-kRegion, 0.0f, 0.0f),
                             Vec3(0.0f, 0.0f, kRegion), Vec3(0.0f, 0.0f, -kRegion)}) {
    const Vec3 from = start + offset;
    SCOPED_TRACE(::testing::Message() << "from " << from.x << ", " << from.z);
    int opening = 0, later = 0;
    for (const engine::SceneObject* point : spawner->children()) {
      const float d = glm::distance(point->transform().position(), from);
      opening += d > 10.0f && d < 80.0f ? 1 : 0;
      later += d > 80.0f && d < 160.0f ? 1 : 0;
    }
    EXPECT_GE(opening, kEnoughPoints);
    EXPECT_GE(later, kEnoughPoints);
  }
}

INSTANTIATE_TEST_SUITE_P(PlayScenes, ZoneLayout, ::testing::ValuesIn(AllPlayScenes()),
                         [](const ::testing::TestParamInfo<LayoutCase>& param) {
                           return CaseName(param.param);
                         });

}  // namespace
}  // namespace fivezones::testing
