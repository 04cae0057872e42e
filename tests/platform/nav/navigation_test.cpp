/*
 * Runs navigation on small worlds and checks where agents end up, which paths they get and what is
 * logged. The fixture tests feed the mesh builder triangles directly, while the scene tests load
 * JSON scenes and let a tick make the mesh from their colliders. In both, an agent is given a
 * destination and the world is ticked until its path is gone or the frames run out. Losing the
 * path does not prove arrival, so tests of arrival measure the distance to the goal as well.
 * Messages are counted through a log capture that must exist before the step that logs.
 */
#include "platform/nav/navigation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/base/log_capture.h"
#include "platform/core/world.h"
#include "platform/nav/nav_agent.h"
#include "support/engine/box_mesh.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using engine::NavAgent;
using engine::Vec3;

// Leaves height out, so an agent on the wrong level can still measure as close. Tests that care
// about the level check y on its own.
float distance_xz(const Vec3& a, const Vec3& b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

// The wall stands across the middle of the ground: x -4..4, z -1..1, 2 m high.
bool inside_wall(const Vec3& p) {
  // Also ignores height: a point on top of the wall counts as inside. The comparisons are strict,
  // so a point exactly on a face, such as x 4, is outside.
  return std::fabs(p.x) < 4.0f && std::fabs(p.z) < 1.0f;
}

class NavigationTest : public ::testing::Test {
 protected:
  // Each test gets a new world with no mesh in it. Tests that need ground build it themselves, and
  // some check what happens before that. A failed assert here keeps the test body from running, so
  // the tests use nav without checking it.
  void SetUp() override {
    world = content.make_world();
    nav = world->system<engine::Navigation>();
    ASSERT_NE(nav, nullptr);
  }

  // A 20 x 20 m ground (top at y 0) with the wall on it.
  void build_ground_with_wall() {
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    AddBox(vertices, indices, {-10.0f, -1.0f, -10.0f}, {10.0f, 0.0f, 10.0f});
    AddBox(vertices, indices, {-4.0f, 0.0f, -1.0f}, {4.0f, 2.0f, 1.0f});
    ASSERT_TRUE(nav->build_from_triangles(vertices, indices));
  }

  // The position is set before the agent is added, so the component starts out at the place it is
  // meant to stand. The pointer is good only while the object lives; the caller does not own it.
  NavAgent* spawn(const char* name, const Vec3& position) {
    auto& object = world->create_object(name);
    object.transform().set_position(position);
    return object.add_component<NavAgent>();
  }

  // Runs frames until the agent has no path left (or `max_frames` pass); false if it never arrived.
  bool run_until_arrived(NavAgent& agent, int max_frames) {
    // The path is looked at after each tick, so at least one frame runs even if there was no path
    // to begin with. A path dropped for some other reason returns true too, which is why callers
    // check the position next.
    for (int i = 0; i < max_frames; ++i) {
      world->tick();
      if (!agent.has_path()) return true;
    }
    return false;
  }

  // Members are destroyed in reverse order, so the world goes before the content it was made from.
  // Keep this order. The nav pointer belongs to the world and is fetched again in SetUp.
  TestContent content;
  std::unique_ptr<engine::World> world;
  engine::Navigation* nav = nullptr;
};

TEST_F(NavigationTest, AgentWalksAroundTheWallToItsDestination) {
  build_ground_with_wall();
  Vec3 hit;
  ASSERT_TRUE(nav->sample_position({0.0f, 0.0f, 0.0f}, 5.0f, hit));
  // The nearest mesh to the origin may be beyond the wall's sides or on its top at y 2. Both are
  // fine; only a hit inside the footprint at ground level is wrong, and 1 m splits the two
  // heights.
  EXPECT_FALSE(inside_wall(hit) && hit.y < 1.0f) << "the wall's footprint is not walkable ground";

  NavAgent* agent = spawn("Walker", {0.0f, 0.0f, -6.0f});
  ASSERT_TRUE(agent->is_on_nav_mesh());
  const Vec3 goal{0.0f, 0.0f, 6.0f};
  ASSERT_TRUE(agent->set_destination(goal));
  EXPECT_TRUE(agent->has_path());
  // The path is ready when set_destination returns, with no tick in between, so the remaining
  // distance can be read at once.
  EXPECT_FALSE(agent->path_pending());
  // Around the wall is longer than the 12 m straight through it.
  const float first = agent->remaining_distance();
  // By the wall's corners the way is about 6.4 m to (4, -1), 2 m along the end and 6.4 m on to the
  // goal, 14.8 m in all before any clearance. 13 lies between that and the straight 12.
  EXPECT_GT(first, 13.0f);

  float last = first;
  bool turned = false;
  for (int frame = 0; frame < 900 && agent->has_path(); ++frame) {
    world->tick();
    const Vec3 p = agent->transform().position();
    ASSERT_FALSE(inside_wall(p)) << "frame " << frame << " at " << p.x << ", " << p.z;
    // Compared with the frame before, not with the start: the distance may wobble by 5 cm but has
    // to keep falling, so a detour or a switch to the other side of the wall fails here.
    EXPECT_LE(agent->remaining_distance(), last + 0.05f) << "frame " << frame;
    last = agent->remaining_distance();
    const Vec3 v = agent->velocity();
    // Direction means little at a crawl, so only frames faster than 1 m/s count. The dot product
    // over the speed is the cosine between facing and motion; above 0.9 is within about 26
    // degrees, and one such frame is enough.
    if (std::hypot(v.x, v.z) > 1.0f) {
      const Vec3 forward = agent->transform().forward();
      turned = turned || (forward.x * v.x + forward.z * v.z) / std::hypot(v.x, v.z) > 0.9f;
    }
  }
  EXPECT_FALSE(agent->has_path()) << "never arrived; " << agent->remaining_distance() << " m left";
  EXPECT_LT(distance_xz(agent->transform().position(), goal), 0.1f);
  EXPECT_NEAR(agent->transform().position().y, 0.0f, 0.01f);
  EXPECT_FLOAT_EQ(agent->remaining_distance(), 0.0f);
  EXPECT_TRUE(turned) << "the agent never faced where it was going";
}

TEST_F(NavigationTest, FoundPathGoesRoundTheWallAndEndsAsNearAsTheMeshAllows) {
  std::vector<Vec3> corners;
  EXPECT_FALSE(nav->find_path({0.0f, 0.0f, -6.0f}, {0.0f, 0.0f, 6.0f}, corners)) << "no mesh yet";
  build_ground_with_wall();
  ASSERT_TRUE(nav->find_path({0.0f, 0.0f, -6.0f}, {0.0f, 0.0f, 6.0f}, corners));
  // The corners include the start and the end, so a straight way would have 2 and one bend makes
  // 3.
  ASSERT_GE(corners.size(), 3u) << "straight through the wall";
  EXPECT_LT(distance_xz(corners.front(), {0.0f, 0.0f, -6.0f}), 0.1f);
  EXPECT_LT(distance_xz(corners.back(), {0.0f, 0.0f, 6.0f}), 0.1f);
  float length = 0.0f;
  for (std::size_t i = 1; i < corners.size(); ++i) {
    length += distance_xz(corners[i - 1], corners[i]);
    // Each leg keeps out of the wall: its middle is outside the footprint.
    EXPECT_FALSE(inside_wall((corners[i - 1] + corners[i]) * 0.5f)) << "leg " << i;
  }
  EXPECT_GT(length, 13.0f);

  // Off the ground: the way ends at the edge nearest the goal.
  ASSERT_TRUE(nav->find_path({0.0f, 0.0f, -6.0f}, {0.0f, 0.0f, -13.0f}, corners));
  // The goal is 3 m past the ground's edge at z -10. The path is still found and ends on the mesh;
  // the bound of -9 leaves room for the mesh stopping short of the edge.
  EXPECT_LT(corners.back().z, -9.0f);
  // Here the goal is 30 m past the edge, too far to settle for the nearest ground. The failed call
  // must also empty the list, which still holds the last path's corners.
  EXPECT_FALSE(nav->find_path({0.0f, 0.0f, -6.0f}, {0.0f, 0.0f, -40.0f}, corners)) << "far off the mesh";
  EXPECT_TRUE(corners.empty());

  // An island across a 4 m gap: the way ends on this side's edge, facing it.
  std::vector<Vec3> vertices;
  std::vector<int> indices;
  // These triangles have no wall, so the start at the origin is open ground. The gap runs from x
  // 10 to x 14 and the goal is on the far side, so the path must end between 9 and 10.
  AddBox(vertices, indices, {-10.0f, -1.0f, -10.0f}, {10.0f, 0.0f, 10.0f});
  AddBox(vertices, indices, {14.0f, -1.0f, -10.0f}, {24.0f, 0.0f, 10.0f});
  ASSERT_TRUE(nav->build_from_triangles(vertices, indices));
  ASSERT_TRUE(nav->find_path({0.0f, 0.0f, 0.0f}, {18.0f, 0.0f, 2.0f}, corners));
  EXPECT_GT(corners.back().x, 9.0f);
  EXPECT_LT(corners.back().x, 10.0f);
}

TEST_F(NavigationTest, StopHaltsAtOnceAndResumeOrANewDestinationMovesOn) {
  build_ground_with_wall();
  NavAgent* agent = spawn("Walker", {-8.0f, 0.0f, -6.0f});
  ASSERT_TRUE(agent->set_destination({8.0f, 0.0f, -6.0f}));
  world->run_frames(30);
  agent->stop();
  EXPECT_TRUE(agent->is_stopped());
  const Vec3 held = agent->transform().position();
  // Stopping keeps the path and only holds the agent: half a minute's worth of braking is not
  // allowed, as it must stay within 1 mm from the very next frame, with most of its 16 m still to
  // go.
  world->run_frames(30);
  EXPECT_LT(distance_xz(agent->transform().position(), held), 1e-3f);
  EXPECT_TRUE(agent->has_path());
  EXPECT_GT(agent->remaining_distance(), 5.0f);

  agent->resume();
  EXPECT_FALSE(agent->is_stopped());
  world->run_frames(30);
  EXPECT_GT(distance_xz(agent->transform().position(), held), 0.5f);

  agent->stop();
  const Vec3 goal{-8.0f, 0.0f, 6.0f};
  // The agent is still stopped at this point and resume is not called, so the new destination
  // alone has to release it.
  ASSERT_TRUE(agent->set_destination(goal));
  EXPECT_FALSE(agent->is_stopped());
  EXPECT_TRUE(run_until_arrived(*agent, 900));
  EXPECT_LT(distance_xz(agent->transform().position(), goal), 0.1f);
}

TEST_F(NavigationTest, PausedTimeHoldsAgents) {
  build_ground_with_wall();
  NavAgent* agent = spawn("Walker", {-8.0f, 0.0f, -6.0f});
  ASSERT_TRUE(agent->set_destination({8.0f, 0.0f, -6.0f}));
  world->run_frames(5);
  // The agent is already under way after 5 frames, so a scale of zero must hold a moving one.
  // Position is compared exactly, as no time passes. Afterwards it goes on with the path it had,
  // with no new destination.
  world->time().set_time_scale(0.0f);
  const Vec3 held = agent->transform().position();
  world->run_frames(30);
  EXPECT_EQ(agent->transform().position(), held);
  world->time().set_time_scale(1.0f);
  world->run_frames(20);
  EXPECT_GT(distance_xz(agent->transform().position(), held), 0.3f);
}

TEST_F(NavigationTest, StoppingDistanceAndFieldsComeFromContent) {
  build_ground_with_wall();
  std::vector<engine::SceneObject*> roots;
  ASSERT_TRUE(world->load_objects(R"({"objects": [{"name": "Loaded", "position": [-8, 0, 6], "components": [
      {"type": "NavAgent", "speed": 6, "stopping_distance": 2, "auto_braking": false}]}]})",
                                  "agents", &roots));
  NavAgent* agent = roots.at(0)->get_component<NavAgent>();
  ASSERT_NE(agent, nullptr);
  EXPECT_FLOAT_EQ(agent->speed(), 6.0f);
  EXPECT_FALSE(agent->auto_braking());
  const Vec3 goal{8.0f, 0.0f, 6.0f};
  ASSERT_TRUE(agent->set_destination(goal));
  ASSERT_TRUE(run_until_arrived(*agent, 600));
  const Vec3 stop_at = agent->transform().position();
  // Stops 2 m short, as the content asks. At 6 m/s and 60 frames a second a step is 0.1 m, so the
  // tolerance covers about three steps.
  EXPECT_NEAR(distance_xz(stop_at, goal), 2.0f, 0.3f);
  // Without auto braking it stops dead.
  world->run_frames(10);
  // Ten frames at full speed would carry it about 1 m, so 5 cm leaves no room for coasting.
  EXPECT_LT(distance_xz(agent->transform().position(), stop_at), 0.05f);
}

