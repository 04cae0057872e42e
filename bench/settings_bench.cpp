#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/services/settings_store.h"

namespace {

namespace fs = std::filesystem;

// A fresh directory under the system temp dir, removed with everything in it on destruction.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "settings_bench.XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// About as many keys as the game keeps: volumes, sensitivity, progress, flags.
std::vector<std::string> make_keys() {
  constexpr int count = 48;
  std::vector<std::string> keys;
  keys.reserve(count);
  for (int i = 0; i < count; ++i)
    keys.push_back("setting_" + std::to_string(i));
  return keys;
}

double percentile(std::vector<double> samples, double fraction) {
  if (samples.empty()) return 0.0;
  const auto rank = static_cast<std::size_t>(fraction * static_cast<double>(samples.size() - 1));
  std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(rank), samples.end());
  return samples[rank];
}

// One set_int including its commit to the WAL file; each write is timed so the tail (checkpoints
// included) shows in p99_us. The aim is p99 under 200 us.
void BM_SettingsWriteInt(benchmark::State& state) {
  TempDir dir;
  auto store = engine::SettingsStore::open(dir.path() / "settings.db");
  if (!store->is_persistent()) {
    state.SkipWithError("the settings store could not open its file");
    return;
  }
  const std::vector<std::string> keys = make_keys();
  std::vector<double> samples_us;
  samples_us.reserve(1 << 16);
  int value = 0;
  for (auto _ : state) {
    const std::string& key = keys[static_cast<std::size_t>(value) % keys.size()];
    const auto start = std::chrono::steady_clock::now();
    store->set_int(key, ++value);
    const auto end = std::chrono::steady_clock::now();
    samples_us.push_back(std::chrono::duration<double, std::micro>(end - start).count());
  }
  if (!store->is_persistent()) state.SkipWithError("a write failed and the store fell back to memory");
  state.counters["p50_us"] = percentile(samples_us, 0.50);
  state.counters["p99_us"] = percentile(samples_us, 0.99);
  state.counters["max_us"] = percentile(samples_us, 1.0);
}
BENCHMARK(BM_SettingsWriteInt)->MinTime(2.0)->Unit(benchmark::kMicrosecond);

// Reads come from the in-memory mirror of a file store and never touch the disk.
void BM_SettingsReadInt(benchmark::State& state) {
  TempDir dir;
  auto store = engine::SettingsStore::open(dir.path() / "settings.db");
  const std::vector<std::string> keys = make_keys();
  for (std::size_t i = 0; i < keys.size(); ++i)
    store->set_int(keys[i], static_cast<int>(i));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store->get_int(keys[i], -1));
    i = (i + 1) % keys.size();
  }
}
BENCHMARK(BM_SettingsReadInt);

void BM_SettingsReadString(benchmark::State& state) {
  TempDir dir;
  auto store = engine::SettingsStore::open(dir.path() / "settings.db");
  const std::vector<std::string> keys = make_keys();
  for (const auto& key : keys)
    store->set_string(key, "a value of ordinary length");
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store->get_string(keys[i], ""));
    i = (i + 1) % keys.size();
  }
}
BENCHMARK(BM_SettingsReadString);

}  // namespace

BENCHMARK_MAIN();
