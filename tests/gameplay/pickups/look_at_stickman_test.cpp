/*
 * Checks a component that turns its object towards the player about the vertical axis and levels
 * pitch and roll as it does so. A label is set up tilted and the world is ticked, first with a
 * player that moves and then disappears, then with no player from the beginning. Losing the player
 * later keeps the last yaw, whereas starting without one removes the component.
 */
#include "gameplay/pickups/look_at_stickman.h"

#include <gtest/gtest.h>

#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "platform/core/world.h"
#include "support/game/play_fixture.h"

namespace fivezones {
namespace {

class LookAtStickmanTest : public testing::PlayFixture {
 protected:
  // A label high above a slope, tilted and turned, not yet started.
  engine::SceneObject& AddLabel(const engine::Vec3& position) {
    engine::SceneObject& label = world().create_object("Label");
    label.transform().set_position(position);
    // Pitch 20 and roll 10 are there to be cleared: the zero angles checked later can only come
    // from the component.
    label.transform().set_euler_angles({20.0f, 35.0f, 10.0f});
    label.add_component<LookAtStickman>();
    return label;
  }
};

TEST_F(LookAtStickmanTest, TurnsToThePlayerAboutTheVerticalAxisOnly) {
  StickmanController& player = PlacePlayer({10, 0, 0});
  engine::SceneObject& label = AddLabel({0, 6, 0});
  world().tick();
  EXPECT_EQ(label.get_component<LookAtStickman>()->_target.get(), &player.object());
  const engine::Vec3 euler = label.transform().euler_angles();
  EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
  EXPECT_NEAR(euler.z, 0.0f, 1e-3f);
  const engine::Vec3 forward = label.transform().forward();
  // The player is 10 along x and 6 lower, yet the expected direction is flat, (1, 0, 0), because
  // the height is ignored.
  EXPECT_NEAR(forward.x, 1.0f, 1e-3f);
  EXPECT_NEAR(forward.y, 0.0f, 1e-3f);

  // It follows the player round, and keeps its last yaw once the player is gone.
  player.transform().set_position({0, 0, -10});
  world().tick();
  EXPECT_NEAR(label.transform().forward().z, -1.0f, 1e-3f);
  world().destroy(&player.object());
  world().run_frames(3);
  EXPECT_NEAR(label.transform().forward().z, -1.0f, 1e-3f);
}

TEST_F(LookAtStickmanTest, WithoutAPlayerItRemovesItselfAndTheObjectKeepsItsTurn) {
  ASSERT_EQ(GameModel::Player.get(), nullptr);
  engine::SceneObject& label = AddLabel({0, 6, 0});
  const engine::Quat before = label.transform().rotation();
  world().run_frames(2);
  EXPECT_EQ(label.get_component<LookAtStickman>(), nullptr);
  EXPECT_FALSE(label.is_destroyed());
  // Compared exactly: without a player not even the tilt is levelled.
  EXPECT_EQ(label.transform().rotation(), before);
}

}  // namespace
}  // namespace fivezones
