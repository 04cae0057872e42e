// A play's input written down: read from its file, with a clear word on what is wrong where, and
// played headless through the engine's scripted input and the UI layer.
#include "input_script.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/core/world.h"
#include "platform/input/scripted_input.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_scroll_view.h"
#include "support/engine/scroll_list_world.h"
#include "support/engine/temp_dir.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

struct FaultCase {
  const char* line;
  const char* said;
};

TEST(InputScript, AFaultyLineIsNamedWithWhatIsWrong) {
  const FaultCase cases[] = {
      {"{\"from\": 3", "line 2: not JSON"},
      {"[1, 2]", "line 2: an entry is a JSON object"},
      {"{\"button\": \"Fire1\"}", "line 2: \"from\" must be a frame number"},
      {"{\"from\": 1.5, \"button\": \"Fire1\"}", "line 2: \"from\" must be a frame number"},
      {"{\"from\": 5, \"to\": 4, \"button\": \"Fire1\"}", "line 2: the frames must run from 0 upwards"},
      {"{\"from\": -1, \"button\": \"Fire1\"}", "line 2: the frames must run from 0 upwards"},
      {"{\"from\": 5, \"to\": \"6\", \"button\": \"Fire1\"}", "line 2: \"to\" must be a frame number"},
      {"{\"from\": 5}", "line 2: an entry has exactly one of"},
      {"{\"from\": 5, \"button\": \"Fire1\", \"key\": \"Z\"}", "line 2: an entry has exactly one of"},
      {"{\"from\": 5, \"button\": \"\"}", "line 2: \"button\" must be a name"},
      {"{\"from\": 5, \"axis\": \"Vertical\"}", "line 2: an axis needs a \"value\""},
      {"{\"from\": 5, \"tap\": [1]}", "line 2: \"tap\" must be a point [x, y]"},
      {"{\"from\": 5, \"wheel\": [1, 2]}", "line 2: \"wheel\" must be [x, y, notches]"},
      {"{\"from\": 5, \"wheel\": [1, 2, \"up\"]}", "line 2: \"wheel\" must be [x, y, notches]"},
      {"{\"from\": 5, \"to\": 9, \"drag\": [[1, 2]]}", "line 2: \"drag\" must be two points"},
      {"{\"from\": 5, \"to\": 9, \"drag\": [[100, 100], [100, 112]]}",
       "line 2: a drag must move more than 12 pixels"},
      {"{\"from\": 5, \"tap\": [1, 2], \"wheel\": [1, 2, 3]}", "line 2: an entry has exactly one of"},
  };
  TempDir dir;
  for (const FaultCase& c : cases) {
    const auto file =
        dir.write("script.jsonl", std::string("{\"from\": 1, \"key\": \"K\"}\n") + c.line + "\n");
    std::ostringstream out;
    InputScript script;
    EXPECT_FALSE(script.load(file, out)) << c.line;
    EXPECT_NE(out.str().find(file.string() + " " + c.said), std::string::npos) << out.str();
    EXPECT_TRUE(script.empty()) << c.line;
  }
  std::ostringstream out;
  InputScript script;
  EXPECT_FALSE(script.load(dir.path() / "missing.jsonl", out));
  EXPECT_NE(out.str().find("missing.jsonl: cannot read the file"), std::string::npos) << out.str();
}

// Each entry holds over its frames, both ends included, and only then; a tap presses the widget
// under its point before its frame; blank lines are passed over.
TEST(InputScript, EntriesHoldOverTheirFramesAndTapsPressWhatIsThere) {
  TempDir dir;
  const auto file = dir.write("script.jsonl",
                              "{\"from\": 2, \"to\": 4, \"axis\": \"Vertical\", \"value\": -0.5}\n"
                              "\n"
                              "{\"from\": 3, \"button\": \"Fire1\"}\n"
                              "{\"from\": 4, \"to\": 5, \"key\": \"Escape\"}\n"
                              "{\"from\": 6, \"tap\": [110, 120]}\n");
  std::ostringstream out;
  InputScript script;
  ASSERT_TRUE(script.load(file, out)) << out.str();
  engine::ScriptedInput input;
  script.script(input);
  const auto at = [&](std::int64_t index) {
    engine::InputFrame frame;
    input.fill(frame, index);
    return frame;
  };
  EXPECT_TRUE(at(1).axes.empty());
  EXPECT_FLOAT_EQ(at(2).axes.at("Vertical"), -0.5f);
  EXPECT_FLOAT_EQ(at(4).axes.at("Vertical"), -0.5f);
  EXPECT_TRUE(at(5).axes.empty());
  EXPECT_FALSE(at(2).buttons_held.contains("Fire1"));
  EXPECT_TRUE(at(3).buttons_held.contains("Fire1"));
  EXPECT_FALSE(at(4).buttons_held.contains("Fire1"));
  EXPECT_FALSE(at(3).keys_held.contains("Escape"));
  EXPECT_TRUE(at(5).keys_held.contains("Escape"));
  EXPECT_FALSE(at(6).keys_held.contains("Escape"));

  TestContent content;
  auto world = content.make_world();
  auto* button = world->create_object("Play").add_component<engine::UiButton>();
  button->set_rect({100, 100, 50, 50});
  int clicks = 0;
  button->on_click().add_listener([&] { ++clicks; });
  script.point(*world, 5);
  EXPECT_EQ(clicks, 0);
  script.point(*world, 6);
  EXPECT_EQ(clicks, 1);
}

// Headless, a wheel turn scrolls the list under its point before its frame, by the window's step a
// notch; a drag scrolls it along with the pointer's even steps, frame by frame, as the window's mouse
// does once the press has moved past the threshold.
TEST(InputScript, WheelsAndDragsScrollTheListUnderThemHeadless) {
  TempDir dir;
  const auto file = dir.write("script.jsonl",
                              "{\"from\": 3, \"wheel\": [200, 200, -2]}\n"
                              "{\"from\": 10, \"to\": 14, \"drag\": [[200, 250], [200, 130]]}\n");
  std::ostringstream out;
  InputScript script;
  ASSERT_TRUE(script.load(file, out)) << out.str();
  ScrollListWorld shown;
  engine::World* world = shown.world.get();
  const auto* list = shown.list;
  const auto offset_after = [&](std::int64_t frame) {
    script.point(*world, frame);
    return list->content_offset().y;
  };
  EXPECT_FLOAT_EQ(offset_after(2), 0.0f);
  EXPECT_FLOAT_EQ(offset_after(3), -160.0f);
  EXPECT_FLOAT_EQ(offset_after(4), -160.0f);
  EXPECT_FLOAT_EQ(offset_after(10), -160.0f) << "pressed, not moved yet";
  // 30 pixels up a frame.
  EXPECT_FLOAT_EQ(offset_after(11), -190.0f);
  EXPECT_FLOAT_EQ(offset_after(12), -220.0f);
  EXPECT_FLOAT_EQ(offset_after(13), -250.0f);
  EXPECT_FLOAT_EQ(offset_after(14), -280.0f);
  EXPECT_FLOAT_EQ(offset_after(15), -280.0f) << "let go";
}

}  // namespace
}  // namespace fivezones::testing
