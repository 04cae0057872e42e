// The shipped levels scene's frame with ten spiders: "GameLevels" over a zone's environment with its
// two spiders and eight more in a ring 14 m round the player, who stands still and is healed each
// frame; the gunman spawners are off, so the spiders, their sight tests and their lava balls (rolling,
// then bursting) are what the frame adds. Reports microseconds per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "chase_scene.h"
#include "game_bench_world.h"
#include "gameplay/enemies/enemy_spider.h"
#include "gameplay/enemies/level_enemy_spawner.h"
#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "model/game_world.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace {

using fivezones::GameModel;

using chase::kFrame;

constexpr int kSpiders = 10;
constexpr float kRing = 14.0f;

// The player lives on, so the spiders keep throwing.
class Healer : public engine::Component {
 public:
  void on_update() override { GameModel::HealPlayer(1.0f); }
};

int Count(const engine::World& world, const std::string& name) {
  int count = 0;
  for (const auto& object : world.objects())
    count += !object->is_destroyed() && object->name() == name ? 1 : 0;
  return count;
}

void BM_LevelsSpidersFrame(benchmark::State& state) {
  const int zone = static_cast<int>(state.range(0));
  for (auto _ : state) {
    auto owned_world = bench::MakeLevelsWorld(zone, kFrame);
    engine::World& world = *owned_world;
    for (fivezones::LevelEnemySpawner* spawner : world.find_all<fivezones::LevelEnemySpawner>())
      spawner->set_enabled(false);
    const engine::Vec3 at =
        GameModel::Player ? GameModel::Player.get()->transform().position() : engine::Vec3{0.0f};
    const int shipped = static_cast<int>(world.find_all<fivezones::EnemySpider>().size());
    for (int i = shipped; i < kSpiders; ++i) {
      const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(kSpiders);
      world.instantiate("Game/EnemySpider",
                        at + engine::Vec3{kRing * std::cos(angle), 0.0f, kRing * std::sin(angle)},
                        engine::quat_identity);
    }
    world.create_object("Healer").add_component<Healer>();
    chase::Chase unused;
    chase::TimeFrames(world, unused, state);
    state.counters.erase("ray_hits");
    state.counters["spiders"] = static_cast<double>(world.find_all<fivezones::EnemySpider>().size());
    state.counters["balls"] = Count(world, "LavaBall");
    state.counters["objects"] = static_cast<double>(world.objects().size());
    fivezones::GameWorld::Bind(nullptr);
  }
}
BENCHMARK(BM_LevelsSpidersFrame)->Arg(0)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
