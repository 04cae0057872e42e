// The shipped levels scene's frame: "GameLevels" with a zone's environment, run by its own
// GameControllerLevels, HUD, sound board and three gunman spawners, with 120 live gunmen on the
// level's course: what ten minutes of the uncapped spawners leave when the player kills none. The
// player stands at its start firing an Ak47 while turning slowly; the crowd is topped up at the
// spawners' places (one a frame), and the player is healed and re-armed each frame, so the level
// goes on. Reports microseconds per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "chase_scene.h"
#include "game_bench_world.h"
#include "gameplay/enemies/level_enemy_spawner.h"
#include "gameplay/player/stickman_controller.h"
#include "model/enemy_type.h"
#include "model/game_model.h"
#include "model/game_world.h"
#include "model/spawn_factory.h"
#include "model/weapon_type.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace {

using fivezones::GameModel;

using chase::kFrame;

// Keeps the level going: the gunmen topped up at the spawners' places, the player alive, armed and
// firing.
class PlayKeeper : public engine::Component {
 public:
  explicit PlayKeeper(int crowd) : crowd_(crowd) {}
  void on_update() override {
    // Gunmen register a moment after they appear, so one a frame at most.
    if (bench::LiveEnemies() < crowd_) Spawn();
    bench::KeepPlayerFiring(world().time().delta());
  }

 private:
  void Spawn() {
    const std::vector<fivezones::LevelEnemySpawner*> spawners =
        world().find_all<fivezones::LevelEnemySpawner>();
    if (spawners.empty()) return;
    const fivezones::LevelEnemySpawner* spawner = spawners[next_++ % spawners.size()];
    fivezones::SpawnFactory::SpawnEnemy(spawner->transform().position(), fivezones::EnemyType::Gun);
  }

  int crowd_;
  std::size_t next_ = 0;
};

void BM_LevelsFrame(benchmark::State& state) {
  const int crowd = static_cast<int>(state.range(0));
  const int zone = static_cast<int>(state.range(1));
  for (auto _ : state) {
    auto owned_world = bench::MakeLevelsWorld(zone, kFrame);
    engine::World& world = *owned_world;
    world.create_object("PlayKeeper").add_component<PlayKeeper>(crowd);
    // The crowd comes in at one a frame: build it up before the chase scene's warm-up and timing.
    for (int i = 0; i < crowd + 30; ++i)
      world.tick(kFrame);
    chase::Chase unused;
    chase::TimeFrames(world, unused, state);
    state.counters.erase("ray_hits");
    state.counters["kills"] = GameModel::KilledEnemiesCount;
    state.counters["enemies"] = GameModel::Enemies ? static_cast<double>(GameModel::Enemies->size()) : 0.0;
    state.counters["objects"] = static_cast<double>(world.objects().size());
    state.counters["player_alive"] = GameModel::Player ? 1 : 0;
    fivezones::GameWorld::Bind(nullptr);
  }
}
BENCHMARK(BM_LevelsFrame)->Args({120, 0})->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
