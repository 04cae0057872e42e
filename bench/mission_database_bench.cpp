// Cost of the mission database queries the map screen and the HUD make every frame. Completion flags
// are read afresh from the settings store's in-memory mirror on each call; the aim is under 1 us for
// all the queries of one zone.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>

#include "game/process_state.h"
#include "model/game_world.h"
#include "model/mission_database.h"
#include "platform/core/world.h"
#include "platform/engine_components.h"
#include "platform/services/settings_store.h"

namespace {

namespace fs = std::filesystem;
using fivezones::MissionDatabase;

// A world over a settings file in a fresh temp directory, bound for the game's static classes, with
// the table built and the first missions of zones 0 to 2 complete (zones 1 and 2 open, 2 partly
// played). Everything is removed on destruction.
class BoundWorld {
 public:
  BoundWorld() {
    std::string pattern = (fs::temp_directory_path() / "mission_database_bench.XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
    engine::WorldConfig config;
    config.settings = engine::SettingsStore::open(dir_ / "settings.db");
    world_ = engine::make_world(std::move(config));
    fivezones::ResetProcessStateForTests();
    fivezones::GameWorld::Bind(world_.get());
    MissionDatabase::Init();
    const int completed[] = {6, 6, 3};
    for (int zone = 0; zone < 3; ++zone)
      for (int index = 0; index < completed[zone]; ++index)
        MissionDatabase::GetMission(zone, index)->SetCompleted(true);
  }
  ~BoundWorld() {
    fivezones::ResetProcessStateForTests();
    world_.reset();
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }
  BoundWorld(const BoundWorld&) = delete;
  BoundWorld& operator=(const BoundWorld&) = delete;

  bool persistent() const { return world_->settings().is_persistent(); }

 private:
  fs::path dir_;
  std::unique_ptr<engine::World> world_;
};

// Seconds per query call, printed with its SI prefix ("95n" is 95 ns).
void PerCall(benchmark::State& state, int calls_per_iteration) {
  state.counters["s_per_call"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * calls_per_iteration,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The mission buttons of one zone: IsMissionLocked for each (it logs a line per call and counts the
// zone's stars, and for zone 2 the stars of zone 1 too). Time shown is per whole zone.
void BM_IsMissionLockedWholeZone(benchmark::State& state) {
  BoundWorld bound;
  if (!bound.persistent()) return state.SkipWithError("the settings store could not open its file");
  const int zone = static_cast<int>(state.range(0));
  const int count = MissionDatabase::MissionCount(zone);
  for (auto _ : state)
    for (int index = 0; index < count; ++index)
      benchmark::DoNotOptimize(MissionDatabase::IsMissionLocked(zone, index));
  PerCall(state, count);
}
BENCHMARK(BM_IsMissionLockedWholeZone)->Arg(0)->Arg(2)->Arg(4)->Unit(benchmark::kNanosecond);

// The zone panel: its lock, its stars and its threshold.
void BM_ZoneHeader(benchmark::State& state) {
  BoundWorld bound;
  if (!bound.persistent()) return state.SkipWithError("the settings store could not open its file");
  const int zone = static_cast<int>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(MissionDatabase::IsZoneLocked(zone));
    benchmark::DoNotOptimize(MissionDatabase::CompletedCount(zone));
    benchmark::DoNotOptimize(MissionDatabase::GetUnlockThreshold(zone));
  }
  PerCall(state, 3);
}
BENCHMARK(BM_ZoneHeader)->Arg(2)->Unit(benchmark::kNanosecond);

// Everything the map asks about one zone in a frame: header plus every mission button.
void BM_WholeZoneForTheMap(benchmark::State& state) {
  BoundWorld bound;
  if (!bound.persistent()) return state.SkipWithError("the settings store could not open its file");
  const int zone = static_cast<int>(state.range(0));
  const int count = MissionDatabase::MissionCount(zone);
  for (auto _ : state) {
    benchmark::DoNotOptimize(MissionDatabase::IsZoneLocked(zone));
    benchmark::DoNotOptimize(MissionDatabase::CompletedCount(zone));
    for (int index = 0; index < count; ++index) {
      benchmark::DoNotOptimize(MissionDatabase::IsMissionLocked(zone, index));
      benchmark::DoNotOptimize(MissionDatabase::GetMission(zone, index)->IsCompleted());
    }
  }
  PerCall(state, 2 + 2 * count);
}
BENCHMARK(BM_WholeZoneForTheMap)->Arg(2)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
