/*
 * Drives the display settings of a test world through a frame rate, a list of quality names and a
 * quality level, and checks that odd values end in valid ones. The tests' order matters, as later
 * checks build on the three names set earlier.
 */
#include "platform/render/display_settings.h"

#include <gtest/gtest.h>

#include "platform/base/log_capture.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using engine::DisplaySettings;

TEST(DisplaySettings, FrameRateAndQualityPresetsStayValid) {
  TestContent content;
  auto world = content.make_world();
  DisplaySettings& display = *world->system<DisplaySettings>();
  EXPECT_EQ(display.target_frame_rate(), DisplaySettings::platform_default_frame_rate);
  display.set_target_frame_rate(30);
  EXPECT_EQ(display.target_frame_rate(), 30);
  // Zero is not kept as a rate; it selects the platform default again, replacing the 30.
  display.set_target_frame_rate(0);
  EXPECT_EQ(display.target_frame_rate(), DisplaySettings::platform_default_frame_rate);

  display.set_quality_names({"Fast", "Good", "Best"});
  EXPECT_EQ(display.quality_level(), 2);  // the level it had is past the new list: the last one
  display.set_quality_level(0);
  EXPECT_EQ(display.quality_name(), "Fast");

  engine::LogCapture cap;
  // With three names the last index is 2, so 7 becomes 2, "Best".
  display.set_quality_level(7);
  EXPECT_EQ(display.quality_name(), "Best");
  EXPECT_TRUE(cap.contains("display: quality level 7 is outside 0..2; clamped"));
  display.set_quality_names({});
  EXPECT_EQ(display.quality_names().size(), 3u);
  EXPECT_TRUE(cap.contains("an empty list of quality presets was ignored"));
}

}  // namespace
}  // namespace fivezones::testing