TEST_F(NavigationTest, WarpTeleportsOntoTheMeshAndDropsThePath) {
  build_ground_with_wall();
  NavAgent* agent = spawn("Walker", {-8.0f, 0.0f, -6.0f});
  ASSERT_TRUE(agent->set_destination({8.0f, 0.0f, -6.0f}));
  world->run_frames(5);
  ASSERT_TRUE(agent->warp({5.0f, 2.0f, 5.0f}));
  const Vec3 p = agent->transform().position();
  // The target is 2 m above the ground, so the agent must land on the mesh below it and not hang
  // at the given height.
  EXPECT_LT(distance_xz(p, {5.0f, 0.0f, 5.0f}), 0.01f);
  EXPECT_NEAR(p.y, 0.0f, 0.01f);
  EXPECT_FALSE(agent->has_path());
  world->run_frames(30);
  // Running on after the warp shows that nothing left of the old path pulls the agent back.
  EXPECT_LT(distance_xz(agent->transform().position(), p), 0.05f);

  // Nowhere near the mesh: it stays.
  EXPECT_FALSE(agent->warp({100.0f, 0.0f, 100.0f}));
  EXPECT_LT(distance_xz(agent->transform().position(), p), 0.05f);
  // Going on from the new place.
  ASSERT_TRUE(agent->set_destination({5.0f, 0.0f, 8.0f}));
  EXPECT_TRUE(run_until_arrived(*agent, 300));
}

