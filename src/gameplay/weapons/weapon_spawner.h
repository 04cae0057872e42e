#pragma once

#include <functional>

#include "gameplay/pickups/refill_countdown.h"
#include "model/weapon_type.h"
#include "platform/core/component.h"

namespace fivezones {

// A fixed spot for weapons. It places a randomly chosen weapon pickup as its child when it starts;
// when that pickup is taken (StartEmpty) it waits a random whole 10 to 49 s and places a new one.
// Draws come from the world's seeded random source.
class WeaponSpawner : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  void on_start() override;
  void on_update() override;

  // Starts the refill countdown; called by the spot's pickup when the player takes it.
  void StartEmpty();
  // Draws a weapon and places its pickup, with the appear effect, on the spot as its child.
  void SpawnWeapon();

  // The weapon a spot places for a drawn value: None and Sniper become M16, and the pistols become
  // Ak47 when pistols are not allowed; every other value stays.
  static WeaponType PlacedWeapon(WeaponType drawn, bool allowPistols);

  // Seconds left before the refill; meaningful while counting down.
  float Timer() const { return countdown.Timer(); }
  bool IsCountingDown() const { return countdown.IsCountingDown(); }

  // Whether the spot may offer Pistol1 and Pistol2.
  bool _allowPistols = true;

 private:
  void IdleStep() {}
  void CountdownStep();

  std::function<void()> updateStep = [this] { IdleStep(); };
  // Seconds left before the refill.
  RefillCountdown countdown;
};

}  // namespace fivezones
