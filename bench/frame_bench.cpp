// Cost of the frame loop itself: a world of 1,000 objects, each with one component that updates.
#include <benchmark/benchmark.h>

#include "platform/core/world.h"
#include "platform/engine_components.h"

namespace {

struct Spinner : engine::Component {
  float angle = 0.0f;
  void on_update() override { angle += world().time().delta(); }
};

// Components that override no per-frame hook must cost nothing per frame.
struct Idle : engine::Component {};

void BM_FrameOfUpdatingComponents(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  auto owned_world = engine::make_world();
  engine::World& world = *owned_world;
  for (int i = 0; i < count; ++i) {
    engine::SceneObject& o = world.create_object("Spinner");
    o.add_component<Spinner>();
    o.add_component<Idle>();
  }
  world.tick();  // starts everything
  for (auto _ : state)
    world.tick();
  const double updates = static_cast<double>(state.iterations()) * count;
  // An inverted rate: seconds per component update, printed with its SI prefix ("5.5n" is 5.5 ns).
  state.counters["s_per_component"] =
      benchmark::Counter(updates, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfUpdatingComponents)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
