// The editor's screenshot key over a developer scene: F12 saves a numbered screenshot inside the
// editor (headless: its path logged, no file written), held keys and presses within a tenth of a
// second save one, and outside the editor the key does nothing.
#include "editor/editor_keys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/log_capture.h"
#include "platform/core/world.h"
#include "platform/input/scripted_input.h"
#include "platform/services/application_stand_in.h"
#include "platform/services/services.h"
#include "services/screen_shot_maker.h"
#include "support/engine/temp_dir.h"
#include "support/game/game_fixture.h"

namespace fivezones::testing {
namespace {

class EditorKeysTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    application().set_data_folder(folder.path());
    world().set_input_source(&input);
    world().load_scene("MainCharacter");
  }
  void TearDown() override {
    world().set_input_source(nullptr);
    GameFixture::TearDown();
  }
  engine::ApplicationStandIn& application() { return *world().services().application_stand_in(); }
  // Frames as the program runs them in the editor: each frame, then its keys.
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
      world().tick();
      EditorKeys::after_frame(world());
    }
  }
  int Logged(int number) const {
    const std::string path = (folder.path() / ("Screens" + std::to_string(number) + ".png")).string();
    int count = 0;
    for (const auto& line : log.lines())
      if (line.text == path) ++count;
    return count;
  }
  bool FolderEmpty() const { return std::filesystem::is_empty(folder.path()); }

  TempDir folder;
  engine::ScriptedInput input;
  engine::LogCapture log;
};

TEST_F(EditorKeysTest, InsideTheEditorF12SavesNumberedScreenshotsATenthOfASecondApart) {
  application().set_editor(true);
  input.press_key("F12", 30);
  input.press_key("F12", 33);     // 0.05 s later: throttled
  input.press_key("F12", 37);     // 0.12 s after the first: taken
  input.hold_key("F12", 60, 80);  // held: one press
  input.press_key("F12", 90);
  RunFrames(100);
  for (int number = 0; number < 4; ++number)
    EXPECT_EQ(Logged(number), 1) << number << "\n" << log.text();
  EXPECT_EQ(Logged(4), 0) << log.text();
  EXPECT_EQ(ScreenShotMaker::ScreenshotCount, 4);
  EXPECT_TRUE(FolderEmpty()) << "headless, no file is written";
}

TEST_F(EditorKeysTest, OutsideTheEditorF12DoesNothing) {
  application().set_editor(false);
  input.press_key("F12", 30);
  input.press_key("F12", 60);
  RunFrames(100);
  EXPECT_FALSE(log.contains("Screens")) << log.text();
  EXPECT_EQ(ScreenShotMaker::ScreenshotCount, 0);
}

}  // namespace
}  // namespace fivezones::testing
