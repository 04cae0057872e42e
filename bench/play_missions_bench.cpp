// The whole program at work: `fivezones play --missions 3` from a fresh data folder, as `make run`
// starts it on a new install: the map, the consent, three missions played by the bot to their wins,
// and the map after each. Reports the wall time of the run and the game seconds played per wall
// second; the aim is a run under 10 s.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace {

// The game time the run reports in its "ran N frames (T s of game time)" line; 0 when absent.
double GameSeconds(const std::string& output) {
  const std::size_t open = output.find("frames (");
  if (open == std::string::npos) return 0.0;
  return std::stod(output.substr(open + 8));
}

void BM_PlayThreeMissions(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("fivezones-bench-" + std::to_string(std::random_device{}()));
  double game_seconds = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string command =
        std::string(FIVEZONES_PROGRAM) + " play --missions 3 --data-dir " + folder.string() + " 2>/dev/null";
    state.ResumeTiming();
    std::string output;
    {
      std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
      if (!pipe) {
        state.SkipWithError("cannot start the program");
        break;
      }
      std::array<char, 4096> buffer{};
      while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()) != nullptr)
        output += buffer.data();
    }
    game_seconds += GameSeconds(output);
    if (output.find("summary: 3 won") == std::string::npos)
      state.SkipWithError("the run did not win three missions");
  }
  std::filesystem::remove_all(folder);
  state.counters["game_s"] = benchmark::Counter(game_seconds, benchmark::Counter::kAvgIterations);
  // Game seconds over the wall seconds the runs took.
  state.counters["game_s_per_wall_s"] = benchmark::Counter(game_seconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlayThreeMissions)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