TEST_F(NavigationTest, MovingTheTransformFromOutsideTakesTheAgentAlong) {
  build_ground_with_wall();
  NavAgent* agent = spawn("Walker", {0.0f, 0.0f, -5.0f});
  // This tick runs navigation with the agent at its first place, so the move that follows is a
  // jump of an agent already in use and not a late spawn.
  world->tick();
  agent->transform().set_position({-7.0f, 0.0f, -7.0f});
  const Vec3 goal{-7.0f, 0.0f, 7.0f};
  ASSERT_TRUE(agent->set_destination(goal));
  EXPECT_TRUE(run_until_arrived(*agent, 600));
  EXPECT_LT(distance_xz(agent->transform().position(), goal), 0.1f);
}

TEST_F(NavigationTest, WithoutAMeshAgentsStayWhereTheyAreAndItIsLoggedOnce) {
  engine::LogCapture log;
  NavAgent* agent = spawn("Idle", {1.0f, 0.0f, 1.0f});
  EXPECT_FALSE(agent->is_on_nav_mesh());
  EXPECT_FALSE(agent->set_destination({5.0f, 0.0f, 5.0f}));
  world->run_frames(60);
  EXPECT_FALSE(agent->set_destination({6.0f, 0.0f, 6.0f}));
  EXPECT_FALSE(agent->warp({2.0f, 0.0f, 2.0f}));
  // Exact equality: with no mesh, neither the frames nor the refused calls may nudge the agent at
  // all.
  EXPECT_EQ(agent->transform().position(), Vec3(1.0f, 0.0f, 1.0f));
  EXPECT_FALSE(agent->has_path());
  EXPECT_EQ(agent->remaining_distance(), 0.0f);
  // Two refused destinations, a refused warp and 60 frames together give a single message;
  // otherwise an idle agent would fill the log.
  EXPECT_EQ(log.count("no navigation mesh in scene"), 1) << log.text();
}

