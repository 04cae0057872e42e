/*
 * Checks when an AudioSource plays and what the Audio system records, by counting frames against
 * known clip lengths. SetUp writes the table of lengths and then makes the world; each test loads
 * speakers from JSON, commands them and runs frames. Each start that succeeds adds an entry to
 * audio->plays(), holding the volume at that moment, and later stops do not remove it.
 */
#include "platform/audio/audio_source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/audio/audio.h"
#include "platform/base/log_capture.h"
#include "platform/core/scene_object.h"
#include "platform/core/time.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using engine::Audio;
using engine::AudioSource;

// At 60 frames a second: a 0.5 s clip still plays after 29 frames and has ended after 31.
class AudioSourceTest : public ::testing::Test {
 protected:
  // The table has to be on disk before the world is made, so the world is built here and not in a
  // member initializer.
  void SetUp() override {
    const auto table = content.root() / "audio/clips.json";
    std::filesystem::create_directories(table.parent_path());
    // The unnamed stream is closed at the end of this statement, so the file is complete before
    // make_world runs. Bad has text for its length on purpose.
    std::ofstream(table) << R"({"Half": 0.5, "Shot": 0.2, "Theme": 2.0, "Bad": "long"})";
    world = content.make_world();
    audio = world->system<Audio>();
    ASSERT_NE(audio, nullptr);
  }

  // One object "Speaker" with an AudioSource of these content fields.
  AudioSource& load(const std::string& fields) {
    std::vector<engine::SceneObject*> roots;
    // The comma is added only when there are fields, so an empty string still gives valid JSON:
    // {"type": "AudioSource"}.
    const std::string scene = R"({"objects": [{"name": "Speaker", "components": [{"type": "AudioSource")" +
                              (fields.empty() ? "" : ", " + fields) + "}]}]}";
    EXPECT_TRUE(world->load_objects(scene, "test", &roots));
    return *roots.at(0)->get_component<AudioSource>();
  }

  TestContent content;
  std::unique_ptr<engine::World> world;
  Audio* audio = nullptr;
};

