#include "gameplay/pickups/health_pickup.h"

#include "gameplay/pickups/health_spawner.h"
#include "gameplay/pickups/player_contact.h"
#include "model/game_model.h"
#include "model/spawn_factory.h"
#include "platform/base/random.h"
#include "platform/base/ref.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace fivezones {

void HealthPickup::on_enable() {
  // Shown again by its spot: takeable once more.
  taken_ = false;
}

void HealthPickup::on_trigger_enter(engine::Collider& other) {
  // A second contact in the frame that took it, or one reaching it while hidden, gives nothing.
  if (taken_ || !object().active_in_hierarchy() || !IsPlayerContact(*this, other)) return;
  taken_ = true;

  // The spot is looked up while the pickup is still in its place under it.
  engine::SceneObject* parent = object().parent();
  const engine::Ref<HealthSpawner> spot = parent ? parent->get_component<HealthSpawner>() : nullptr;

  SpawnFactory::SpawnPickupFx(transform().position() + engine::Vec3(0.0f, EffectRaise, 0.0f));
  GameModel::HealPlayer(HealAmount(world().random().fraction()));
  if (HealthSpawner* spawner = spot.get()) spawner->StartEmpty();
  object().set_active(false);
}

}  // namespace fivezones
