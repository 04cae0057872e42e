#pragma once

#include <functional>

#include "gameplay/pickups/refill_countdown.h"
#include "platform/core/component.h"

namespace fivezones {

// A fixed spot for food. It places a randomly chosen food item as its child when it starts; when the
// item is eaten (StartEmpty) it waits a random whole 10 to 49 s, and then refills on the first frame
// the player is more than RefillDistance away. With the player nearby, or with no player at all (dead,
// or the mission won), it stays empty. Draws come from the world's seeded random source.
class FoodSpawner : public engine::Component {
 public:
  // The player must be farther than this from the spot for it to refill, metres.
  static constexpr float RefillDistance = 120.0f;

  void on_start() override;
  void on_update() override;

  // Starts the refill countdown; called by the spot's item when the player eats it.
  void StartEmpty();
  // Draws a food kind and places its item, with the appear effect, on the spot as its child. A kind
  // without a template places nothing (logged), and the spot stays empty.
  void SpawnFood();

  // Seconds left before the spot may refill; below 0 while it waits for the player to go.
  float Timer() const { return countdown.Timer(); }
  bool IsCountingDown() const { return countdown.IsCountingDown(); }

 private:
  void IdleStep() {}
  void CountdownStep();
  bool PlayerIsFarAway() const;

  std::function<void()> updateStep = [this] { IdleStep(); };
  RefillCountdown countdown;
};

}  // namespace fivezones
