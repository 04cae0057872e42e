// Numbered editor screenshots: the editor gate, the throttle on the unscaled clock (scene loads and
// paused time do not touch it), the numbering past files already in the data folder, and the
// headless capture that writes nothing.
#include "services/screen_shot_maker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/base/log_capture.h"
#include "platform/core/world.h"
#include "platform/services/application_stand_in.h"
#include "platform/services/services.h"
#include "support/engine/temp_dir.h"
#include "support/game/game_fixture.h"

namespace fivezones::testing {
namespace {

class ScreenShots : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    application().set_data_folder(folder.path());
    application().set_editor(true);
    world().load_scene("Game");
  }
  engine::ApplicationStandIn& application() { return *world().services().application_stand_in(); }
  void RunSeconds(float seconds) {
    for (float t = 0.0f; t < seconds; t += world().time().unscaled_delta())
      world().tick();
  }
  std::string Shot(int number) const {
    return (folder.path() / ("Screens" + std::to_string(number) + ".png")).string();
  }
  // Lines of the debug log that are exactly the path of screenshot `number`.
  int Logged(int number) const {
    int count = 0;
    for (const auto& line : log.lines())
      if (line.text == Shot(number)) ++count;
    return count;
  }
  int FilesInFolder() const {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
      ++count;
    return count;
  }

  TempDir folder;
  engine::LogCapture log;
};

TEST_F(ScreenShots, OutsideTheEditorNothingIsCapturedOrCounted) {
  application().set_editor(false);
  RunSeconds(1.0f);
  ScreenShotMaker::CaptureScreenshot();
  EXPECT_FALSE(log.contains("Screens"));
  EXPECT_EQ(ScreenShotMaker::ScreenshotCount, 0);
}

TEST_F(ScreenShots, CapturesAreATenthOfASecondApartAtLeastAndNumberedFromZero) {
  // The first tenth of a second of the run is blocked, as after any capture.
  world().run_frames(2);
  ScreenShotMaker::CaptureScreenshot();
  EXPECT_EQ(ScreenShotMaker::ScreenshotCount, 0);

  world().run_frames(5);
  ScreenShotMaker::CaptureScreenshot();
  ScreenShotMaker::CaptureScreenshot();
  EXPECT_EQ(ScreenShotMaker::ScreenshotCount, 1);
  EXPECT_EQ(Logged(0), 1) << log.text();

  world().run_frames(5);
  ScreenShotMaker::CaptureScreenshot();
  EXPECT_EQ(ScreenShotMaker::ScreenshotCount, 1);
  world().run_frames(2);
  ScreenShotMaker::CaptureScreenshot();
  EXPECT_EQ(ScreenShotMaker::ScreenshotCount, 2);
  EXPECT_EQ(Logged(1), 1) << log.text();
}

TEST_F(ScreenShots, NeitherASceneLoadNorPausedTimeBlocksTheNextCapture) {
  RunSeconds(2.0f);
  ScreenShotMaker::CaptureScreenshot();
  ASSERT_EQ(ScreenShotMaker::ScreenshotCount, 1);

  world().time().set_time_scale(0.0f);
  world().reload_scene();
  RunSeconds(0.2f);
  ASSERT_LT(world().time().time_since_level_load(), 0.1f);
  ScreenShotMaker::CaptureScreenshot();
  EXPECT_EQ(ScreenShotMaker::ScreenshotCount, 2);
  EXPECT_EQ(Logged(1), 1) << log.text();
}

TEST_F(ScreenShots, NumberingSkipsFilesAlreadyInTheDataFolderAndHeadlessWritesNone) {
  folder.write("Screens0.png", "earlier run");
  folder.write("Screens1.png", "earlier run");
  folder.write("Screens3.png", "earlier run");
  RunSeconds(0.2f);
  ScreenShotMaker::CaptureScreenshot();
  EXPECT_EQ(Logged(2), 1) << log.text();
  EXPECT_EQ(Logged(0), 0);
  EXPECT_EQ(ScreenShotMaker::ScreenshotCount, 3);

  RunSeconds(0.2f);
  ScreenShotMaker::CaptureScreenshot();
  // The free number between taken ones is used, then the count moves past the next taken one.
  EXPECT_EQ(Logged(3), 0);
  EXPECT_EQ(Logged(4), 1) << log.text();
  EXPECT_EQ(FilesInFolder(), 3);
}

}  // namespace
}  // namespace fivezones::testing
