/*
 * Maps the current mission's objective to a template path and spawns that template at its own
 * position on start.
 */
#include "gameplay/pickups/mission_item_spawner.h"

#include "model/game_model.h"
#include "model/mission.h"
#include "model/spawn_factory.h"
#include "platform/core/scene_object.h"

namespace fivezones {

std::string_view MissionItemSpawner::ItemPath(ObjectiveType type) {
  switch (type) {
    case ObjectiveType::CollectGold:
      return "Game/GoldCoins";
    case ObjectiveType::SaveKittens:
      return "Game/Kitten";
    case ObjectiveType::SaveHamsters:
      return "Game/Hamster";
    case ObjectiveType::SavePenguins:
      return "Game/Penguin";
    case ObjectiveType::SaveAlienKittens:
      return "Game/AlienKitten";
    default:
      // An empty path means nothing to place, and on_start tests for it. An objective type added
      // without a case here ends up the same way.
      return {};
  }
}

void MissionItemSpawner::on_start() {
  // Read once, at start, so a mission set afterwards places nothing here.
  const Mission* mission = GameModel::CurrentMission;
  if (!mission) return;
  const std::string_view path = ItemPath(mission->Objective.Type());
  // A missing template is reported by the factory.
  if (!path.empty()) SpawnFactory::Spawn(path, transform().position());
}

}  // namespace fivezones