TEST_F(NavigationTest, AgentOffTheMeshSaysSoOnceAndStays) {
  build_ground_with_wall();
  engine::LogCapture log;
  NavAgent* agent = spawn("Far", {50.0f, 0.0f, 50.0f});
  EXPECT_FALSE(agent->is_on_nav_mesh());
  EXPECT_FALSE(agent->set_destination({0.0f, 0.0f, 6.0f}));
  EXPECT_FALSE(agent->set_destination({0.0f, 0.0f, 7.0f}));
  world->run_frames(10);
  EXPECT_EQ(agent->transform().position(), Vec3(50.0f, 0.0f, 50.0f));
  // The ground ends at 10, so the agent at 50 is far off it. The message is counted with the
  // object's name, and the second refusal must add nothing.
  EXPECT_EQ(log.count("NavAgent on \"Far\" is not on the navigation mesh"), 1) << log.text();
}

TEST_F(NavigationTest, DestroyedAgentLeavesTheCrowdWhileOthersKeepMoving) {
  build_ground_with_wall();
  NavAgent* doomed = spawn("Doomed", {-8.0f, 0.0f, -6.0f});
  NavAgent* survivor = spawn("Survivor", {-8.0f, 0.0f, 6.0f});
  ASSERT_TRUE(doomed->set_destination({8.0f, 0.0f, -6.0f}));
  const Vec3 goal{8.0f, 0.0f, 6.0f};
  ASSERT_TRUE(survivor->set_destination(goal));
  world->run_frames(20);
  world->destroy(&doomed->object());
  // The count is read after a tick, so the test does not demand that an object leave the crowd
  // inside the destroy call itself.
  world->tick();
  EXPECT_EQ(nav->agent_count(), 1);
  // A newcomer takes the freed place in the crowd and moves as well.
  NavAgent* newcomer = spawn("Newcomer", {-8.0f, 0.0f, -6.0f});
  const Vec3 newcomer_goal{-8.0f, 0.0f, -2.0f};
  ASSERT_TRUE(newcomer->set_destination(newcomer_goal));
  // Only the survivor is waited for. The newcomer has 4 m to go against the survivor's 16 m less
  // its 20 frames' start, so it should be there by then.
  EXPECT_TRUE(run_until_arrived(*survivor, 600));
  EXPECT_LT(distance_xz(survivor->transform().position(), goal), 0.1f);
  EXPECT_LT(distance_xz(newcomer->transform().position(), newcomer_goal), 0.1f);
}

