// Cost of a zone's dressing per frame: a flock of 100 birds circling, 50 movers and rotators, 10
// flickering fire lights, and a pond whose water fades and flows, all from the shipped bird template
// and materials.
#include <benchmark/benchmark.h>

#include <string>

#include "game_bench_world.h"

namespace {

std::string DressingJson() {
  std::string objects = R"({"name": "Pond", "components": [{"type": "Renderer", "materials": ["Water"]},
      {"type": "WaterFade", "_material": "Water", "_speed": 0.25}, {"type": "ScrollingUVs"}]},
    {"name": "BirdFlock", "position": [0, 35, 0], "components": [{"type": "SwarmCenter", "speed": 8}], "children": [
      {"name": "Swarm", "position": [25, 0, 0], "components": [{"type": "Swarm", "bird": "@Game/Bird",
        "birdsCount": 100, "swarmRadius": 20, "birdsDistance": 1, "amplitude": 2, "speed": 20}]}]})";
  const char* movers[] = {R"({"type": "MoveTransform", "_direction": [0.5, 0, 0.1]})",
                          R"({"type": "Rotate", "_vector": [0, 0, 45]})",
                          R"({"type": "CloudsControl", "cloudsMoveSpeed_x": 0.8, "cloudsMoveSpeed_z": 0.2})",
                          R"({"type": "SunControl", "sunRotationSpeed_x": 0, "sunRotationSpeed_y": 0.5})",
                          R"({"type": "CameraControl", "cameraMoveSpeed_z": -0.01})"};
  for (int i = 0; i < 50; ++i) {
    objects += R"(, {"name": "Mover)" + std::to_string(i) + R"(", "position": [)" + std::to_string(i) +
               R"(, 50, 0], "components": [{"type": "Renderer"}, )" + movers[i % 5] + "]}";
  }
  for (int i = 0; i < 10; ++i) {
    objects +=
        R"(, {"name": "Fire)" + std::to_string(i) + R"(", "position": [)" + std::to_string(4 * i) +
        R"(, 0.5, 10], "components": [{"type": "Light", "light_type": "point", "intensity": 2, "range": 8},
                 {"type": "FireLightControl"}]})";
  }
  return R"({"objects": [)" + objects + "]}";
}

void BM_DressedZoneFrame(benchmark::State& state) {
  auto world = bench::MakeGameWorld();
  if (!world->load_objects(DressingJson(), "dressing")) state.SkipWithError("the dressing did not load");
  world->tick();  // starts everything and hatches the flock
  for (auto _ : state)
    world->tick();
  fivezones::GameWorld::Bind(nullptr);
}
BENCHMARK(BM_DressedZoneFrame)->Unit(benchmark::kMicrosecond);

// The same world with nothing in it: what a frame costs before any dressing.
void BM_UndressedFrame(benchmark::State& state) {
  auto world = bench::MakeGameWorld();
  world->tick();
  for (auto _ : state)
    world->tick();
  fivezones::GameWorld::Bind(nullptr);
}
BENCHMARK(BM_UndressedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
