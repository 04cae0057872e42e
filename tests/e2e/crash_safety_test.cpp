// A killed process loses nothing: the program plays missions over one data folder and is killed with
// SIGKILL at a random moment, again and again. After every kill the store's file is sound, no mission
// it held as won is lost and no counter went back; a run left to finish goes on from what it holds.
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
#include <sstream>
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

// The sanitizers slow the program down; the kills spread over more of its play.
#if defined(__SANITIZE_ADDRESS__)
constexpr int slowdown = 2;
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

// One mission played to its end over the folder; what the program printed.
std::string PlayOneMission(const std::filesystem::path& data) {
  const std::string command =
      std::string(FIVEZONES_PROGRAM) + " play --missions 1 --data-dir " + data.string() + " 2>&1";
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[4096];
  while (fgets(buffer, sizeof buffer, pipe) != nullptr)
    output += buffer;
  pclose(pipe);
  return output;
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
  EXPECT_GE(counters["APP_LAUNCH_COUNT"], 2.0);

  // A run left to finish goes on from the store: it plays a mission not won yet, and afterwards the
  // store holds every earlier win and that one when it was won.
  const std::string output = PlayOneMission(data.path());
  const std::size_t at = output.find("mission 1: zone ");
  ASSERT_NE(at, std::string::npos) << output;
  std::istringstream line(output.substr(at + std::string("mission 1: zone ").size()));
  int zone = -1;
  std::string id;
  line >> zone >> id;
  EXPECT_FALSE(won.contains(id + "COMPLETE")) << id << " was won already:\n" << output;
  std::set<std::string> finally_won;
  for (const auto& row : ReadStoreFile(file).rows)
    if (IsCompletion(row)) finally_won.insert(row.key);
  // Far into the map (after many kills) the bot may lose the next mission; then nothing is added.
  if (output.find("\" won ") != std::string::npos) won.insert(id + "COMPLETE");
  EXPECT_EQ(finally_won, won) << output;
}

}  // namespace
}  // namespace fivezones::testing