TEST_F(NavigationTest, UnreachableTargetIsApproachedAsCloseAsTheMeshAllows) {
  build_ground_with_wall();
  NavAgent* agent = spawn("Walker", {0.0f, 0.0f, -6.0f});
  // On top of the wall: mesh there, but no way up.
  const Vec3 on_wall{0.0f, 2.0f, 0.0f};
  // True does not mean the spot can be reached: the call succeeds and the agent is sent to the
  // nearest place it can get to.
  ASSERT_TRUE(agent->set_destination(on_wall));
  EXPECT_TRUE(run_until_arrived(*agent, 600)) << agent->remaining_distance() << " m left";
  const Vec3 below{0.0f, 0.0f, -1.5f};
  // The wall's near face is at z -1, and the expected place is half a metre in front of it, on the
  // side the agent came from.
  EXPECT_LT(distance_xz(agent->transform().position(), below), 0.2f);
  EXPECT_NEAR(agent->transform().position().y, 0.0f, 0.01f);
  // Asked again every frame, it stays put.
  for (int frame = 0; frame < 120; ++frame) {
    EXPECT_TRUE(agent->set_destination(on_wall));
    world->tick();
  }
  EXPECT_LT(distance_xz(agent->transform().position(), below), 0.2f);
}

TEST_F(NavigationTest, AgentChasingATargetThatMovesEveryFrameCatchesIt) {
  build_ground_with_wall();
  NavAgent* chaser = spawn("Chaser", {-8.0f, 0.0f, -8.0f});
  Vec3 target{-8.0f, 0.0f, 8.0f};
  float closest = 100.0f;
  for (int frame = 0; frame < 600; ++frame) {
    // The target paces along z = 8 at 2 m/s, 16 m one way, then back.
    const float walked = 2.0f * static_cast<float>(frame) / 60.0f;
    // A back-and-forth walk between x -8 and x 8. At frame 0 walked is 0, giving -8 + 16 - 16 =
    // -8; at frame 480 it is 16, giving 8; at frame 599 it is nearly 20, so the target is on its
    // way back at about x 4.
    target.x = -8.0f + 16.0f - std::fabs(std::fmod(walked, 32.0f) - 16.0f);
    // A new destination every frame must not keep restarting the agent, or it would never get up
    // to speed and close in.
    ASSERT_TRUE(chaser->set_destination(target)) << "frame " << frame;
    world->tick();
    ASSERT_FALSE(inside_wall(chaser->transform().position()));
    closest = std::min(closest, distance_xz(chaser->transform().position(), target));
  }
  EXPECT_LT(closest, 0.6f);
  // Coming near once is not enough. The target has turned round by the last frame, and the chaser
  // must still be with it.
  EXPECT_LT(distance_xz(chaser->transform().position(), target), 1.5f);
}

