#pragma once

#include "model/weapon_type.h"
#include "support/game/play_fixture.h"

namespace engine {
class InputSource;
}

namespace fivezones::testing {

// A case on a HUD as it is shipped: it runs in the play scene its parameter names ("Survival" with
// "UI/MissionHud", "GameLevels" with "UI/LevelsHud"), on the hard difficulty (no start pistol: the
// player starts unarmed in both), on flat ground, with the player landed at its spawn point and
// facing +Z.
class HudPlayFixture : public PlayFixture, public ::testing::WithParamInterface<const char*> {
 protected:
  // Starts the play with `source` as the world's input; call from SetUp.
  void StartPlay(engine::InputSource& source);
  void TearDown() override;

  void Arm(WeaponType weapon);
  // Degrees of turn to the right of +Z, -180..180.
  float Yaw() const;

  StickmanController* player = nullptr;
};

}  // namespace fivezones::testing
