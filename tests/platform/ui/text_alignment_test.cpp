/*
 * Turns alignment names into a horizontal and a vertical fraction and checks what becomes of names
 * that match nothing. The first test calls the parser directly, while the second loads JSON
 * objects into a test world and reads the captured log, where a wrong name has to show up with its
 * owner.
 */
#include "platform/ui/text_alignment.h"

#include <gtest/gtest.h>

#include "platform/base/log_capture.h"
#include "platform/core/world.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using engine::TextAlignment;

TEST(TextAlignment, ParsesTheNineNamesOnly) {
  // Fractions grow from 0 at the left or top to 1 at the right or bottom, so "middle_right" gives
  // (1, 0.5).
  const struct {
    const char* name;
    float horizontal;
    float vertical;
  } good[] = {{"upper_left", 0.0f, 0.0f},  {"upper_center", 0.5f, 0.0f},  {"upper_right", 1.0f, 0.0f},
              {"middle_left", 0.0f, 0.5f}, {"middle_center", 0.5f, 0.5f}, {"middle_right", 1.0f, 0.5f},
              {"lower_left", 0.0f, 1.0f},  {"lower_center", 0.5f, 1.0f},  {"lower_right", 1.0f, 1.0f}};
  for (const auto& c : good) {
    const auto a = TextAlignment::parse(c.name);
    ASSERT_TRUE(a.has_value()) << c.name;
    EXPECT_FLOAT_EQ(a->horizontal, c.horizontal) << c.name;
    EXPECT_FLOAT_EQ(a->vertical, c.vertical) << c.name;
  }
  // Near misses: one half alone, a wrong separator, a trailing letter, a doubled underscore.
  for (const char* bad :
       {"", "center", "middle", "upper-left", "upper_leftx", "lower__right", "_left", "upper_"})
    EXPECT_FALSE(TextAlignment::parse(bad).has_value()) << bad;
  EXPECT_EQ(TextAlignment::parse_horizontal("right"), 1.0f);
  // "middle" belongs to the vertical half; the horizontal word for 0.5 is "center".
  EXPECT_FALSE(TextAlignment::parse_horizontal("middle").has_value());
}

// Content naming an alignment there is none of is told which object and which name.
TEST(TextAlignment, UnknownNamesInContentAreSaid) {
  TestContent content;
  auto world = content.make_world();
  engine::LogCapture cap;
  // The load still succeeds, as a wrong alignment is logged and does not reject the objects.
  ASSERT_TRUE(world->load_objects(R"({"objects": [
    {"name": "Title", "components": [{"type": "Label", "text": "Hi", "alignment": "middel_center"}]},
    {"name": "Fine", "components": [{"type": "Label", "text": "Hi", "alignment": "lower_right"}]},
    {"name": "Kill", "components": [{"type": "WorldText", "text": "!", "anchor": "centre", "alignment": "middle"}]}]})",
                                  "hud.json", nullptr));
  EXPECT_TRUE(cap.contains("label 'Title' has alignment 'middel_center'")) << cap.text();
  EXPECT_FALSE(cap.contains("'Fine'")) << cap.text();
  EXPECT_TRUE(cap.contains("world text 'Kill' has anchor 'centre'")) << cap.text();
  EXPECT_TRUE(cap.contains("world text 'Kill' has alignment 'middle'")) << cap.text();
}

}  // namespace
}  // namespace fivezones::testing