TEST_F(NavigationTest, CrowdGrowsPastItsFirstSizeAndARebuildKeepsAgentsGoing) {
  build_ground_with_wall();
  std::vector<NavAgent*> agents;
  for (int i = 0; i < 100; ++i) {
    // Ten columns from x -9 to 7.2 and ten rows from z -9 to -2.25: the remainder picks the
    // column, the whole-number division the row. This keeps all of them short of the wall's face
    // at z -1 and leaves x 9 free for the walker.
    const Vec3 at{-9.0f + 1.8f * static_cast<float>(i % 10), 0.0f,
                  -9.0f + 0.75f * static_cast<float>(i / 10)};
    agents.push_back(spawn("Crowd", at));
    ASSERT_TRUE(agents.back()->is_on_nav_mesh()) << i;
  }
  for (NavAgent* a : agents)
    ASSERT_TRUE(a->set_destination(a->transform().position() + Vec3(0.0f, 0.0f, 1.0f)));
  // Clear of the others, along the east edge.
  NavAgent* walker = spawn("Walker", {9.0f, 0.0f, -9.0f});
  const Vec3 goal{9.0f, 0.0f, 8.0f};
  ASSERT_TRUE(walker->set_destination(goal));
  world->run_frames(20);
  // The walker must still be on its way here, or the rebuild would have no path to preserve.
  ASSERT_TRUE(walker->has_path());

  build_ground_with_wall();
  EXPECT_EQ(nav->agent_count(), 101);
  for (NavAgent* a : agents)
    EXPECT_TRUE(a->is_on_nav_mesh());
  EXPECT_TRUE(walker->has_path());
  // No destination is set after the rebuild, so the walker can only arrive if its old one was
  // carried over to the new mesh.
  EXPECT_TRUE(run_until_arrived(*walker, 900)) << walker->remaining_distance() << " m left";
  EXPECT_LT(distance_xz(walker->transform().position(), goal), 0.1f);
}

