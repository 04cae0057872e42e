// The shipped mission scene's frame: "Survival" with its zone's environment, run by its own
// GameController (playing step, objective check), HUD, enemy spawner and sound board, and a crowd of
// N enemies of the mission's kinds chasing and fighting the player, who stands firing an Ak47 while
// turning slowly. The crowd is topped up to N at the spawner's points (one a frame), and the player is
// healed, fed and re-armed each frame so the play goes on. The missions are rescues, so the zone's
// animals wander the nav mesh as well. Reports microseconds per frame at N = 30.
#include <benchmark/benchmark.h>

#include <vector>

#include "chase_scene.h"
#include "game_bench_world.h"
#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "model/game_world.h"
#include "model/mission.h"
#include "model/mission_database.h"
#include "model/spawn_factory.h"
#include "model/weapon_type.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace {

using fivezones::GameModel;

using chase::kFrame;

// Keeps the play going: the crowd topped up at the spawner's points, the player alive, armed, fed
// and firing.
class PlayKeeper : public engine::Component {
 public:
  explicit PlayKeeper(int crowd) : crowd_(crowd) {}
  void on_update() override {
    // The spawner's own enemies count too; enemies register a moment after they appear, so one a
    // frame at most.
    if (bench::LiveEnemies() < crowd_) Spawn();
    bench::KeepPlayerFiring(world().time().delta());
  }

 private:
  void Spawn() {
    const engine::SceneObject* spawner = world().find_object("EnemySpawner");
    const std::vector<engine::SceneObject*> points =
        spawner ? spawner->children() : std::vector<engine::SceneObject*>{};
    const std::vector<fivezones::EnemyType>& kinds = GameModel::CurrentMission->EnemyTypes;
    const engine::Vec3 at = points.empty() ? engine::Vec3{30.0f, 0.0f, 30.0f}
                                           : points[next_ % points.size()]->transform().position();
    fivezones::SpawnFactory::SpawnEnemy(at, kinds[next_ % kinds.size()]);
    ++next_;
  }

  int crowd_;
  std::size_t next_ = 0;
};

void BM_SurvivalFrame(benchmark::State& state) {
  const int crowd = static_cast<int>(state.range(0));
  const int zone = static_cast<int>(state.range(1));
  const int mission = static_cast<int>(state.range(2));
  for (auto _ : state) {
    auto owned_world = bench::MakeGameWorld();
    engine::World& world = *owned_world;
    fivezones::MissionDatabase::Init();
    GameModel::CurrentMission = fivezones::MissionDatabase::GetMission(zone, mission);
    GameModel::SetLastPlayedZone(zone);
    world.load_scene("Survival");
    world.tick(kFrame);
    world.create_object("PlayKeeper").add_component<PlayKeeper>(crowd);
    // The chase scene's timing: warm-up, then the timed frames.
    chase::Chase unused;
    chase::TimeFrames(world, unused, state);
    state.counters.erase("ray_hits");
    state.counters["kills"] = GameModel::KilledEnemiesCount;
    state.counters["enemies"] = GameModel::Enemies ? static_cast<double>(GameModel::Enemies->size()) : 0.0;
    state.counters["animals"] = static_cast<double>(world.find_objects_with_tag("Kitten").size());
    state.counters["objects"] = static_cast<double>(world.objects().size());
    state.counters["player_alive"] = GameModel::Player ? 1 : 0;
    fivezones::GameWorld::Bind(nullptr);
  }
}
// Rescue missions, so the zone's animals wander too: kittens among melee fighters (zone 0), penguins
// among zombies and gunmen (zone 1).
BENCHMARK(BM_SurvivalFrame)
    ->Args({30, 0, 2})
    ->Args({30, 1, 2})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
