// The chase scene: N capsule characters chase a target circling at 50 m over a 200 x 200 m ground with
// 20 boxes, each casting a ray at it, while a player casts 17 parallel rays. Run through the engine
// layer (objects, components, character bodies, physics queries) so its cost can be put beside the
// same scene written directly on Bullet and on a general-purpose engine.
#include "chase_scene.h"
#include "platform/engine_components.h"
#include "platform/physics/character_body.h"

namespace {

using chase::Chase;
using engine::Vec3;

constexpr float kSpeed = 4.0f;    // metres per second, horizontally
constexpr float kGravity = 9.8f;  // metres per second squared, while airborne

// A character that walks at the target and looks at it with one ray per frame.
class Chaser : public engine::Component {
 public:
  Chaser(Chase& chase, engine::PhysicsWorld& physics) : chase_(chase), physics_(physics) {}
  void on_start() override { body_ = get_component<engine::CharacterBody>(); }
  void on_update() override {
    Vec3 to_target = chase_.target - transform().position();
    to_target.y = 0.0f;
    const float distance = glm::length(to_target);
    Vec3 motion = distance > 1e-3f ? to_target * (kSpeed / distance) : Vec3(0.0f);
    if (!body_->is_grounded()) motion.y -= kGravity;
    body_->move(motion * chase::kFrame);
    const Vec3 eye = transform().position() + Vec3(0.0f, 2.0f, 0.0f);
    engine::SweepHit hit;
    chase_.ray_hits += physics_.solid_raycast(eye, chase_.target - eye, body_, &hit) ? 1 : 0;
  }

 private:
  Chase& chase_;
  engine::PhysicsWorld& physics_;
  engine::CharacterBody* body_ = nullptr;
};

void BM_Chase(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto owned_world = engine::make_world();
    engine::World& world = *owned_world;
    engine::PhysicsWorld& physics = *world.system<engine::PhysicsWorld>();
    Chase chase;
    std::mt19937 rng(1);
    chase::BuildArena(world, rng);
    world.create_object("Player").add_component<chase::PlayerRays>(chase, physics, 1.0f);
    std::uniform_real_distribution<float> spread(-90.0f, 90.0f);
    for (int i = 0; i < count; ++i) {
      engine::SceneObject& character = world.create_object("Chaser");
      character.transform().set_position({spread(rng), 1.0f, spread(rng)});
      auto* body = character.add_component<engine::CharacterBody>();
      body->set_radius(0.4f);
      body->set_height(1.8f);
      character.add_component<Chaser>(chase, physics);
    }
    chase::TimeFrames(world, chase, state);
  }
}
BENCHMARK(BM_Chase)
    ->Arg(30)
    ->Arg(300)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
