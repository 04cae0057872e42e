#pragma once

#include "gameplay/pickups/refill_spot.h"
#include "platform/base/ref.h"
#include "platform/core/scene_object.h"

namespace fivezones {

// A fixed spot for health. It shows its own health pickup (`_health`, a child) when it starts; when
// the pickup is taken (StartEmpty) it waits a random whole 10 to 49 s and shows the very same pickup
// again, whether or not there is a player. Without `_health` the spot shows nothing.
class HealthSpawner : public RefillSpot {
 public:
  void describe(engine::Fields& fields) override;
  void on_start() override;

  // Stops counting and shows the pickup.
  void ShowPickup();

  // The spot's health pickup, a child of the spot.
  engine::Ref<engine::SceneObject> _health;

 protected:
  void Refill() override { ShowPickup(); }
};

}  // namespace fivezones
