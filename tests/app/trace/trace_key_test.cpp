// The window's trace key: the pictures of the play so far, once a press.
#include "trace/trace_key.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "support/engine/temp_dir.h"
#include "support/game/game_fixture.h"

namespace fivezones::testing {
namespace {

class TraceKeyTest : public GameFixture {
 protected:
  // Runs frames with the keys held, and returns how many pictures were written meanwhile.
  int Frames(trace::TraceKey& key, const std::set<std::string, std::less<>>& held, int frames) {
    std::ostringstream out;
    for (int i = 0; i < frames; ++i) {
      world().tick();
      key.after_frame(held, out);
    }
    return Count(out.str());
  }
  static int Count(const std::string& text) {
    int count = 0;
    for (auto at = text.find("written to"); at != std::string::npos; at = text.find("written to", at + 1))
      ++count;
    return count;
  }

  TempDir dir;
};

TEST_F(TraceKeyTest, WritesOncePerPressIntoTheDataFolder) {
  PlayOptions options;
  options.data_dir = dir.path();
  trace::TraceKey key(world(), options);
  EXPECT_EQ(Frames(key, {}, 3), 0);
  EXPECT_EQ(Frames(key, {std::string(trace::TraceKey::key)}, 5), 1);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "trace.svg"));
  EXPECT_EQ(Frames(key, {"Left"}, 1), 0);
  EXPECT_EQ(Frames(key, {std::string(trace::TraceKey::key), "Left"}, 2), 1);
  // Without --trace, closing the window writes nothing more.
  std::ostringstream out;
  key.finish(out);
  EXPECT_EQ(Count(out.str()), 0);
}

TEST_F(TraceKeyTest, WithATraceFileTheKeyWritesThereAndClosingWritesAgain) {
  PlayOptions options;
  options.data_dir = dir.path() / "data";
  options.trace_file = dir.path() / "window.svg";
  trace::TraceKey key(world(), options);
  EXPECT_EQ(Frames(key, {std::string(trace::TraceKey::key)}, 1), 1);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "window.svg"));
  std::filesystem::remove(dir.path() / "window.svg");
  std::ostringstream out;
  key.finish(out);
  EXPECT_EQ(Count(out.str()), 1);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "window.svg"));
}

}  // namespace
}  // namespace fivezones::testing
