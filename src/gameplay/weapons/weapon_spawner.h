#pragma once

#include "gameplay/pickups/refill_spot.h"
#include "model/weapon_type.h"

namespace fivezones {

// A fixed spot for weapons. It places a randomly chosen weapon pickup as its child when it starts;
// when that pickup is taken (StartEmpty) it waits a random whole 10 to 49 s and places a new one.
// Draws come from the world's seeded random source.
class WeaponSpawner : public RefillSpot {
 public:
  void describe(engine::Fields& fields) override;
  void on_start() override;

  // Draws a weapon and places its pickup, with the appear effect, on the spot as its child.
  void SpawnWeapon();

  // The weapon a spot places for a drawn value: None and Sniper become M16, and the pistols become
  // Ak47 when pistols are not allowed; every other value stays.
  static WeaponType PlacedWeapon(WeaponType drawn, bool allowPistols);

  // Whether the spot may offer Pistol1 and Pistol2.
  bool _allowPistols = true;

 protected:
  void Refill() override { SpawnWeapon(); }
};

}  // namespace fivezones
