#pragma once

namespace engine {
class Random;
}

namespace fivezones {

// The countdown every refill spot (weapon, health and food spots) runs once its pickup is taken:
// a random whole number of seconds from MinSeconds to MaxSeconds, both included, after which the
// spot may refill. The time left keeps falling below 0 while a spot waits for its refill condition.
class RefillCountdown {
 public:
  static constexpr int MinSeconds = 10;
  static constexpr int MaxSeconds = 49;

  // Draws the seconds from `random` and starts counting.
  void Start(engine::Random& random);
  // Lowers the time left by `seconds`; true once it is below 0.
  bool Run(float seconds);
  // Back to not counting (the spot holds a pickup again).
  void Stop() { counting_ = false; }

  // Seconds left; meaningful while counting.
  float Timer() const { return timer_; }
  bool IsCountingDown() const { return counting_; }

 private:
  float timer_ = 0.0f;
  bool counting_ = false;
};

}  // namespace fivezones
