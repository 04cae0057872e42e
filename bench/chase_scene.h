#pragma once

// What the chase benchmarks share: the ground and boxes, the circling target with the player's 17
// rays, and the timing of 600 frames after 60 of warm-up.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <random>

#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"

namespace chase {

using engine::Vec3;

inline constexpr float kFrame = 1.0f / 60.0f;
inline constexpr int kWarmupFrames = 60;
inline constexpr int kTimedFrames = 600;

// Where the target is this frame and how many rays hit something.
struct Chase {
  Vec3 target{0.0f};
  long ray_hits = 0;
};

// Moves the target along its circle (radius 50 m at `height`), then casts the player's 17 parallel
// rays of 400 m from heights -9..+7 m. Created first, so every chaser sees this frame's target.
class PlayerRays : public engine::Component {
 public:
  PlayerRays(Chase& chase, engine::PhysicsWorld& physics, float height)
      : chase_(chase), physics_(physics), height_(height) {}
  void on_update() override {
    const double t = world().time().time();
    chase_.target = {static_cast<float>(std::sin(0.3 * t) * 50.0), height_,
                     static_cast<float>(std::cos(0.3 * t) * 50.0)};
    const Vec3 player{0.0f, 1.0f, 0.0f};
    const Vec3 forward = glm::normalize(chase_.target - player);
    for (int k = -9; k <= 7; ++k) {
      chase_.ray_hits +=
          physics_.raycast(player + Vec3(0.0f, static_cast<float>(k), 0.0f), forward, 400.0f) ? 1 : 0;
    }
  }

 private:
  Chase& chase_;
  engine::PhysicsWorld& physics_;
  float height_;
};

inline void AddBox(engine::World& world, const Vec3& center, const Vec3& size) {
  engine::SceneObject& box = world.create_object("Box");
  box.transform().set_position(center);
  box.add_component<engine::BoxCollider>()->set_size(size);
}

// The 200 x 200 m ground (top at y = 0) and 20 boxes of 4 m from the seeded generator.
inline void BuildArena(engine::World& world, std::mt19937& rng) {
  std::uniform_real_distribution<float> spread(-90.0f, 90.0f);
  AddBox(world, {0.0f, -0.5f, 0.0f}, {200.0f, 1.0f, 200.0f});
  for (int i = 0; i < 20; ++i)
    AddBox(world, {spread(rng), 2.0f, spread(rng)}, {4.0f, 4.0f, 4.0f});
}

// Microseconds of processor time this thread has used.
inline double ThreadCpuMicros() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Warms up, then times the frames and reports `us_per_frame` (wall clock) and `ray_hits`, and
// `cpu_us_per_frame`, the thread's processor time, which a loaded machine moves less than the wall
// clock (time spent waiting for a core is left out).
inline void TimeFrames(engine::World& world, Chase& chase, benchmark::State& state) {
  for (int i = 0; i < kWarmupFrames; ++i)
    world.tick(kFrame);
  chase.ray_hits = 0;
  const double cpu_start = ThreadCpuMicros();
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kTimedFrames; ++i)
    world.tick(kFrame);
  const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
  const double cpu = ThreadCpuMicros() - cpu_start;
  state.SetIterationTime(elapsed.count() / 1e6);
  state.counters["us_per_frame"] = elapsed.count() / kTimedFrames;
  state.counters["cpu_us_per_frame"] = cpu / kTimedFrames;
  state.counters["ray_hits"] = static_cast<double>(chase.ray_hits);
}

}  // namespace chase
