/*
 * Tests immediate-mode buttons, which are declared anew in each pass and report a click through
 * their return value. A small panel component draws the buttons and notes the clicks it receives;
 * the tests queue a click by label, advance the world and compare the panel's notes with the GUI's
 * record of the last pass.
 */
#include "platform/ui/immediate_gui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/log_capture.h"
#include "platform/core/world.h"
#include "platform/ui/ui_driver.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using ::testing::ElementsAre;

// A developer panel: one button per scene name; the first, a heading, turns the colour green for the rest.
class ScenePanel : public engine::Component {
 public:
  void on_create() override {
    // The panel is passed as the owner, which ties drawing to its state: a disabled or destroyed
    // panel draws nothing. The callback reads `names` on each pass, so tests can edit the list
    // between frames.
    world().system<engine::ImmediateGui>()->add_drawer(*this, [this](engine::ImmediateGui& gui) {
      for (std::size_t i = 0; i < names.size(); ++i) {
        if (i == 0) gui.set_color({0, 1, 0, 1});
        // Rows are 35.1 apart: index 1 lands at 40.1, the value checked in the rectangle test.
        const float y = 5.0f + 35.1f * static_cast<float>(i);
        if (gui.button({755, y, 150, 30}, names[i])) clicked.push_back(names[i]);
      }
    });
  }
  std::vector<std::string> names{"{Scenes}", "MainCharacter", "BadGuy"};
  std::vector<std::string> clicked;
};

class ImmediateGuiTest : public ::testing::Test {
 protected:
  engine::ImmediateGui& gui() { return *world->system<engine::ImmediateGui>(); }

  TestContent content;
  // Declared after `content` and before `panel`, as each initializer uses the member above it.
  std::unique_ptr<engine::World> world = content.make_world();
  ScenePanel* panel = world->create_object("Dev").add_component<ScenePanel>();
};

TEST_F(ImmediateGuiTest, ClickReturnsTrueOnceInTheNextFrame) {
  engine::ui::click_gui(*world, "BadGuy");
  EXPECT_TRUE(panel->clicked.empty());  // nothing happens before the next pass
  world->tick();
  EXPECT_THAT(panel->clicked, ElementsAre("BadGuy"));
  // More frames without a new click must not deliver the old one again.
  world->run_frames(3);
  EXPECT_THAT(panel->clicked, ElementsAre("BadGuy"));
}

TEST_F(ImmediateGuiTest, RecordsTheButtonsOfTheLastPassWithRectAndColour) {
  world->run_frames(2);
  const auto& drawn = gui().buttons_drawn();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[1].label, "MainCharacter");
  EXPECT_EQ(drawn[1].rect, (engine::ScreenRect{755, 40.1f, 150, 30}));
  // The colour set for the first button stays for the rest of the pass.
  EXPECT_EQ(drawn[2].color, (engine::Color{0, 1, 0, 1}));
  EXPECT_TRUE(gui().was_drawn("BadGuy"));

  // The record covers the last pass only, so a removed button is gone after one tick.
  panel->names.pop_back();
  world->tick();
  EXPECT_FALSE(gui().was_drawn("BadGuy"));
}

TEST_F(ImmediateGuiTest, OwnersThatAreOffDrawNothingAndClicksOnAbsentButtonsAreLogged) {
  panel->set_enabled(false);
  engine::LogCapture cap;
  // The panel is off, so this pass finds no such button, and the click is logged and dropped.
  gui().click_next_frame("BadGuy");
  world->tick();
  EXPECT_TRUE(gui().buttons_drawn().empty());
  EXPECT_TRUE(cap.contains("click on immediate-mode button 'BadGuy' found no such button")) << cap.text();
  panel->set_enabled(true);
  world->tick();
  EXPECT_TRUE(panel->clicked.empty());  // the dropped click does not linger

  // The owner is gone for good here, so its callback must no longer run.
  world->destroy(&panel->object());
  world->tick();
  EXPECT_TRUE(gui().buttons_drawn().empty());
}

}  // namespace
}  // namespace fivezones::testing
