// The same seed and input give the same game, byte for byte: a scene with physics, navigation, random
// draws and analytics events runs twice and must end in the same transforms and event log.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/base/random.h"
#include "platform/input/scripted_input.h"
#include "platform/nav/nav_agent.h"
#include "platform/nav/navigation.h"
#include "platform/services/analytics_stand_in.h"
#include "platform/services/services.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

constexpr const char* kArena = R"({"objects": [
  {"name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [60, 1, 60]}]},
  {"name": "Wall", "position": [0, 1, 5], "components": [{"type": "BoxCollider", "size": [10, 2, 1]}]},
  {"name": "Crate", "position": [3, 6, -3], "components": [{"type": "BoxCollider", "size": [1, 1, 1]},
    {"type": "Rigidbody", "mass": 2}]},
  {"name": "Player", "position": [0, 1, -8], "components": [{"type": "CharacterBody", "radius": 0.4, "height": 1.8},
    {"type": "TouchControls", "speed": 4, "turn_rate": 120}]}]})";

// Sends each agent to a random point now and then, and reports what it did to analytics.
struct Wanderer : engine::Component {
  int index = 0;
  void on_update() override {
    if (world().time().frame_count() % 40 != index % 40) return;
    engine::Random& random = world().random();
    const engine::Vec3 goal{random.range(-25.0f, 25.0f), 0.0f, random.range(-25.0f, 25.0f)};
    get_component<engine::NavAgent>()->set_destination(goal);
    world().services().analytics().log_event("wander " + std::to_string(index),
                                             {{"x", std::to_string(goal.x)}, {"z", std::to_string(goal.z)}});
  }
};

std::uint64_t Fnv(std::uint64_t hash, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i)
    hash = (hash ^ bytes[i]) * 1099511628211ull;
  return hash;
}

std::uint64_t Play(std::uint64_t seed) {
  TestContent content;
  auto world = content.make_world(seed);
  engine::ScriptedInput input;
  input.set_axis("Vertical", 1.0f, 10, 200);
  input.set_axis("Horizontal", -0.5f, 60, 120);
  world->set_input_source(&input);
  EXPECT_TRUE(world->load_objects(kArena, "arena"));
  // Objects built outside a scene load: the mesh is built on request.
  EXPECT_TRUE(world->system<engine::Navigation>()->rebuild());
  for (int i = 0; i < 12; ++i) {
    engine::SceneObject& agent = world->create_object("Agent" + std::to_string(i));
    agent.transform().set_position({-20.0f + 3.5f * static_cast<float>(i), 0.0f, -15.0f});
    agent.add_component<engine::NavAgent>();
    agent.add_component<Wanderer>()->index = i;
  }
  world->run_frames(400);
  // The agents did walk: the replay covers navigation, not agents standing still.
  EXPECT_GT(glm::length(world->find_object("Agent0")->transform().position() - engine::Vec3(-20, 0, -15)),
            1.0f);
  std::uint64_t hash = 1469598103934665603ull;
  for (const auto& object : world->objects()) {
    const engine::Vec3 p = object->transform().position();
    const engine::Quat r = object->transform().rotation();
    hash = Fnv(hash, &p, sizeof p);
    hash = Fnv(hash, &r, sizeof r);
  }
  for (const auto& call : world->services().analytics_stand_in()->call_log().calls()) {
    hash = Fnv(hash, call.method.data(), call.method.size());
    for (const auto& arg : call.args)
      hash = Fnv(hash, arg.data(), arg.size());
  }
  return hash;
}

TEST(Replay, SameSeedAndInputGiveTheSameGameByteForByte) {
  const std::uint64_t first = Play(7);
  EXPECT_EQ(Play(7), first);
  EXPECT_NE(Play(8), first);
}

// The game of seed 7, as recorded. Anything that changes what a frame does (the frame order, physics,
// navigation, the random source, the lifecycle) changes this value; a commit that changes it says
// why the new game is the right one.
constexpr std::uint64_t recorded_seed_7 = 5307066099945275776ull;

TEST(Replay, SeedSevenPlaysTheRecordedGame) {
  EXPECT_EQ(Play(7), recorded_seed_7);
}

}  // namespace
}  // namespace fivezones::testing
