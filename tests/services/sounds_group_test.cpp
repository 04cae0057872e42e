/*
 * Checks how a SoundsGroup spreads one randomly picked clip over its pool of audio sources.
 * PlayRandomSound starts the same clip on each idle source and leaves busy ones alone, so one call
 * on an idle pool of three counts as three plays. Load must run first in a test, since it fills
 * the group and source pointers the test bodies use.
 */
#include "services/sounds_group.h"

#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "platform/base/log_capture.h"
#include "support/game/game_fixture.h"

namespace fivezones {
namespace {

// A group of the given clips over three sources that only play on request.
std::string PoolScene(const std::string& clips) {
  // The clips argument is pasted in as raw JSON, so it must be a complete array, brackets
  // included.
  return R"({"objects": [{"name": "Pool", "components": [{"type": "SoundsGroup", "_soundClips": )" + clips +
         R"(, "_audioSource": ["Pool/A", "Pool/B", "Pool/C"]}], "children": [
    {"name": "A", "components": [{"type": "AudioSource", "play_on_create": false}]},
    {"name": "B", "components": [{"type": "AudioSource", "play_on_create": false}]},
    {"name": "C", "components": [{"type": "AudioSource", "play_on_create": false}]}]}]})";
}

class SoundsGroupTest : public testing::GameFixture {
 protected:
  void Load(const std::string& clips) {
    ASSERT_TRUE(world().load_objects(PoolScene(clips), "pool"));
    ASSERT_EQ(world().content_error_count(), 0);
    group = world().find_first<SoundsGroup>();
    // Sources are stored in the order A, B, C, matching the group's own list.
    for (const char* name : {"A", "B", "C"})
      sources.push_back(world().find_object("Pool")->find_child(name)->get_component<engine::AudioSource>());
    world().tick();
  }
  engine::Audio& audio() { return *world().system<engine::Audio>(); }

  SoundsGroup* group = nullptr;
  std::vector<engine::AudioSource*> sources;
};

TEST_F(SoundsGroupTest, EveryIdleSourceStartsTheSameClipAndABusyPoolPlaysNothing) {
  Load(R"(["KittenMeow1", "KittenMeow2"])");
  group->PlayRandomSound();
  ASSERT_TRUE(sources[0]->is_playing());
  for (engine::AudioSource* source : sources) {
    EXPECT_TRUE(source->is_playing());
    // The pick is random, so the sources are compared with the first one instead of a fixed name.
    EXPECT_EQ(source->clip().name, sources[0]->clip().name);
  }
  EXPECT_EQ(audio().total_play_count(), 3);
  world().tick();
  group->PlayRandomSound();  // well within the clip's length
  EXPECT_EQ(audio().total_play_count(), 3);
}

TEST_F(SoundsGroupTest, BusySourceKeepsItsClipWhileIdleOnesStart) {
  Load(R"(["Collect1"])");
  sources[1]->set_clip("Collect2");
  sources[1]->play();
  world().tick();
  // Read after a tick, so a restart by the group would show as a changed playback time.
  const float busy_time = sources[1]->time();
  group->PlayRandomSound();
  EXPECT_EQ(sources[0]->clip().name, "Collect1");
  EXPECT_EQ(sources[2]->clip().name, "Collect1");
  EXPECT_TRUE(sources[0]->is_playing());
  EXPECT_TRUE(sources[2]->is_playing());
  EXPECT_EQ(sources[1]->clip().name, "Collect2");
  EXPECT_FLOAT_EQ(sources[1]->time(), busy_time);
}

TEST_F(SoundsGroupTest, OneClipIsAlwaysTheOnePlayed) {
  Load(R"(["ButtonClick"])");
  for (int i = 0; i < 5; ++i) {
    group->PlayRandomSound();
    world().run_frames(30);  // longer than the clip
  }
  // Five rounds on three idle sources give 15 plays; a source still busy from the round before
  // would lower the count.
  EXPECT_EQ(audio().play_count("ButtonClick"), 15);
  EXPECT_EQ(audio().total_play_count(), 15);
}

TEST_F(SoundsGroupTest, EmptyClipListIsLoggedAndPlaysNothing) {
  Load("[]");
  engine::LogCapture log;
  group->PlayRandomSound();
  EXPECT_TRUE(log.contains("SoundsGroup on 'Pool' has no clips; the sound is skipped")) << log.text();
  EXPECT_EQ(audio().total_play_count(), 0);
}

}  // namespace
}  // namespace fivezones
