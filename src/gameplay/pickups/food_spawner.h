#pragma once

#include "gameplay/pickups/refill_spot.h"

namespace fivezones {

// A fixed spot for food. It places a randomly chosen food item as its child when it starts; when the
// item is eaten (StartEmpty) it waits a random whole 10 to 49 s, and then refills on the first frame
// the player is more than RefillDistance away. With the player nearby, or with no player at all (dead,
// or the mission won), it stays empty. Draws come from the world's seeded random source.
class FoodSpawner : public RefillSpot {
 public:
  // The player must be farther than this from the spot for it to refill, metres.
  static constexpr float RefillDistance = 120.0f;

  void on_start() override;

  // Draws a food kind and places its item, with the appear effect, on the spot as its child. A kind
  // without a template places nothing (logged), and the spot stays empty.
  void SpawnFood();

 protected:
  void Refill() override { SpawnFood(); }
  bool MayRefill() const override;
};

}  // namespace fivezones
