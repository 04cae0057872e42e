// Navigation under load: N nav agents chase a target circling at 50 m around obstacles on a 200 x 200 m
// ground, setting their destination every frame, each casting one ray at it, while a player casts 17
// rays. Reports microseconds per frame at 30, 300 and 1,000 agents, so the growth shows.
#include "chase_scene.h"
#include "platform/engine_components.h"
#include "platform/nav/nav_agent.h"
#include "platform/nav/navigation.h"

namespace {

using chase::Chase;
using engine::Vec3;

class Hunter : public engine::Component {
 public:
  Hunter(Chase& chase, engine::PhysicsWorld& physics) : chase_(chase), physics_(physics) {}
  void on_start() override { agent_ = get_component<engine::NavAgent>(); }
  void on_update() override {
    agent_->set_destination(chase_.target);
    const Vec3 eye = transform().position() + Vec3(0.0f, 2.0f, 0.0f);
    chase_.ray_hits += physics_.raycast(eye, chase_.target - eye, glm::length(chase_.target - eye)) ? 1 : 0;
  }

 private:
  Chase& chase_;
  engine::PhysicsWorld& physics_;
  engine::NavAgent* agent_ = nullptr;
};

void BM_NavChase(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto owned_world = engine::make_world();
    engine::World& world = *owned_world;
    engine::PhysicsWorld& physics = *world.system<engine::PhysicsWorld>();
    Chase chase;
    std::mt19937 rng(1);
    chase::BuildArena(world, rng);
    world.system<engine::Navigation>()->rebuild();
    // The target walks on the ground, where the agents can reach it.
    world.create_object("Player").add_component<chase::PlayerRays>(chase, physics, 0.0f);
    std::uniform_real_distribution<float> spread(-90.0f, 90.0f);
    for (int i = 0; i < count; ++i) {
      engine::SceneObject& hunter = world.create_object("Hunter");
      hunter.transform().set_position({spread(rng), 0.0f, spread(rng)});
      hunter.add_component<engine::NavAgent>();
      hunter.add_component<Hunter>(chase, physics);
    }
    chase::TimeFrames(world, chase, state);
  }
}
BENCHMARK(BM_NavChase)
    ->Arg(30)
    ->Arg(300)
    ->Arg(1000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
