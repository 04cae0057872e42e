#include "platform/nav/body_obstacles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/core/world.h"
#include "platform/nav/nav_agent.h"
#include "platform/nav/navigation.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/character_body.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using engine::CharacterBody;
using engine::NavAgent;
using engine::SceneObject;
using engine::Vec3;

// The sizes of the player and of a melee fighter in the game's content.
constexpr float body_radius = 0.4f;
constexpr float body_skin = 0.08f;
constexpr float agent_radius = 0.3f;
// Agents and bodies may come this much (metres) closer than their radii together.
constexpr float tolerance = 0.02f;

float distance_xz(const Vec3& a, const Vec3& b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

// A 40 x 40 m ground with its nav mesh, in a world with physics and navigation.
class BodyObstaclesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SceneObject& ground = world->create_object("Ground");
    ground.transform().set_position({0.0f, -0.5f, 0.0f});
    ground.add_component<engine::BoxCollider>()->set_size({40.0f, 1.0f, 40.0f});
    ASSERT_TRUE(nav().rebuild());
  }

  engine::Navigation& nav() { return *world->system<engine::Navigation>(); }

  // A 2 m tall character body standing with its feet at `feet`.
  CharacterBody& player(const Vec3& feet) {
    SceneObject& o = world->create_object("Player");
    o.transform().set_position(feet);
    auto* body = o.add_component<CharacterBody>();
    body->set_radius(body_radius);
    body->set_height(2.0f);
    body->set_center({0.0f, 1.0f, 0.0f});
    body->set_skin(body_skin);
    return *body;
  }

  // A melee-like agent: quick, with a capsule of its own that is not nav geometry.
  NavAgent& agent(const char* name, const Vec3& position) {
    SceneObject& o = world->create_object(name);
    o.transform().set_position(position);
    auto* capsule = o.add_component<engine::CapsuleCollider>();
    capsule->set_radius(agent_radius);
    capsule->set_height(2.0f);
    capsule->set_center({0.0f, 1.0f, 0.0f});
    auto* a = o.add_component<NavAgent>();
    a->set_speed(4.5f);
    a->set_radius(agent_radius);
    a->set_acceleration(10.0f);
    return *a;
  }

  static Vec3 at(const NavAgent& a) { return a.transform().position(); }
  static Vec3 at(const CharacterBody& b) { return b.transform().position(); }

  TestContent content;
  std::unique_ptr<engine::World> world = content.make_world();
};

