/*
 * Checks that an image's fill amount is held within 0 to 1, whether it is set by code or read from
 * content, and that content outside the range is logged.
 */
#include "platform/ui/ui_image.h"

#include <gtest/gtest.h>

#include "platform/base/log_capture.h"
#include "platform/core/world.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

TEST(UiImage, FillAmountStaysWithinZeroToOne) {
  TestContent content;
  auto world = content.make_world();
  auto* image = world->create_object("Bar").add_component<engine::UiImage>();
  // Pairs of the amount set and the amount read back: 1.2 is cut to 1 and -0.1 raised to 0.
  const float cases[][2] = {{0.3f, 0.3f}, {1.2f, 1.0f}, {-0.1f, 0.0f}, {1.0f, 1.0f}};
  for (const auto& c : cases) {
    image->set_fill_amount(c[0]);
    EXPECT_FLOAT_EQ(image->fill_amount(), c[1]) << c[0];
  }

  engine::LogCapture cap;
  ASSERT_TRUE(world->load_objects(R"({"objects": [{"name": "Timer", "components": [
    {"type": "Image", "sprite": "Hud/Clock", "color": [1, 0, 0, 0.5], "fill_amount": 3}]}]})",
                                  "hud.json", nullptr));
  auto* timer = world->find_object("Timer")->get_component<engine::UiImage>();
  EXPECT_FLOAT_EQ(timer->fill_amount(), 1.0f);
  EXPECT_EQ(timer->sprite(), "Hud/Clock");
  EXPECT_EQ(timer->color(), (engine::Color{1, 0, 0, 0.5f}));
  // The message quotes the 3 from the content, not the 1 it was cut to.
  EXPECT_TRUE(cap.contains("image 'Timer' has fill_amount 3 outside 0..1")) << cap.text();
}

}  // namespace
}  // namespace fivezones::testing
