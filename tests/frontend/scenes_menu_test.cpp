// The developer scene list as the shipped developer scenes carry it: where its buttons are drawn and
// in what colour, which scene a press loads, and the headings and gaps a list may hold.
#include "frontend/scenes_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/log_capture.h"
#include "platform/core/world.h"
#include "support/game/dev_panel_fixture.h"

namespace fivezones::testing {
namespace {

// Both tints are opaque, and the button check compares them for equality.
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};

class ScenesMenuTest : public DevPanelFixture {
 protected:
  // Finds the button by its label; only y and the colour vary between calls, while x, width and
  // height stay fixed. ASSERT_NE returns from this helper alone when nothing was drawn under the
  // label, so the calling test goes on.
  void ExpectButton(const std::string& label, float y, const engine::Color& color) {
    const auto* button = Drawn(label);
    ASSERT_NE(button, nullptr) << label;
    EXPECT_FLOAT_EQ(button->rect.x, 755.0f) << label;
    EXPECT_FLOAT_EQ(button->rect.y, y) << label;
    EXPECT_FLOAT_EQ(button->rect.width, 150.0f) << label;
    EXPECT_FLOAT_EQ(button->rect.height, 30.1f) << label;
    EXPECT_EQ(button->color, color) << label;
  }
};

TEST_F(ScenesMenuTest, BothDeveloperScenesListItInWhiteOneBelowTheOther) {
  for (const char* scene : {"MainCharacter", "BadGuy"}) {
    world().load_scene(scene);
    world().run_frames(2);
    // Both scenes show the same two labels, so without this check a load that did not switch could
    // pass unnoticed.
    ASSERT_EQ(world().active_scene_name(), scene);
    ExpectButton("MainCharacter", 5.0f, kWhite);
    // One entry down is the button height plus a gap of 5: 5 + 30.1 + 5 = 40.1.
    ExpectButton("BadGuy", 40.1f, kWhite);
  }
}

TEST_F(ScenesMenuTest, APressLoadsTheSceneOfThatName) {
  struct Case {
    const char* from;
    const char* pressed;
  };
  // The last pair presses the scene already showing: its name cannot change, so only the new scene
  // id tells of a reload.
  for (const Case& c : {Case{"MainCharacter", "BadGuy"}, Case{"BadGuy", "MainCharacter"},
                        Case{"MainCharacter", "MainCharacter"}}) {
    world().load_scene(c.from);
    world().run_frames(2);
    const int before = world().active_scene_id();
    Press(c.pressed);
    EXPECT_EQ(world().active_scene_name(), c.pressed) << c.from;
    EXPECT_NE(world().active_scene_id(), before) << c.from << " -> " << c.pressed << " loads afresh";
  }
}

TEST_F(ScenesMenuTest, HeadingsAreGreenAndLoadNothingAndEmptyNamesLeaveAGap) {
  // Set before the load, so the frames after it draw these entries. The empty name still takes its
  // step of 35.1: "BadGuy" at index 2 stands at 5 + 2 * 35.1 = 75.2.
  ScenesMenu::SceneNames() = {"{Dev}", "", "BadGuy", "{End}"};
  world().load_scene("MainCharacter");
  world().run_frames(2);
  ExpectButton("{Dev}", 5.0f, kGreen);
  EXPECT_EQ(Drawn(""), nullptr);
  ExpectButton("BadGuy", 75.2f, kWhite);
  ExpectButton("{End}", 110.3f, kGreen);
  // The colour is left as the last name set it.
  EXPECT_EQ(gui().color(), kGreen);
  const int scene = world().active_scene_id();
  // Capturing starts after the load, so only what the press logs counts.
  engine::LogCapture log;
  Press("{Dev}");
  EXPECT_FALSE(log.contains("cannot load scene")) << "a heading asks for no scene: " << log.text();
  EXPECT_EQ(world().active_scene_id(), scene);
  EXPECT_EQ(world().active_scene_name(), "MainCharacter");
}

TEST_F(ScenesMenuTest, ANameTheBuildDoesNotListIsLoggedAndTheSceneStays) {
  ScenesMenu::SceneNames() = {"NoSuchScene"};
  world().load_scene("MainCharacter");
  world().run_frames(2);
  engine::LogCapture log;
  Press("NoSuchScene");
  EXPECT_EQ(world().active_scene_name(), "MainCharacter");
  EXPECT_TRUE(log.contains("NoSuchScene")) << log.text();
}

}  // namespace
}  // namespace fivezones::testing
