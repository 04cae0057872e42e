#pragma once

#include <functional>

#include "platform/core/component.h"

namespace fivezones {

// The pattern every refill spot (weapon, health and food spots) follows: it holds its pickup (an idle
// step) until the pickup is taken, then counts down a random whole number of seconds from
// MinRefillSeconds to MaxRefillSeconds, both included, and refills on the first frame the time left
// is below 0 and the spot may refill. Draws come from the world's seeded random source.
class RefillSpot : public engine::Component {
 public:
  static constexpr int MinRefillSeconds = 10;
  static constexpr int MaxRefillSeconds = 49;

  void on_update() override;

  // Starts the refill countdown; called by the spot's pickup when the player takes it.
  void StartEmpty();

  // Seconds left before the refill; meaningful while counting down, and below 0 while a spot that
  // may not refill yet waits.
  float Timer() const { return timer; }
  bool IsCountingDown() const { return countingDown; }

 protected:
  // Puts the pickup back on the spot.
  virtual void Refill() = 0;
  // Whether the spot may refill once its time is up; asked each frame until it may.
  virtual bool MayRefill() const { return true; }
  // Back to holding: the idle step; each Refill starts with it.
  void Hold();

 private:
  void IdleStep() {}
  void CountdownStep();

  std::function<void()> updateStep = [this] { IdleStep(); };
  // Seconds left before the refill.
  float timer = 0.0f;
  bool countingDown = false;
};

}  // namespace fivezones
