#include "platform/render/screen_capture.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/base/log_capture.h"

namespace {

int LinesSaying(const engine::LogCapture& log, const std::string& text) {
  int count = 0;
  for (const auto& line : log.lines())
    if (line.text.find(text) != std::string::npos) ++count;
  return count;
}

// Headless a run is told once that no screenshots are written, however often it asks.
TEST(ScreenCapture, HeadlessWritesNothingAndSaysSoOnce) {
  ASSERT_EQ(engine::screen_capture_target(), nullptr);
  {
    engine::LogCapture log;
    EXPECT_FALSE(engine::capture_screen("Screens0.png", 1));
    EXPECT_FALSE(engine::capture_screen("Screens1.png", 1));
    // Once for the run: an earlier test of this program may have been the first to ask.
    EXPECT_LE(LinesSaying(log, "no screenshots are written"), 1) << log.text();
  }
  engine::LogCapture log;
  EXPECT_FALSE(engine::capture_screen("Screens2.png", 1));
  EXPECT_EQ(LinesSaying(log, "no screenshots are written"), 0) << log.text();
  EXPECT_FALSE(std::filesystem::exists("Screens2.png"));
}

// With a target installed the captures go to it, with their size factor, until it is taken away.
TEST(ScreenCapture, AnInstalledTargetTakesTheCaptures) {
  struct Target : engine::ScreenCaptureTarget {
    bool capture(const std::filesystem::path& file, int size_factor) override {
      asked.emplace_back(file.string(), size_factor);
      return true;
    }
    std::vector<std::pair<std::string, int>> asked;
  } target;
  engine::set_screen_capture_target(&target);
  EXPECT_TRUE(engine::capture_screen("a.png", 2));
  engine::set_screen_capture_target(nullptr);
  EXPECT_FALSE(engine::capture_screen("b.png", 1));
  ASSERT_EQ(target.asked.size(), 1u);
  EXPECT_EQ(target.asked[0], (std::pair<std::string, int>{"a.png", 2}));
}

}  // namespace
