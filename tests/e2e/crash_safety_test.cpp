// A killed process loses nothing: the program plays missions over one data folder and is killed with
// SIGKILL at a random moment, again and again. After every kill the store's file is sound, no mission
// it held as won is lost, no counter went back, and the next run goes on from what it holds.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "store_file.h"
#include "support/engine/temp_dir.h"

namespace fivezones::testing {
namespace {

// Kills per run of the test; `make crash-test` asks for many more through FIVEZONES_CRASH_KILLS.
int Kills() {
  const char* text = std::getenv("FIVEZONES_CRASH_KILLS");
  return text != nullptr && std::atoi(text) > 0 ? std::atoi(text) : 30;
}

// Stored values that only ever grow: the play counters and the best time.
const std::set<std::string> growing_keys = {"APP_LAUNCH_COUNT", "STICKMEN_KILLED", "ZOMBIES_KILLED",
                                            "LEVEL_UNLOCKED", "HIGH_SCORE"};

bool IsCompletion(const StoreRow& row) {
  return row.key.ends_with("COMPLETE") && !row.key.starts_with("LOG_") && row.value == "1";
}

// The sanitizers slow the program several times over; the kills spread over as much of its play.
#if defined(__SANITIZE_ADDRESS__)
constexpr int slowdown = 4;
#else
constexpr int slowdown = 1;
#endif

// Starts `fivezones play` over the folder with its output thrown away.
pid_t Start(const std::filesystem::path& data, int seed) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  const int null = open("/dev/null", O_WRONLY);
  dup2(null, STDOUT_FILENO);
  dup2(null, STDERR_FILENO);
  const std::string seed_text = std::to_string(seed);
  execl(FIVEZONES_PROGRAM, FIVEZONES_PROGRAM, "play", "--missions", "34", "--seed", seed_text.c_str(),
        "--data-dir", data.c_str(), static_cast<char*>(nullptr));
  _exit(127);
}

TEST(CrashSafety, KilledAtRandomMomentsTheStoreStaysSoundAndKeepsEveryWin) {
  TempDir data;
  const std::filesystem::path file = data.path() / "settings.db";
  std::mt19937 random(20270102);
  // Most kills land within a mission's play; some during start-up, while the store is first written.
  std::uniform_int_distribution<int> delay_ms(0, 2500 * slowdown);
  std::set<std::string> won;
  std::map<std::string, double> counters;
  int killed = 0;
  for (int run = 0; run < Kills(); ++run) {
    const pid_t pid = Start(data.path(), run);
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms(random)));
    killed += kill(pid, SIGKILL) == 0 ? 1 : 0;
    int status = 0;
    waitpid(pid, &status, 0);
    if (!std::filesystem::exists(file)) continue;  // Killed before the store was made.

    const StoreFile store = ReadStoreFile(file);
    ASSERT_TRUE(store.opened) << "run " << run;
    ASSERT_EQ(store.integrity, "ok") << "run " << run;
    std::set<std::string> now_won;
    for (const auto& row : store.rows) {
      if (IsCompletion(row)) now_won.insert(row.key);
      if (!growing_keys.contains(row.key)) continue;
      const double value = std::strtod(row.value.c_str(), nullptr);
      EXPECT_GE(value, counters[row.key]) << row.key << " went back after the kill of run " << run;
      counters[row.key] = value;
    }
    for (const auto& key : won)
      EXPECT_TRUE(now_won.contains(key)) << key << " was lost by the kill of run " << run;
    won.insert(now_won.begin(), now_won.end());
  }
  std::cerr << killed << " kills; " << won.size() << " missions won; " << counters["APP_LAUNCH_COUNT"]
            << " launches\n";
  EXPECT_GT(killed, 0);
  // Wins piled up across the killed runs: each went on from what the last one stored, not from the
  // start. (One mission takes the bot a few seconds of wall time at most.)
  EXPECT_GE(won.size(), 2u);
  EXPECT_GE(counters["APP_LAUNCH_COUNT"], 2.0);
}

}  // namespace
}  // namespace fivezones::testing
