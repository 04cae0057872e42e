#pragma once

#include <functional>

#include "gameplay/pickups/refill_countdown.h"
#include "platform/base/ref.h"
#include "platform/core/component.h"
#include "platform/core/scene_object.h"

namespace fivezones {

// A fixed spot for health. It shows its own health pickup (`_health`, a child) when it starts; when
// the pickup is taken (StartEmpty) it waits a random whole 10 to 49 s and shows the very same pickup
// again, whether or not there is a player. Without `_health` the spot shows nothing.
class HealthSpawner : public engine::Component {
 public:
  void describe(engine::Fields& fields) override;
  void on_start() override;
  void on_update() override;

  // Starts the countdown to show the pickup again; called by the pickup when the player takes it.
  void StartEmpty();
  // Stops counting and shows the pickup.
  void ShowPickup();

  // Seconds left before the pickup shows again; meaningful while counting down.
  float Timer() const { return countdown.Timer(); }
  bool IsCountingDown() const { return countdown.IsCountingDown(); }

  // The spot's health pickup, a child of the spot.
  engine::Ref<engine::SceneObject> _health;

 private:
  void IdleStep() {}
  void CountdownStep();

  std::function<void()> updateStep = [this] { IdleStep(); };
  RefillCountdown countdown;
};

}  // namespace fivezones
