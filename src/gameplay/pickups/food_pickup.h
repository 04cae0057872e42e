#pragma once

#include "platform/core/component.h"

namespace engine {
class Collider;
}

namespace fivezones {

// A food item on a food spot. The first body tagged "Player" that enters its trigger volume eats it:
// one more food eaten, energy up by a serving r of 0.4 to 0.8 plus a bonus of 0.1 (capped at 1), and
// the part of r that overflows the energy heals. Then the item goes and its spot, a parent with a
// FoodSpawner, starts counting down. Other bodies change nothing.
class FoodPickup : public engine::Component {
 public:
  static constexpr const char* EventText = "Pickup Food";
  // The serving is v * ServingSpread + ServingBase for v uniform in [0, 1).
  static constexpr float ServingBase = 0.4f;
  static constexpr float ServingSpread = 0.4f;
  // Energy given on top of the serving; it never counts towards the overflow that heals.
  static constexpr float EnergyBonus = 0.1f;
  // Height above the item at which the take effect appears, metres.
  static constexpr float EffectRaise = 0.5f;

  void on_trigger_enter(engine::Collider& other) override;

  // The serving for a random v in [0, 1).
  static float Serving(float v) { return v * ServingSpread + ServingBase; }
  // Feeds the player one serving `r`: counts the food, raises the energy by r and the bonus, and
  // heals by r + the energy before - 1 when that is above 0.
  static void Eat(float r);

  // Whether it has been eaten; an eaten item ignores every later contact.
  bool IsTaken() const { return taken_; }

 private:
  bool taken_ = false;
};

}  // namespace fivezones
