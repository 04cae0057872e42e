/*
 * Fills a food spot at start and again through Refill, with a newly spawned item each time.
 */
#include "gameplay/pickups/food_spawner.h"

#include <glm/geometric.hpp>

#include "gameplay/player/stickman_controller.h"
#include "model/food_type.h"
#include "model/game_model.h"
#include "model/spawn_factory.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace fivezones {

void FoodSpawner::on_start() {
  SpawnFood();
}

bool FoodSpawner::MayRefill() const {
  const StickmanController* player = GameModel::Player.get();
  if (!player) return false;
  // Strictly farther: a player at exactly 120 m still blocks the refill.
  return glm::distance(player->transform().position(), transform().position()) > RefillDistance;
}

void FoodSpawner::SpawnFood() {
  // Counting stops before the spawn is tried, so a kind without a template leaves the spot empty
  // with no countdown running.
  Hold();
  const auto kind = static_cast<FoodType>(world().random().range(0, kFoodTypeCount));
  const engine::Vec3 position = transform().position();
  engine::SceneObject* food = SpawnFactory::SpawnFoodPickup(kind, position);
  if (!food) {
    engine::log::warn("FoodSpawner on '{}' found no template for {}; the spot stays empty", object().name(),
                      engine::enum_name(kind));
    return;
  }
  SpawnFactory::SpawnPickupAppearFx(position);
  // FoodPickup finds its spawner through its parent; without this link, eating the item would not
  // start the countdown.
  food->set_parent(&object());
}

}  // namespace fivezones
