// The watch tells the bot when it gets nowhere: pushing against cover, or walking round its goal
// without coming nearer; walking on, or standing on purpose, is no stall.
#include "bot/progress_watch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace fivezones::testing {
namespace {

using engine::Vec3;

struct Frame {
  Vec3 position;
  float goal_distance;
  bool walking;
};

struct WatchCase {
  const char* name;
  std::function<Frame(int frame)> motion;
  // The first frame found stalled, or -1 for none within 600 frames.
  int stalled_at;
};

class ProgressWatchCases : public ::testing::TestWithParam<WatchCase> {};

TEST_P(ProgressWatchCases, FindsTheStallOnItsFrame) {
  const WatchCase& c = GetParam();
  bot::ProgressWatch watch;
  int stalled_at = -1;
  for (int frame = 0; frame < 600 && stalled_at < 0; ++frame) {
    const Frame f = c.motion(frame);
    if (watch.stalled(f.position, f.goal_distance, f.walking)) stalled_at = frame;
  }
  EXPECT_EQ(stalled_at, c.stalled_at) << c.name;
}

// 6 m/s at 60 frames a second.
constexpr float kStep = 0.1f;

INSTANTIATE_TEST_SUITE_P(
    Motions, ProgressWatchCases,
    ::testing::Values(
        // Pushing against a wall: the first sample after 45 frames finds it.
        WatchCase{"PushingAgainstCover",
                  [](int) {
                    return Frame{{0, 0, 0}, 20.0f, true};
                  },
                  45},
        // Walking straight at the goal never stalls.
        WatchCase{"WalkingToTheGoal",
                  [](int f) {
                    return Frame{{0, 0, kStep * f}, 100.0f - kStep * f, true};
                  },
                  -1},
        // Round and round a goal 5 m away: moving, never nearer; after 300 frames of it.
        WatchCase{"CirclingTheGoal",
                  [](int f) {
                    const float a = 0.02f * static_cast<float>(f);
                    return Frame{{5.0f * std::cos(a), 0, 5.0f * std::sin(a)}, 5.0f, true};
                  },
                  301},
        // Standing still to shoot is not walking: no stall.
        WatchCase{"StandingToShoot",
                  [](int) {
                    return Frame{{0, 0, 0}, 8.0f, false};
                  },
                  -1},
        // Slow headway (half a metre a sample) is a stall too.
        WatchCase{"CreepingAlongAWall",
                  [](int f) {
                    return Frame{{0.01f * f, 0, 0}, 30.0f - 0.01f * f, true};
                  },
                  45}),
    [](const ::testing::TestParamInfo<WatchCase>& watch_case) { return std::string(watch_case.param.name); });

}  // namespace
}  // namespace fivezones::testing
