// What each zone lays out for its missions, played in the shipped scenes: the player's spawn points
// by the weapon spots, waypoints the animals wander between, enough gold or animals for every gold and
// rescue mission even at the smallest gold per pickup, and food and health spots.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <set>
#include <string>
#include <vector>

#include "gameplay/flow/game_controller.h"
#include "gameplay/pickups/food_pickup.h"
#include "gameplay/pickups/food_spawner.h"
#include "gameplay/pickups/health_spawner.h"
#include "gameplay/pickups/kitten_ai.h"
#include "gameplay/pickups/mission_item_spawner.h"
#include "gameplay/pickups/player_spawn_positions.h"
#include "gameplay/pickups/waypoints_list.h"
#include "gameplay/player/stickman_controller.h"
#include "gameplay/weapons/weapon_spawner.h"
#include "model/game_model.h"
#include "model/mission_database.h"
#include "support/game/play_scene_fixture.h"

namespace fivezones::testing {
namespace {

using engine::Vec3;

// The least gold one pickup gives.
constexpr float kLeastGoldPerPickup = 0.5f;
// A spawn point counts as by a weapon spot this close to it, metres.
constexpr float kByWeaponSpot = 8.0f;

class ZoneItems : public PlaySceneFixture, public ::testing::WithParamInterface<int> {
 protected:
  // Survival with the zone's environment, once the environment's own objects have started.
  void Load(int zone, int mission) {
    LoadPlay("Survival", zone, std::pair{zone, mission});
    world().tick();
  }
  // Walks the player onto `object` and lets the contact land; keeps the player alive meanwhile.
  void WalkOnto(const engine::SceneObject& object) {
    StickmanController* player = GameModel::Player.get();
    ASSERT_NE(player, nullptr);
    GameModel::HealPlayer(1.0f);
    player->transform().set_position(object.transform().position());
    world().run_frames(6);
  }
  std::vector<engine::SceneObject*> Tagged(const char* tag) { return world().find_objects_with_tag(tag); }
};

TEST_P(ZoneItems, SpawnPointsStandByTheWeaponSpotsAndAnimalsHaveWaypoints) {
  const int zone = GetParam();
  Load(zone, 0);
  const PlayerSpawnPositions* spawns = PlayerSpawnPositions::Instance.get();
  ASSERT_NE(spawns, nullptr);
  ASSERT_GE(spawns->Positions.size(), 3u);
  const auto weapon_spots = world().find_all<WeaponSpawner>();
  ASSERT_FALSE(weapon_spots.empty());
  for (const auto& point : spawns->Positions) {
    ASSERT_NE(point.get(), nullptr);
    float nearest = 1e9f;
    for (const WeaponSpawner* spot : weapon_spots)
      nearest =
          std::min(nearest, glm::distance(point.get()->transform().position(), spot->transform().position()));
    EXPECT_LE(nearest, kByWeaponSpot) << point.get()->path();
  }
  const WaypointsList* waypoints = WaypointsList::Instance.get();
  ASSERT_NE(waypoints, nullptr);
  EXPECT_GE(waypoints->Waypoints.size(), 4u);
  EXPECT_EQ(world().find_all<HealthSpawner>().size(), 2u);
  for (const HealthSpawner* spot : world().find_all<HealthSpawner>()) {
    ASSERT_NE(spot->_health.get(), nullptr);
    EXPECT_TRUE(spot->_health.get()->active_in_hierarchy());
  }
}

TEST_P(ZoneItems, EveryGoldAndRescueMissionCanBeWonFromThePlacedItems) {
  const int zone = GetParam();
  MissionDatabase::Init();
  int played = 0;
  for (int index = 0; index < MissionDatabase::MissionCount(zone); ++index) {
    const Mission& mission = *MissionDatabase::GetMission(zone, index);
    const ObjectiveType type = mission.Objective.Type();
    if (MissionItemSpawner::ItemPath(type).empty()) continue;
    SCOPED_TRACE(mission.Id);
    ++played;
    Load(zone, index);
    const bool gold = type == ObjectiveType::CollectGold;
    const auto items = Tagged(gold ? "Coins" : "Kitten");
    if (gold) {
      EXPECT_GE(static_cast<float>(items.size()) * kLeastGoldPerPickup, mission.Objective.TargetAmount());
    } else {
      EXPECT_GE(static_cast<int>(items.size()), mission.Objective.TargetCount());
      // The animals set off between the zone's waypoints.
      world().run_frames(120);
      std::set<std::string> heading_for;
      for (const KittenAI* animal : world().find_all<KittenAI>()) {
        EXPECT_TRUE(animal->HasDestination());
        heading_for.insert(std::to_string(animal->Destination().x) + "," +
                           std::to_string(animal->Destination().z));
      }
      EXPECT_GT(heading_for.size(), 1u);
    }
    // Collected one by one until the objective is met, which wins the mission and retires the player.
    const GameController* controller = world().find_first<GameController>();
    ASSERT_NE(controller, nullptr);
    // Looked up afresh each time: walking onto one item may take a neighbour as well.
    for (std::size_t left = items.size(); left > 0 && !controller->IsWon(); --left) {
      const auto remaining = Tagged(gold ? "Coins" : "Kitten");
      if (remaining.empty()) break;
      WalkOnto(*remaining.front());
    }
    EXPECT_TRUE(controller->IsWon());
    if (gold) {
      EXPECT_GE(GameModel::GoldCollected, mission.Objective.TargetAmount());
    } else {
      EXPECT_GE(GameModel::AnimalsSaved, mission.Objective.TargetCount());
    }
  }
  EXPECT_GE(played, 1);
}

TEST_P(ZoneItems, FoodSpotsServeEnoughForEveryFoodMissionAtOnce) {
  const int zone = GetParam();
  Load(zone, 0);
  const auto spots = world().find_all<FoodSpawner>();
  ASSERT_GE(spots.size(), 6u);
  for (const FoodSpawner* spot : spots) {
    for (const engine::SceneObject* child : spot->object().children())
      WalkOnto(*child);
  }
  EXPECT_EQ(GameModel::FoodEaten, static_cast<int>(spots.size()));
  int most_asked = 0;
  for (int z = 0; z < MissionDatabase::ZoneCount; ++z) {
    for (int i = 0; i < MissionDatabase::MissionCount(z); ++i) {
      const MissionObjective& objective = MissionDatabase::GetMission(z, i)->Objective;
      if (objective.Type() == ObjectiveType::EatFood)
        most_asked = std::max(most_asked, objective.TargetCount());
    }
  }
  EXPECT_GE(GameModel::FoodEaten, most_asked);
}

INSTANTIATE_TEST_SUITE_P(Survival, ZoneItems, ::testing::Range(0, MissionDatabase::ZoneCount),
                         [](const ::testing::TestParamInfo<int>& param) {
                           return "Zone" + std::to_string(param.param);
                         });

}  // namespace
}  // namespace fivezones::testing
