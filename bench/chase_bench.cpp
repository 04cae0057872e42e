// The chase scene: N capsule characters chase a target circling at 50 m over a 200 x 200 m ground with
// 20 boxes, each casting a ray at it, while a player casts 17 parallel rays. Run through the engine
// layer (objects, components, character bodies, physics queries) so its cost can be put beside the
// same scene written directly on Bullet and on a general-purpose engine.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>

#include "platform/box_collider.h"
#include "platform/character_body.h"
#include "platform/physics_world.h"
#include "platform/world.h"

namespace {

using engine::Vec3;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kSpeed = 4.0f;     // metres per second, horizontally
constexpr float kGravity = 9.8f;   // metres per second squared, while airborne
constexpr int kWarmupFrames = 60;
constexpr int kTimedFrames = 600;

// Where the target is after `t` seconds.
Vec3 TargetAt(double t) {
  return {static_cast<float>(std::sin(0.3 * t) * 50.0), 1.0f, static_cast<float>(std::cos(0.3 * t) * 50.0)};
}

// Shared by every chaser: where the target is this frame and how many rays hit something.
struct Chase {
  Vec3 target{0.0f};
  long ray_hits = 0;
};

// A character that walks at the target and looks at it with one ray per frame.
class Chaser : public engine::Component {
 public:
  Chaser(Chase& chase, engine::PhysicsWorld& physics) : chase_(chase), physics_(physics) {}
  void on_start() override { body_ = get_component<engine::CharacterBody>(); }
  void on_update() override {
    const Vec3 position = transform().position();
    Vec3 to_target = chase_.target - position;
    to_target.y = 0.0f;
    const float distance = glm::length(to_target);
    Vec3 motion = distance > 1e-3f ? to_target * (kSpeed / distance) : Vec3(0.0f);
    if (!body_->is_grounded()) motion.y -= kGravity;
    body_->move(motion * kFrame);
    const Vec3 eye = transform().position() + Vec3(0.0f, 2.0f, 0.0f);
    engine::SweepHit hit;
    chase_.ray_hits += physics_.solid_raycast(eye, chase_.target - eye, body_, &hit) ? 1 : 0;
  }

 private:
  Chase& chase_;
  engine::PhysicsWorld& physics_;
  engine::CharacterBody* body_ = nullptr;
};

// Moves the target, then casts the player's 17 rays of 400 m from heights -9..+7 m.
class PlayerRays : public engine::Component {
 public:
  PlayerRays(Chase& chase, engine::PhysicsWorld& physics) : chase_(chase), physics_(physics) {}
  void on_update() override {
    chase_.target = TargetAt(world().time().time());
    const Vec3 player{0.0f, 1.0f, 0.0f};
    const Vec3 forward = glm::normalize(chase_.target - player);
    for (int k = -9; k <= 7; ++k) {
      chase_.ray_hits += physics_.raycast(player + Vec3(0.0f, static_cast<float>(k), 0.0f), forward, 400.0f) ? 1 : 0;
    }
  }

 private:
  Chase& chase_;
  engine::PhysicsWorld& physics_;
};

void AddBox(engine::World& world, const Vec3& center, const Vec3& size) {
  engine::SceneObject& box = world.create_object("Box");
  box.transform().set_position(center);
  box.add_component<engine::BoxCollider>()->set_size(size);
}

void BM_Chase(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    engine::World world;
    engine::PhysicsWorld& physics = *world.system<engine::PhysicsWorld>();
    Chase chase;
    std::mt19937 rng(1);
    std::uniform_real_distribution<float> spread(-90.0f, 90.0f);
    AddBox(world, {0.0f, -0.5f, 0.0f}, {200.0f, 1.0f, 200.0f});
    for (int i = 0; i < 20; ++i) AddBox(world, {spread(rng), 2.0f, spread(rng)}, {4.0f, 4.0f, 4.0f});
    // The player's rays run first each frame, so every chaser sees this frame's target.
    world.create_object("Player").add_component<PlayerRays>(chase, physics);
    for (int i = 0; i < count; ++i) {
      engine::SceneObject& character = world.create_object("Chaser");
      character.transform().set_position({spread(rng), 1.0f, spread(rng)});
      auto* body = character.add_component<engine::CharacterBody>();
      body->set_radius(0.4f);
      body->set_height(1.8f);
      character.add_component<Chaser>(chase, physics);
    }
    for (int i = 0; i < kWarmupFrames; ++i) world.tick(kFrame);
    chase.ray_hits = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kTimedFrames; ++i) world.tick(kFrame);
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(elapsed.count() / 1e6);
    state.counters["us_per_frame"] = elapsed.count() / kTimedFrames;
    state.counters["ray_hits"] = static_cast<double>(chase.ray_hits);
  }
}
BENCHMARK(BM_Chase)->Arg(30)->Arg(300)->Arg(1000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