// Ground, a wall and a few things that are not obstacles, as a scene gives them; a second scene adds a
// bridge to the east.
TEST(NavigationScene, MeshComesFromStaticBoxCollidersOfEveryLoadedScene) {
  TestContent content;
  // The wall's box comes to x -4..4, y 0..2, z -1..1, the same as in the fixture, so inside_wall
  // holds here too. The sensor covers the goal at z 6, and would block the walker if triggers were
  // taken as obstacles.
  content.scene("Yard", R"({"objects": [
    {"name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
    {"name": "Wall", "position": [0, 0, 0], "components": [
      {"type": "BoxCollider", "center": [0, 1, 0], "size": [8, 2, 2]}]},
    {"name": "Sensor", "position": [0, 1, 6], "components": [
      {"type": "BoxCollider", "size": [4, 2, 4], "is_trigger": true}]},
    {"name": "Crate", "position": [-6, 0.5, 6], "components": [
      {"type": "BoxCollider", "size": [2, 1, 2]}, {"type": "Rigidbody", "is_kinematic": true}]},
    {"name": "Walker", "position": [0, 0, -6], "components": [
      {"type": "NavAgent"}, {"type": "BoxCollider", "center": [0, 1, 0], "size": [1, 2, 1]}]}]})");
  // The bridge spans x 10 to 30 with its top at y 0, so it meets the ground's east edge flush and
  // the two can join into one walkable surface.
  content.scene("Annex", R"({"objects": [
    {"name": "Bridge", "position": [20, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 4]}]}]})");
  auto world = content.make_world();
  world->load_scene("Yard");
  world->tick();
  auto* nav = world->system<engine::Navigation>();
  ASSERT_TRUE(nav->has_nav_mesh());
  auto* walker = world->find_object("Walker")->get_component<NavAgent>();
  ASSERT_TRUE(walker->is_on_nav_mesh());
  // Neither a body's collider nor the agent's own leaves a hole in the ground.
  Vec3 hit;
  for (const Vec3& at : {Vec3(-6.0f, 0.0f, 6.0f), Vec3(0.0f, 0.0f, -6.0f)}) {
    ASSERT_TRUE(nav->sample_position(at, 1.0f, hit));
    // Both points are at the centre of a collider that must not count. Had the crate been cut out,
    // the nearest ground would be a metre or more away, not within 1 cm.
    EXPECT_LT(distance_xz(hit, at), 0.01f) << at.x << ", " << at.z;
  }

  // Around the wall, through the trigger.
  const Vec3 goal{0.0f, 0.0f, 6.0f};
  ASSERT_TRUE(walker->set_destination(goal));
  for (int frame = 0; frame < 900 && walker->has_path(); ++frame) {
    world->tick();
    ASSERT_FALSE(inside_wall(walker->transform().position()));
  }
  EXPECT_LT(distance_xz(walker->transform().position(), goal), 0.1f);

  const Vec3 east{28.0f, 0.0f, 0.0f};
  // The point is 18 m past the ground's edge, so it is refused. The same call succeeds once the
  // bridge is loaded and a tick has passed, which shows that the mesh is made again from both
  // scenes.
  EXPECT_FALSE(walker->set_destination(east));
  world->load_scene_additive("Annex");
  world->tick();
  ASSERT_TRUE(walker->set_destination(east));
  for (int frame = 0; frame < 1200 && walker->has_path(); ++frame)
    world->tick();
  EXPECT_LT(distance_xz(walker->transform().position(), east), 0.1f);
}

