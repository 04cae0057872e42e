// The bot's way across the navigation mesh: round a wall corner by corner, and never back to where
// its own position snaps onto the mesh when it stands off it.
#include "bot/route.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/world.h"
#include "platform/nav/navigation.h"
#include "support/engine/box_mesh.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using engine::Vec3;

// A 20 x 20 m ground (top at y 0) and a wall across its middle, x -4..4, z -1..1.
void BuildGroundWithWall(engine::Navigation& navigation) {
  std::vector<Vec3> vertices;
  std::vector<int> indices;
  AddBox(vertices, indices, {-10.0f, -1.0f, -10.0f}, {10.0f, 0.0f, 10.0f});
  AddBox(vertices, indices, {-4.0f, 0.0f, -1.0f}, {4.0f, 2.0f, 1.0f});
  ASSERT_TRUE(navigation.build_from_triangles(vertices, indices));
}

class RouteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world = content.make_world();
    navigation = world->system<engine::Navigation>();
    ASSERT_NE(navigation, nullptr);
    BuildGroundWithWall(*navigation);
  }

  TestContent content;
  std::unique_ptr<engine::World> world;
  engine::Navigation* navigation = nullptr;
};

TEST_F(RouteTest, LeadsRoundTheWallToTheGoal) {
  bot::Route route;
  const Vec3 goal{0.0f, 0.0f, 6.0f};
  Vec3 at{0.0f, 0.0f, -6.0f};
  // Walk it as the bot does, a step towards each point the route gives.
  for (int step = 0; step < 400 && std::hypot(at.x - goal.x, at.z - goal.z) > 0.2f; ++step) {
    const Vec3 next = route.next_point(*world, at, goal);
    Vec3 towards = next - at;
    towards.y = 0.0f;
    const float length = std::hypot(towards.x, towards.z);
    ASSERT_GT(length, 0.0f);
    at += towards * (std::min(0.1f, length) / length);
    ASSERT_FALSE(std::fabs(at.x) < 4.0f && std::fabs(at.z) < 1.0f)
        << "into the wall at " << at.x << ", " << at.z;
  }
  EXPECT_LT(std::hypot(at.x - goal.x, at.z - goal.z), 0.2f);
}

TEST_F(RouteTest, OffTheMeshItHeadsOnNotBackToWhereItSnaps) {
  bot::Route route;
  // 1.5 m off the ground's west edge; the goal lies ahead and to the north, in the open.
  const Vec3 from{-11.5f, 0.0f, 0.0f};
  const Vec3 goal{-5.0f, 0.0f, 8.0f};
  const Vec3 next = route.next_point(*world, from, goal);
  EXPECT_NEAR(next.x, goal.x, 0.01f);
  EXPECT_NEAR(next.z, goal.z, 0.01f);
}

}  // namespace
}  // namespace fivezones::testing