TEST_F(BodyObstaclesTest, AgentSentIntoABodyStopsOnItsNearSideAndNeverInsideIt) {
  struct Case {
    const char* name;
    // Where the agent is sent, from the body at the origin; it starts 8 m off on -z.
    Vec3 destination;
  };
  const Case cases[] = {
      {"the body's centre", {0.0f, 0.0f, 0.0f}},
      {"just behind the body", {0.0f, 0.0f, 0.5f}},
      {"behind and aside", {0.4f, 0.0f, 0.3f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    world = content.make_world();
    SetUp();
    CharacterBody& body = player({0.0f, 0.0f, 0.0f});
    NavAgent& melee = agent("Melee", {0.0f, 0.0f, -8.0f});
    world->tick();
    ASSERT_TRUE(melee.set_destination(c.destination));
    float closest = std::numeric_limits<float>::max();
    for (int frame = 0; frame < 300; ++frame) {
      world->tick();
      closest = std::min(closest, distance_xz(at(melee), at(body)));
    }
    EXPECT_GE(closest, body_radius + agent_radius - tolerance);
    // It came up to the body, on the side it came from.
    EXPECT_LT(distance_xz(at(melee), at(body)), body_radius + agent_radius + 0.1f);
    EXPECT_LT(at(melee).z, -0.3f);
    EXPECT_FALSE(melee.has_path()) << "as close as it can come counts as there";
  }
}

TEST_F(BodyObstaclesTest, ACrowdSentIntoABodyFromAllSidesNeverGetsInside) {
  CharacterBody& body = player({0.0f, 0.0f, 0.0f});
  std::vector<NavAgent*> crowd;
  for (int i = 0; i < 8; ++i) {
    const float angle = glm::two_pi<float>() * static_cast<float>(i) / 8.0f;
    crowd.push_back(&agent("Melee", {8.0f * std::sin(angle), 0.0f, 8.0f * std::cos(angle)}));
  }
  world->tick();
  float closest_to_body = std::numeric_limits<float>::max();
  for (int frame = 0; frame < 300; ++frame) {
    // Sent at the body every frame, as chasers do.
    for (NavAgent* a : crowd)
      ASSERT_TRUE(a->set_destination(at(body)));
    world->tick();
    for (const NavAgent* a : crowd)
      closest_to_body = std::min(closest_to_body, distance_xz(at(*a), at(body)));
  }
  EXPECT_GE(closest_to_body, body_radius + agent_radius - tolerance);
  for (const NavAgent* a : crowd)
    EXPECT_LT(distance_xz(at(*a), at(body)), 2.0f) << "every one came up to it";
}

TEST_F(BodyObstaclesTest, AgentsConvergingKeepApart) {
  struct Case {
    const char* name;
    Vec3 from_a, to_a, from_b, to_b;
  };
  const Case cases[] = {
      {"head on, swapping places", {-6, 0, 0}, {6, 0, 0}, {6, 0, 0}, {-6, 0, 0}},
      {"to one point", {-6, 0, -3}, {0, 0, 3}, {6, 0, -3}, {0, 0, 3}},
      {"crossing at right angles", {-6, 0, 0}, {6, 0, 0}, {0, 0, -6}, {0, 0, 6}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    world = content.make_world();
    SetUp();
    NavAgent& a = agent("A", c.from_a);
    NavAgent& b = agent("B", c.from_b);
    world->tick();
    ASSERT_TRUE(a.set_destination(c.to_a));
    ASSERT_TRUE(b.set_destination(c.to_b));
    float closest = std::numeric_limits<float>::max();
    for (int frame = 0; frame < 300; ++frame) {
      world->tick();
      closest = std::min(closest, distance_xz(at(a), at(b)));
    }
    EXPECT_GE(closest, 2.0f * agent_radius - tolerance);
  }
}

TEST_F(BodyObstaclesTest, BodyWalkingIntoAStandingAgentStopsAtItsCollider) {
  NavAgent& standing = agent("Melee", {3.0f, 0.0f, 0.0f});
  CharacterBody& body = player({0.0f, 0.0f, 0.0f});
  for (int frame = 0; frame < 120; ++frame) {
    body.simple_move({6.0f, 0.0f, 0.0f});
    world->tick();
  }
  // Stopped by the agent's capsule, its skin away; the agent was not shoved.
  EXPECT_NEAR(at(body).x, 3.0f - agent_radius - body_radius - body_skin, 0.02f);
  EXPECT_TRUE(body.collision_flags() & CharacterBody::collided_sides);
  EXPECT_NEAR(distance_xz(at(standing), {3.0f, 0.0f, 0.0f}), 0.0f, 0.02f);
}

TEST_F(BodyObstaclesTest, ABodyThatLeavesNoLongerBlocksAndAgentsThatAreBodiesAreNotObstacles) {
  CharacterBody& body = player({0.0f, 0.0f, 0.0f});
  // A body carried by an agent is the agent's own: it keeps nobody out.
  NavAgent& carrier = agent("Carrier", {3.0f, 0.0f, 3.0f});
  carrier.object().add_component<CharacterBody>()->set_radius(1.5f);
  NavAgent& melee = agent("Melee", {0.0f, 0.0f, -6.0f});
  world->tick();
  ASSERT_TRUE(melee.set_destination({0.0f, 0.0f, 0.0f}));
  for (int frame = 0; frame < 180; ++frame)
    world->tick();
  EXPECT_NEAR(distance_xz(at(melee), at(body)), body_radius + agent_radius, 0.05f);
  body.set_enabled(false);
  ASSERT_TRUE(melee.set_destination({0.0f, 0.0f, 0.0f}));
  for (int frame = 0; frame < 120; ++frame)
    world->tick();
  EXPECT_LT(distance_xz(at(melee), {0.0f, 0.0f, 0.0f}), 0.1f);
  ASSERT_TRUE(melee.set_destination(at(carrier)));
  for (int frame = 0; frame < 180; ++frame)
    world->tick();
  // Only the two agents keep each other off, not the wide body.
  EXPECT_LT(distance_xz(at(melee), at(carrier)), 1.2f);
}

TEST_F(BodyObstaclesTest, ACrowdFullOfAgentsGrowsToTakeTheBodyToo) {
  // The crowd starts with room for 64.
  std::vector<NavAgent*> crowd;
  for (int row = 0; row < 8; ++row) {
    for (int column = 0; column < 8; ++column)
      crowd.push_back(
          &agent("Idler", {-15.0f + static_cast<float>(column), 0.0f, 10.0f + static_cast<float>(row)}));
  }
  NavAgent& melee = agent("Melee", {0.0f, 0.0f, -6.0f});
  CharacterBody& body = player({0.0f, 0.0f, 0.0f});
  world->tick();
  ASSERT_TRUE(melee.set_destination({0.0f, 0.0f, 0.5f}));
  float closest = std::numeric_limits<float>::max();
  for (int frame = 0; frame < 180; ++frame) {
    world->tick();
    closest = std::min(closest, distance_xz(at(melee), at(body)));
  }
  EXPECT_GE(closest, body_radius + agent_radius - tolerance);
  EXPECT_LT(at(melee).z, 0.0f);
  for (const NavAgent* a : crowd)
    EXPECT_TRUE(a->is_on_nav_mesh());
}

}  // namespace
}  // namespace fivezones::testing