// A size or a position typed with too many zeros: the collider is reported by name and left out,
// the yard around it still gets its mesh.
// A scene with agents but nothing to walk on says so once per load, by name, however many agents it
// holds and whatever they are asked; a ground loaded beside it ends that.
TEST(NavigationScene, AMissingMeshIsReportedOncePerSceneLoadNamingTheScene) {
  TestContent content;
  content.scene("Bare", R"({"objects": [
    {"name": "A", "position": [0, 0, 0], "components": [{"type": "NavAgent"}]},
    {"name": "B", "position": [3, 0, 0], "components": [{"type": "NavAgent"}]},
    {"name": "C", "position": [-3, 0, 0], "components": [{"type": "NavAgent"}]}]})");
  content.scene("Floor", R"({"objects": [
    {"name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]}]})");
  content.scene("Empty", R"({"objects": [{"name": "Nothing"}]})");
  auto world = content.make_world();
  const std::string warning = "no navigation mesh in scene \"Bare\"";
  // Looks the agents up by name at each call instead of keeping pointers, since the scene is
  // loaded more than once and each load brings its own objects.
  auto walk_everyone = [&] {
    for (const char* name : {"A", "B", "C"})
      world->find_object(name)->get_component<NavAgent>()->set_destination({5.0f, 0.0f, 5.0f});
    world->run_frames(30);
  };

  engine::LogCapture log;
  world->load_scene("Bare");
  world->tick();
  // Counted before any agent is asked to go anywhere, so the report has to come from loading and
  // ticking alone.
  EXPECT_EQ(log.count(warning), 1) << log.text();
  walk_everyone();
  walk_everyone();
  EXPECT_EQ(log.count(warning), 1) << log.text();

  // The same scene loaded again is a new load: said once more.
  world->load_scene("Bare");
  world->tick();
  walk_everyone();
  EXPECT_EQ(log.count(warning), 2) << log.text();

  // Ground loaded beside it: the agents walk and nothing more is said.
  world->load_scene_additive("Floor");
  world->tick();
  walk_everyone();
  EXPECT_TRUE(world->find_object("A")->get_component<NavAgent>()->is_on_nav_mesh());
  // The shorter text matches whatever scene is named, so a new message about "Floor" would be
  // counted too. The total must stay at the 2 from before.
  EXPECT_EQ(log.count("no navigation mesh"), 2) << log.text();

  // A scene without agents has nothing to report.
  world->load_scene("Empty");
  world->run_frames(10);
  EXPECT_EQ(log.count("no navigation mesh"), 2) << log.text();
}

TEST(NavigationScene, CollidersBeyondTheWorldAreReportedOnceAndTheRestIsWalkable) {
  const std::pair<const char*, const char*> cases[] = {
      {"huge size", R"({"type": "BoxCollider", "size": [1e7, 1, 1e7]})"},
      {"far position", R"({"type": "BoxCollider", "center": [0, 0, 2e5], "size": [4, 1, 4]})"},
      {"both, twice", R"({"type": "BoxCollider", "size": [1e7, 1, 1e7]},
                       {"type": "BoxCollider", "center": [1e9, 0, 0], "size": [4, 1, 4]})"},
  };
  for (const auto& [name, colliders] : cases) {
    SCOPED_TRACE(name);
    TestContent content;
    // The bad colliders go on a child object, so the report has to give the path "Level/Slab" and
    // not just the object's own name.
    content.scene("Yard", std::string(R"({"objects": [
      {"name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
      {"name": "Level", "children": [{"name": "Slab", "position": [0, -3, 0], "components": [)") +
                              colliders + "]}]}]}");
    auto world = content.make_world();
    engine::LogCapture log;
    world->load_scene("Yard");
    world->tick();
    auto* nav = world->system<engine::Navigation>();
    ASSERT_TRUE(nav->has_nav_mesh());
    Vec3 hit;
    for (const Vec3& at : {Vec3(-6.0f, 0.0f, 6.0f), Vec3(6.0f, 0.0f, -6.0f)}) {
      ASSERT_TRUE(nav->sample_position(at, 1.0f, hit)) << at.x << ", " << at.z;
      // The slab is at y -3, so a height near 0 shows that the point found is on the ground.
      EXPECT_LT(std::fabs(hit.y), 0.1f);
    }
    EXPECT_EQ(log.count("a collider of \"Level/Slab\" reaches beyond 100000 m of the origin; left out"), 1)
        << log.text();
    // In the last case two colliders of one object are out of range, yet there is one report. The
    // bare word also matches the mesh builder's message about triangles beyond the limit, so the
    // colliders must be left out before their triangles get that far.
    EXPECT_EQ(log.count("beyond"), 1) << log.text();
  }
}

}  // namespace
}  // namespace fivezones::testing
