/*
 * Loads small JSON boards into a test world and checks how a SoundsController becomes reachable
 * through GameModel::Sounds and plays its kitten, collect and button sounds. Loading builds the
 * objects, but the controller registers only on the next tick, so each test ticks before it reads
 * GameModel::Sounds or presses a button. Play counts from the audio system, by clip name and in
 * total, show what really started.
 */
#include "services/sounds_controller.h"

#include <gtest/gtest.h>

#include "model/game_model.h"
#include "platform/audio/audio.h"
#include "platform/base/log_capture.h"
#include "platform/ui/ui_driver.h"
#include "support/game/game_fixture.h"

namespace fivezones {
namespace {

// Both groups and the button source are wired by object path, and each group plays through an
// AudioSource on its own object. No source plays on creation, so the play counts start from zero.
constexpr const char* kBoard = R"({"objects": [{"name": "Board",
  "components": [{"type": "SoundsController", "_kittens": "Board/Kittens", "_buttonAudio": "Board/Button",
                  "_collectSound": "Board/Collect"}],
  "children": [
    {"name": "Kittens", "components": [{"type": "SoundsGroup", "_soundClips": ["KittenMeow1"],
       "_audioSource": ["Board/Kittens"]}, {"type": "AudioSource", "play_on_create": false}]},
    {"name": "Collect", "components": [{"type": "SoundsGroup", "_soundClips": ["Collect1"],
       "_audioSource": ["Board/Collect"]}, {"type": "AudioSource", "play_on_create": false}]},
    {"name": "Button", "components": [{"type": "AudioSource", "clip": "ButtonClick", "play_on_create": false}]}]}]})";

// A controller with none of its three references set, for the missing-sound messages and as a
// second board to register.
constexpr const char* kEmptyBoard =
    R"({"objects": [{"name": "Bare", "components": [{"type": "SoundsController"}]}]})";

class SoundsControllerTest : public testing::GameFixture {
 protected:
  engine::Audio& audio() { return *world().system<engine::Audio>(); }
};

TEST_F(SoundsControllerTest, RegistersWhenItStartsAndPlaysEachSound) {
  ASSERT_TRUE(world().load_objects(kBoard, "board"));
  ASSERT_EQ(world().content_error_count(), 0);
  // Still empty after the load: registration waits for the tick below.
  EXPECT_EQ(GameModel::Sounds.get(), nullptr);
  world().tick();
  SoundsController* board = GameModel::Sounds.get();
  ASSERT_NE(board, nullptr);
  EXPECT_EQ(board, world().find_first<SoundsController>());

  board->PlayKitten();
  board->PlayCollect();
  board->PlayButtonAudio();
  EXPECT_EQ(audio().play_count("KittenMeow1"), 1);
  EXPECT_EQ(audio().play_count("Collect1"), 1);
  EXPECT_EQ(audio().play_count("ButtonClick"), 1);
}

TEST_F(SoundsControllerTest, ContentButtonsPlayTheBoardsSoundsByName) {
  ASSERT_TRUE(world().load_objects(kBoard, "board"));
  ASSERT_TRUE(world().load_objects(R"({"objects": [{"name": "Hud", "children": [
    {"name": "Click", "components": [{"type": "Button", "on_click": [{"find": "Board", "method": "PlayButtonAudio"}]}]},
    {"name": "Both", "components": [{"type": "Button", "on_press": [
       {"find": "Board", "method": "PlayKitten"}, {"find": "Board", "method": "PlayCollect"}]}]},
    {"name": "Wrong", "components": [{"type": "Button", "on_click": [{"find": "Board", "method": "PlayMusic"}]}]}]}]})",
                                   "hud"));
  // The unknown method name in the Wrong button does not count as a content error; it is reported
  // only when the button is pressed.
  ASSERT_EQ(world().content_error_count(), 0);
  world().tick();
  engine::LogCapture log;
  EXPECT_TRUE(engine::ui::press(world(), "Click"));
  EXPECT_EQ(audio().play_count("ButtonClick"), 1);
  EXPECT_EQ(audio().total_play_count(), 1);
  // The Both button listens to on_press rather than on_click, so it is driven by press_down, and
  // its two calls both run from one press.
  EXPECT_TRUE(engine::ui::press_down(world(), "Both"));
  EXPECT_EQ(audio().play_count("KittenMeow1"), 1);
  EXPECT_EQ(audio().play_count("Collect1"), 1);
  EXPECT_TRUE(engine::ui::press(world(), "Wrong"));
  EXPECT_TRUE(log.contains("calls unknown method 'PlayMusic' on 'Board'")) << log.text();
  // One click plus the two sounds of Both make 3; the Wrong button added nothing.
  EXPECT_EQ(audio().total_play_count(), 3);
}

TEST_F(SoundsControllerTest, DestroyedBoardReadsNoneAndTheNextBoardTakesOver) {
  ASSERT_TRUE(world().load_objects(kBoard, "board"));
  world().tick();
  world().destroy(world().find_object("Board"));
  world().tick();
  // This must read empty before the second board loads, or the final check could not tell a
  // takeover from a leftover reference.
  EXPECT_EQ(GameModel::Sounds.get(), nullptr);

  ASSERT_TRUE(world().load_objects(kEmptyBoard, "bare"));
  world().tick();
  EXPECT_EQ(GameModel::Sounds.get(), world().find_first<SoundsController>());
}

TEST_F(SoundsControllerTest, BoardWithoutItsSoundsLogsAndPlaysNothing) {
  ASSERT_TRUE(world().load_objects(kEmptyBoard, "bare"));
  world().tick();
  SoundsController* board = GameModel::Sounds.get();
  ASSERT_NE(board, nullptr);
  engine::LogCapture log;
  board->PlayKitten();
  board->PlayCollect();
  board->PlayButtonAudio();
  // Each missing reference is named in its own message, and the calls return without playing.
  EXPECT_TRUE(log.contains("SoundsController on 'Bare' has no _kittens; the sound is skipped")) << log.text();
  EXPECT_TRUE(log.contains("SoundsController on 'Bare' has no _collectSound; the sound is skipped"));
  EXPECT_TRUE(log.contains("SoundsController on 'Bare' has no _buttonAudio; the click is skipped"));
  EXPECT_EQ(audio().total_play_count(), 0);
}

}  // namespace
}  // namespace fivezones
