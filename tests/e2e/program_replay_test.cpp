// A whole run of the program replays exactly: the same seed, flags and fresh data folder give the
// same analytics event log and the same stored rows, byte for byte, and another seed another game.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "store_file.h"
#include "support/engine/temp_dir.h"

namespace fivezones::testing {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Recording {
  int code = -1;
  std::string events;
  std::string rows;
};

// Three missions from a fresh install, recorded.
Recording Record(std::uint64_t seed) {
  TempDir data;
  const std::filesystem::path events = data.path() / "events.jsonl";
  const std::string command =
      fmt::format("{} play --missions 3 --seed {} --data-dir {} --events {} >/dev/null 2>&1",
                  FIVEZONES_PROGRAM, seed, data.path().string(), events.string());
  const int status = std::system(command.c_str());
  Recording recording;
  recording.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  recording.events = ReadFile(events);
  recording.rows = ReadStoreFile(data.path() / "settings.db").dump();
  return recording;
}

TEST(ProgramReplay, ThreeMissionsTwiceFromAFreshInstallGiveTheSameEventsAndStore) {
  const Recording first = Record(11);
  const Recording second = Record(11);
  ASSERT_EQ(first.code, 0);
  ASSERT_EQ(second.code, 0);
  // The runs did play: the missions' completions were logged and stored.
  EXPECT_NE(first.events.find("Completed 0_2"), std::string::npos) << first.events;
  EXPECT_NE(first.rows.find("0_2COMPLETE|0|1\n"), std::string::npos) << first.rows;
  EXPECT_EQ(second.events, first.events);
  EXPECT_EQ(second.rows, first.rows);

  const Recording other = Record(12);
  ASSERT_EQ(other.code, 0);
  EXPECT_NE(other.events, first.events);
}

}  // namespace
}  // namespace fivezones::testing
