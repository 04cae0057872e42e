/*
 * Fills a weapon spot: a random draw is mapped to a weapon that may be placed there, its pickup is
 * spawned, and the pickup becomes the spot's child. The same path serves the first fill at start
 * and each later Refill.
 */
#include "gameplay/weapons/weapon_spawner.h"

#include <iterator>

#include "model/spawn_factory.h"
#include "platform/base/random.h"
#include "platform/core/fields.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"

namespace fivezones {

void WeaponSpawner::describe(engine::Fields& fields) {
  fields.field("_allowPistols", _allowPistols);
}

void WeaponSpawner::on_start() {
  SpawnWeapon();
}

WeaponType WeaponSpawner::PlacedWeapon(WeaponType drawn, bool allowPistols) {
  // Draws of None or Sniper add to M16's share, whatever allowPistols says.
  if (drawn == WeaponType::None || drawn == WeaponType::Sniper) return WeaponType::M16;
  if (!allowPistols && (drawn == WeaponType::Pistol1 || drawn == WeaponType::Pistol2))
    return WeaponType::Ak47;
  return drawn;
}

void WeaponSpawner::SpawnWeapon() {
  Hold();
  const int count = static_cast<int>(std::size(kAllWeaponTypes));
  const WeaponType drawn = kAllWeaponTypes[world().random().range(0, count)];
  const WeaponType weapon = PlacedWeapon(drawn, _allowPistols);
  const engine::Vec3 position = transform().position();
  // A missing template is reported by the factory and leaves the spot empty.
  engine::SceneObject* pickup = SpawnFactory::SpawnWeaponPickup(weapon, position);
  SpawnFactory::SpawnPickupAppearFx(position);
  // WeaponPickup finds its spot through its parent, so without this link taking the pickup would
  // never call StartEmpty.
  if (pickup) pickup->set_parent(&object());
}

}  // namespace fivezones
