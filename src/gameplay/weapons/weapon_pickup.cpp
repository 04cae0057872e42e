#include "gameplay/weapons/weapon_pickup.h"

#include <string>

#include "gameplay/pickups/player_contact.h"
#include "gameplay/weapons/weapon_spawner.h"
#include "model/game_model.h"
#include "model/spawn_factory.h"
#include "platform/base/enum_names.h"
#include "platform/base/ref.h"
#include "platform/core/fields.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "services/sounds_controller.h"

namespace fivezones {

void WeaponPickup::describe(engine::Fields& fields) {
  fields.field("_weaponType", _weaponType);
}

void WeaponPickup::on_trigger_enter(engine::Collider& other) {
  // Two contacts may arrive in the frame that removes the pickup: it is taken once.
  if (taken_ || !IsPlayerContact(*this, other)) return;
  taken_ = true;

  // The spot is looked up while the pickup is still in its place under it.
  engine::SceneObject* parent = object().parent();
  const engine::Ref<WeaponSpawner> spot = parent ? parent->get_component<WeaponSpawner>() : nullptr;

  const WeaponType weapon = _weaponType;
  SpawnFactory::SpawnPickupFx(transform().position() + engine::Vec3(0.0f, EffectRaise, 0.0f));
  GameModel::EquipWeapon(weapon);
  GameModel::CurrentWeapon = weapon;
  GameModel::LogEvent("Pickup Weapon " + std::string(engine::enum_name(weapon)));
  if (SoundsController* sounds = GameModel::Sounds.get()) sounds->PlayCollect();
  world().destroy(&object());
  if (WeaponSpawner* spawner = spot.get()) spawner->StartEmpty();
}

}  // namespace fivezones
