#pragma once

#include <string>

#include "platform/base/math_types.h"
#include "platform/core/scene_object.h"
#include "support/game/game_fixture.h"

namespace fivezones {
class StickmanController;
}

namespace fivezones::testing {

// A play in progress on flat ground: a fresh play state, a square ground whose top is at y 0 with a
// nav mesh built over it, and helpers to place walls, a bare player body and content templates.
class PlayFixture : public GameFixture {
 protected:
  void SetUp() override;

  // Replaces the ground with one of `half_size` metres each way from the origin and rebuilds the nav
  // mesh over it and every wall added so far.
  void BuildGround(float half_size = 100.0f);
  // A static box at the scene root, `size` metres, centred at `center`. Rebuild the ground after
  // adding walls that agents must walk around.
  engine::SceneObject& AddWall(const engine::Vec3& center, const engine::Vec3& size,
                               const std::string& name = "Wall");
  // A bare player: an object tagged "Player" with a character body and a StickmanController (no
  // animation layers, weapon view or sounds), started and registered as GameModel::Player.
  StickmanController& PlacePlayer(const engine::Vec3& position);
  // A content template placed at `position`; fails the test when it has no template.
  engine::SceneObject& Place(const std::string& path, const engine::Vec3& position);
  // Runs whole frames of 1/60 s until `seconds` of frame time have passed.
  void RunSeconds(float seconds);
};

}  // namespace fivezones::testing
