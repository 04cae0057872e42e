#include "gameplay/pickups/food_pickup.h"

#include "gameplay/pickups/food_spawner.h"
#include "gameplay/pickups/player_contact.h"
#include "model/game_model.h"
#include "model/spawn_factory.h"
#include "platform/base/random.h"
#include "platform/base/ref.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "services/sounds_controller.h"

namespace fivezones {

void FoodPickup::Eat(float r) {
  const float before = GameModel::PlayerEnergy();
  GameModel::FoodEaten += 1;
  GameModel::SetPlayerEnergy(GameModel::PlayerEnergy() + r + EnergyBonus);
  const float surplus = r + before - 1.0f;
  if (surplus > 0.0f) GameModel::HealPlayer(surplus);
}

void FoodPickup::on_trigger_enter(engine::Collider& other) {
  // Two contacts may arrive in the frame that removes the item: it counts once.
  if (taken_ || !IsPlayerContact(*this, other)) return;
  taken_ = true;

  // The spot is looked up while the item is still in its place under it.
  engine::SceneObject* parent = object().parent();
  const engine::Ref<FoodSpawner> spot = parent ? parent->get_component<FoodSpawner>() : nullptr;

  SpawnFactory::SpawnPickupFx(transform().position() + engine::Vec3(0.0f, EffectRaise, 0.0f));
  Eat(Serving(world().random().fraction()));
  GameModel::LogEvent(EventText);
  if (SoundsController* sounds = GameModel::Sounds.get()) sounds->PlayCollect();
  world().destroy(&object());
  if (FoodSpawner* spawner = spot.get()) spawner->StartEmpty();
}

}  // namespace fivezones
