/*
 * Checks that a slider's value stays inside its range and that listeners hear about a change of
 * value only. Values arrive by four routes: the setter, the silent setter, a change of range and
 * loaded content. Each route has to end with a value the range allows, and contradictory limits in
 * content are repaired and logged.
 */
#include "platform/ui/ui_slider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/base/log_capture.h"
#include "platform/core/world.h"
#include "platform/ui/ui_driver.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(UiSlider, ClampsIntoItsRangeAndNotifiesOnlyRealChanges) {
  struct Case {
    float min, max;
    bool whole;
    float set, expected;
  };
  // Covers a value inside the range, values beyond either end, and whole numbers, which round to
  // the nearest: 3.4 gives 3 and 3.6 gives 4.
  const Case cases[] = {
      {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 1.5f, 1.0f}, {0, 1, false, -2.0f, 0.0f},
      {0, 10, true, 3.4f, 3.0f},   {0, 10, true, 3.6f, 4.0f}, {-5, 5, false, -7.0f, -5.0f},
  };
  TestContent content;
  auto world = content.make_world();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.min << ".." << c.max << " whole=" << c.whole << " set " << c.set);
    auto* s = world->create_object("Bar").add_component<engine::UiSlider>();
    s->set_range(c.min, c.max);
    s->set_whole_numbers(c.whole);
    // Starts at the midpoint (0.5, 5 or 0), which no case expects as its result, so the first
    // set_value is a real change.
    s->set_value_without_notify((c.min + c.max) / 2);
    std::vector<float> heard;
    s->on_value_changed().add_listener([&](float v) { heard.push_back(v); });
    s->set_value(c.set);
    // The repeat clamps or rounds to the value already held, for example 1.5 to 1.0 again, so
    // heard must still have one entry.
    s->set_value(c.set);
    EXPECT_FLOAT_EQ(s->value(), c.expected);
    EXPECT_THAT(heard, ElementsAre(c.expected));
  }
}

TEST(UiSlider, WithoutNotifyAndRangeChangesKeepTheValueInside) {
  TestContent content;
  auto world = content.make_world();
  auto* s = world->create_object("Health").add_component<engine::UiSlider>();
  std::vector<float> heard;
  s->on_value_changed().add_listener([&](float v) { heard.push_back(v); });
  s->set_value_without_notify(0.8f);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_FLOAT_EQ(s->normalized_value(), 0.8f);
  s->set_range(0.0f, 0.5f);  // pulls the value in, which is a change
  EXPECT_THAT(heard, ElementsAre(0.5f));
  // Setting by object name notifies like set_value, which adds 0.1 to the list.
  EXPECT_TRUE(engine::ui::set_slider(*world, "Health", 0.1f));
  EXPECT_THAT(heard, ElementsAre(0.5f, 0.1f));
}

TEST(UiSlider, ContentValuesOutsideTheRangeAreFixedAtLoad) {
  TestContent content;
  auto world = content.make_world();
  // Has to exist before the load, because the limits are checked and reported there.
  engine::LogCapture cap;
  ASSERT_TRUE(world->load_objects(R"({"objects": [
    {"name": "Ammo", "components": [{"type": "Slider", "min_value": 0, "max_value": 300, "value": 450,
                                     "whole_numbers": true}]},
    {"name": "Odd", "components": [{"type": "Slider", "min_value": 2, "max_value": 1}]}]})",
                                  "hud.json", nullptr));
  // The 450 from the content is cut to the maximum of 300.
  EXPECT_FLOAT_EQ(world->find_object("Ammo")->get_component<engine::UiSlider>()->value(), 300.0f);
  auto* odd = world->find_object("Odd")->get_component<engine::UiSlider>();
  // The minimum wins: the maximum is raised from 1 to 2, which leaves 2 as the one possible value.
  EXPECT_FLOAT_EQ(odd->max_value(), 2.0f);
  EXPECT_FLOAT_EQ(odd->value(), 2.0f);
  EXPECT_TRUE(cap.contains("slider 'Odd' has min_value 2 above max_value 1")) << cap.text();
}

}  // namespace
}  // namespace fivezones::testing
