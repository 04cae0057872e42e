// The bot's way past the lava: it walks round the hazard, never through it, and out of it when it
// stands in it; a leg that keeps clear is left alone.
#include "bot/hazard_detour.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using engine::Vec3;

// The levels course's lava: 8 m across (x 5..13), 12 m long (z -34..-22).
class HazardDetour : public ::testing::Test {
 protected:
  void SetUp() override {
    world = content.make_world();
    engine::SceneObject& lava = world->create_object("Lava");
    lava.transform().set_position({9.0f, 31.0f, -28.0f});
    lava.add_component<engine::BoxCollider>()->set_size({8.0f, 2.0f, 12.0f});
  }

  static bool InLava(const Vec3& p) { return p.x > 5.0f && p.x < 13.0f && p.z > -34.0f && p.z < -22.0f; }

  TestContent content;
  std::unique_ptr<engine::World> world;
};

TEST_F(HazardDetour, AClearLegIsLeftAlone) {
  // The finish run itself: 4 m west of the lava's edge.
  const Vec3 goal{0.0f, 30.0f, -50.0f};
  const Vec3 next = bot::around_hazards(*world, {0.0f, 30.0f, 0.0f}, goal);
  EXPECT_FLOAT_EQ(next.x, goal.x);
  EXPECT_FLOAT_EQ(next.z, goal.z);
}

struct Walk {
  const char* name;
  Vec3 from;
  Vec3 goal;
};

class HazardWalk : public HazardDetour, public ::testing::WithParamInterface<Walk> {};

TEST_P(HazardWalk, GoesRoundTheLavaToTheGoal) {
  const Walk walk = GetParam();
  Vec3 at = walk.from;
  // Walk it as the bot does, a step towards each point it is given.
  for (int step = 0; step < 2000 && std::hypot(at.x - walk.goal.x, at.z - walk.goal.z) > 0.2f; ++step) {
    Vec3 towards = bot::around_hazards(*world, at, walk.goal) - at;
    towards.y = 0.0f;
    const float length = std::hypot(towards.x, towards.z);
    ASSERT_GT(length, 0.0f);
    at += towards * (std::min(0.1f, length) / length);
    ASSERT_FALSE(InLava(at)) << "into the lava at " << at.x << ", " << at.z;
  }
  EXPECT_LT(std::hypot(at.x - walk.goal.x, at.z - walk.goal.z), 0.2f);
}

INSTANTIATE_TEST_SUITE_P(
    Legs, HazardWalk,
    ::testing::Values(Walk{"StraightThroughItsMiddle", {9.0f, 30.0f, -15.0f}, {9.0f, 30.0f, -45.0f}},
                      Walk{"AcrossItsWidth", {0.0f, 30.0f, -28.0f}, {20.0f, 30.0f, -28.0f}},
                      Walk{"CuttingItsCorner", {3.0f, 30.0f, -20.0f}, {7.0f, 30.0f, -38.0f}}),
    [](const ::testing::TestParamInfo<Walk>& leg) { return std::string(leg.param.name); });

TEST_F(HazardDetour, StandingInItHeadsOutByTheNearestEdge) {
  // 1 m inside the west edge: out to the west, whatever the goal beyond.
  const Vec3 next = bot::around_hazards(*world, {6.0f, 30.0f, -28.0f}, {20.0f, 30.0f, -28.0f});
  EXPECT_LT(next.x, 5.0f);
  EXPECT_FLOAT_EQ(next.z, -28.0f);
}

}  // namespace
}  // namespace fivezones::testing
