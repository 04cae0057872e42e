/*
 * Checks that a list of spawn positions publishes itself as the shared Instance when it starts and
 * again whenever it is enabled, so the latest one to do either wins. Two lists are built from
 * scene text and compete for Instance, which reads null once the list it holds is destroyed.
 */
#include "gameplay/pickups/player_spawn_positions.h"

#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "support/game/game_fixture.h"

namespace fivezones {
namespace {

class PlayerSpawnPositionsTest : public testing::GameFixture {
 protected:
  // The name is used for the root object and as the prefix of both references, so First yields
  // First/A and First/B.
  PlayerSpawnPositions& AddList(const std::string& name) {
    const std::string scene = R"({"objects": [{"name": ")" + name +
                              R"(", "components": [{"type": "PlayerSpawnPositions", "Positions": [")" + name +
                              R"(/A", ")" + name +
                              R"(/B"]}], "children": [{"name": "A", "position": [1, 0, 2]},
        {"name": "B", "position": [-3, 0, 4]}]}]})";
    EXPECT_TRUE(world().load_objects(scene, name));
    return *world().find_object(name)->get_component<PlayerSpawnPositions>();
  }
};

TEST_F(PlayerSpawnPositionsTest, PublishesItselfWhenItStartsAndWheneverItIsEnabled) {
  PlayerSpawnPositions& first = AddList("First");
  EXPECT_EQ(first.Positions.size(), 2u);
  // B is the second reference and stands at x -3, so this also checks that the order is kept.
  EXPECT_EQ(first.Positions[1].get()->transform().position().x, -3.0f);
  world().tick();
  EXPECT_EQ(PlayerSpawnPositions::Instance.get(), &first);
  PlayerSpawnPositions& second = AddList("Second");
  world().tick();
  EXPECT_EQ(PlayerSpawnPositions::Instance.get(), &second);
  // No tick follows: enabling publishes the list at once.
  first.set_enabled(false);
  first.set_enabled(true);
  EXPECT_EQ(PlayerSpawnPositions::Instance.get(), &first);
  // Cleared by its reader at game over, or gone with its scene: it reads none.
  world().destroy(&first.object());
  world().tick();
  EXPECT_EQ(PlayerSpawnPositions::Instance.get(), nullptr);
}

}  // namespace
}  // namespace fivezones
