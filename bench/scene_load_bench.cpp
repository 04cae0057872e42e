// Cost of loading a scene (JSON text of 500 objects parsed, built and created) and of spawning a
// template.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "game/game_components.h"
#include "platform/core/content_library.h"
#include "platform/core/fields.h"
#include "platform/core/world.h"
#include "platform/engine_components.h"

namespace {

struct Marker : engine::Component {
  float speed = 0.0f;
  engine::Ref<engine::SceneObject> target;
  void describe(engine::Fields& f) override {
    f.field("_speed", speed);
    f.field("_target", target);
  }
};

std::string make_scene(int count) {
  nlohmann::json objects = nlohmann::json::array();
  for (int i = 0; i < count; ++i) {
    nlohmann::json o = {{"name", "Object" + std::to_string(i)},
                        {"position", {i % 50, 0, i / 50}},
                        {"rotation", {0, i % 360, 0}},
                        {"components", {{{"type", "Marker"}, {"_speed", i * 0.5}, {"_target", "Object0"}}}}};
    if (i % 5 == 0) o["children"] = {{{"name", "Child"}, {"position", {0, 1, 0}}}};
    objects.push_back(o);
  }
  return nlohmann::json{{"objects", objects}}.dump();
}

void BM_SceneLoad(benchmark::State& state) {
  const std::string text = make_scene(static_cast<int>(state.range(0)));
  auto owned_world = engine::make_world();
  engine::World& world = *owned_world;
  world.registry().add<Marker>("Marker");
  for (auto _ : state) {
    nlohmann::json scene;
    std::string error;
    engine::parse_json(text, scene, error);
    auto roots = world.build_objects(scene, "bench");
    benchmark::DoNotOptimize(roots.data());
    state.PauseTiming();
    for (auto* root : roots)
      world.destroy(root);
    world.tick();
    state.ResumeTiming();
  }
  state.counters["objects"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_SceneLoad)->Arg(500)->Unit(benchmark::kMillisecond);

// Spawning a small effect template of the game's content (a particle emitter and a self-destroy
// timer), as every hit does, and removing it again: the template is read once, then each spawn
// builds from it. The world releases the removed effects every 64 spawns.
void BM_TemplateSpawn(benchmark::State& state) {
  auto owned_world = engine::make_world();
  engine::World& world = *owned_world;
  fivezones::RegisterGameComponents(world.registry());
  int spawned = 0;
  for (auto _ : state) {
    engine::SceneObject* effect = world.instantiate("Game/BloodImpact", {0, 0, 0}, engine::quat_identity);
    benchmark::DoNotOptimize(effect);
    world.destroy(effect);
    if (++spawned % 64 == 0) {
      state.PauseTiming();
      world.tick();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_TemplateSpawn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
