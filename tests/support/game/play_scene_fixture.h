#pragma once

#include <optional>
#include <string>

#include "platform/input/scripted_input.h"
#include "support/game/game_fixture.h"

namespace fivezones::testing {

// A play scene of the game's content loaded the way the game loads it: the scene first, then in its
// first frame the environment of a zone (stored as the last played one) added through
// SpawnFactory::LoadZoneScene, by the scene's play controller or, for a scene without one, by the
// fixture; with a mission chosen beforehand and scripted input.
class PlaySceneFixture : public GameFixture {
 protected:
  void SetUp() override;

  // Loads `scene` with the mission (zone, index) of the mission database as the current one, and
  // then the environment of `environment_zone` when one is given. Two frames run.
  void LoadPlay(const std::string& scene, std::optional<int> environment_zone,
                std::optional<std::pair<int, int>> mission = std::nullopt);

  engine::ScriptedInput input;
};

}  // namespace fivezones::testing