TEST_F(AudioSourceTest, ClipPlaysForItsLengthOverPitchAndLoopsUntilStopped) {
  // Lengths in frames are length / pitch * 60: 0.5 s at pitch 2 is 15 frames, so it plays after 14
  // and has ended after 16. Keeping one frame away on each side avoids depending on rounding.
  // Custom is not in the table and takes its length from clip_length. A frames_ended of -1 marks a
  // clip that does not end by itself.
  struct Case {
    const char* fields;
    int frames_playing;  // still playing after these frames
    int frames_ended;    // ended after these (counted from the start)
  } cases[] = {
      {R"("clip": "Half")", 29, 31},
      {R"("clip": "Half", "pitch": 2.0)", 14, 16},
      {R"("clip": "Custom", "clip_length": 0.25)", 14, 16},
      {R"("clip": "Half", "loop": true)", 200, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    // Automatic play is off so that frame counting starts at the explicit play().
    AudioSource& source = load(std::string(c.fields) + R"(, "play_on_create": false)");
    EXPECT_FALSE(source.is_playing());
    source.play();
    EXPECT_TRUE(source.is_playing());
    world->run_frames(c.frames_playing);
    EXPECT_TRUE(source.is_playing());
    if (c.frames_ended < 0) {
      // 200 frames are over six loops of this clip, so the time must have wrapped to stay below
      // the length.
      EXPECT_LT(source.time(), source.clip().length);
      source.stop();
    } else {
      world->run_frames(c.frames_ended - c.frames_playing);
    }
    // A natural end and a stop() both lead here and must leave the same state, with time back at
    // 0.
    EXPECT_FALSE(source.is_playing());
    EXPECT_EQ(source.time(), 0.0f);
    world->destroy(&source.object());
  }
}

TEST_F(AudioSourceTest, OneShotsOverlapAndCountAsPlayingWhileAnyRuns) {
  AudioSource& source = load(R"("clip": "Theme", "play_on_create": false)");
  source.play_one_shot("Shot");
  world->run_frames(6);  // 0.1 s: the shot is half done
  source.play_one_shot("Half", 0.5f);
  EXPECT_EQ(source.one_shot_count(), 2);
  // The shot has now run 13 frames, just over its 12, and the half only 7 of its 30.
  world->run_frames(7);  // the shot has ended, the half is running
  EXPECT_EQ(source.one_shot_count(), 1);
  EXPECT_TRUE(source.is_playing());
  world->run_frames(24);  // 31 frames after the 0.5 s one
  EXPECT_FALSE(source.is_playing());

  // The main clip and one-shots are independent; stop ends both.
  source.play();
  source.play_one_shot("Half");
  source.stop();
  EXPECT_FALSE(source.is_playing());
  EXPECT_EQ(source.one_shot_count(), 0);

  // These count starts, so the two sounds cut off by stop() are included.
  EXPECT_EQ(audio->play_count("Shot"), 1);
  EXPECT_EQ(audio->play_count("Half"), 2);
  EXPECT_EQ(audio->play_count("Theme"), 1);
  EXPECT_EQ(audio->total_play_count(), 4);
  ASSERT_EQ(audio->plays().size(), 4u);
  // The entries are in starting order: Shot, Half, Theme, Half. Index 2 is therefore the main
  // clip, the one that is not a one-shot.
  EXPECT_EQ(audio->plays()[1].clip, "Half");
  EXPECT_TRUE(audio->plays()[1].one_shot);
  EXPECT_FLOAT_EQ(audio->plays()[1].volume, 0.5f);
  EXPECT_EQ(audio->plays()[1].object, "Speaker");
  EXPECT_FALSE(audio->plays()[2].one_shot);
}

TEST_F(AudioSourceTest, MasterVolumeAndMuteScaleWhatIsHeard) {
  AudioSource& source = load(R"("clip": "Theme", "volume": 0.8, "play_on_create": false)");
  // Values outside 0..1 are clamped to the nearest end, here 1 and further down 0.
  audio->set_master_volume(1.5f);
  EXPECT_EQ(audio->master_volume(), 1.0f);
  audio->set_master_volume(0.5f);
  EXPECT_FLOAT_EQ(source.effective_volume(), 0.4f);
  source.play_one_shot("Shot", 0.5f);
  // The factors multiply: source 0.8 * master 0.5 * shot 0.5 = 0.2.
  EXPECT_FLOAT_EQ(audio->plays().back().volume, 0.2f);

  source.set_mute(true);
  EXPECT_EQ(source.effective_volume(), 0.0f);
  source.play();
  EXPECT_TRUE(source.is_playing());  // a muted source still plays, silently
  EXPECT_EQ(audio->plays().back().volume, 0.0f);

  // volume() returns the source's own setting, not the muted result, so the 0 here comes from
  // clamping.
  source.set_volume(-1.0f);
  EXPECT_EQ(source.volume(), 0.0f);
  audio->set_master_volume(-2.0f);
  EXPECT_EQ(audio->master_volume(), 0.0f);
}

TEST_F(AudioSourceTest, PlayOnCreatePlaysWhenEnabledAndDisablingStops) {
  AudioSource& source = load(R"("clip": "Theme", "loop": true)");
  // No frame has run yet: playback starts during loading.
  EXPECT_TRUE(source.is_playing());
  AudioSource& quiet = load(R"("clip": "Theme", "play_on_create": false)");
  EXPECT_FALSE(quiet.is_playing());
  EXPECT_EQ(audio->play_count("Theme"), 1);

  world->run_frames(30);
  source.object().set_active(false);
  EXPECT_FALSE(source.is_playing());
  // Activating the object counts as enabling the source, so play_on_create starts the clip again
  // and adds a second play.
  source.object().set_active(true);
  EXPECT_TRUE(source.is_playing());
  EXPECT_EQ(source.time(), 0.0f);  // from the beginning again
  EXPECT_EQ(audio->play_count("Theme"), 2);
}

TEST_F(AudioSourceTest, TimeScaleZeroHoldsOnlySourcesThatFollowIt) {
  AudioSource& music = load(R"("clip": "Half")");
  AudioSource& effect = load(R"("clip": "Half", "ignore_time_scale": false)");
  world->time().set_time_scale(0.0f);
  // 40 frames exceed the clip's 30. By default a source ignores the time scale, so music ends
  // while effect has not moved from 0.
  world->run_frames(40);
  EXPECT_FALSE(music.is_playing());
  EXPECT_TRUE(effect.is_playing());
  EXPECT_EQ(effect.time(), 0.0f);
  world->time().set_time_scale(1.0f);
  world->run_frames(31);
  EXPECT_FALSE(effect.is_playing());
}

TEST_F(AudioSourceTest, PauseHoldsTheClipWhereItIs) {
  AudioSource& source = load(R"("clip": "Half")");
  world->run_frames(15);
  source.pause();
  EXPECT_FALSE(source.is_playing());
  // The pause lasts longer than the whole clip. Only the 15 frames before it and those after it
  // count: 15 + 14 = 29 still plays, and two more make 31, past the end.
  world->run_frames(60);
  source.unpause();
  EXPECT_TRUE(source.is_playing());
  world->run_frames(14);
  EXPECT_TRUE(source.is_playing());
  world->run_frames(2);
  EXPECT_FALSE(source.is_playing());
}

TEST_F(AudioSourceTest, MissingClipsAreLoggedAndPlayNothing) {
  engine::LogCapture cap;
  AudioSource& unknown = load(R"("clip": "Nope")");
  EXPECT_FALSE(unknown.is_playing());
  unknown.play();
  unknown.play_one_shot("Nope");
  EXPECT_FALSE(unknown.is_playing());
  // The automatic start, play() and play_one_shot() each failed on this name, but it is logged
  // once.
  EXPECT_EQ(cap.count("unknown clip \"Nope\""), 1);
  EXPECT_TRUE(cap.contains("clip \"Bad\": expected a length in seconds"));

  AudioSource& empty = load("");
  empty.play();
  EXPECT_TRUE(cap.contains("AudioSource on 'Speaker': play() without a clip"));
  // Failed plays are not counted. This must come before the next load, whose valid clip starts at
  // once.
  EXPECT_EQ(audio->total_play_count(), 0);

  load(R"("clip": "Half", "volume": 2.0)");
  EXPECT_TRUE(cap.contains("volume 2 is outside 0..1"));
}

TEST_F(AudioSourceTest, DestroyedSourceLeavesTheMixAtOnce) {
  AudioSource& source = load(R"("clip": "Theme")");
  ASSERT_EQ(audio->sources().size(), 1u);
  world->destroy(&source.object());
  // The source is gone from the list before any frame runs, and the frames after that must not
  // bring it back.
  EXPECT_TRUE(audio->sources().empty());
  world->run_frames(2);
  EXPECT_TRUE(audio->sources().empty());
}

}  // namespace
}  // namespace fivezones::testing
