// The keep-alive component across scene loads of the shipped scenes, with the levels scene's music,
// and the preload component's texture list as content gives it.
#include "services/dont_destroy_on_load.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/game_model.h"
#include "platform/audio/audio_source.h"
#include "platform/core/world.h"
#include "services/preload_stuff.h"
#include "support/game/play_scene_fixture.h"

namespace fivezones::testing {
namespace {

class KeepAlive : public PlaySceneFixture {
 protected:
  // Live objects named `name`, kept or not.
  int Live(const std::string& name) {
    int count = 0;
    for (const auto& o : world().objects())
      if (!o->is_destroyed() && o->name() == name) ++count;
    return count;
  }
};

TEST_F(KeepAlive, AStartedKeeperAndItsHierarchyOutliveLoadsOfOtherScenes) {
  world().load_scene("Game");
  world().tick();
  ASSERT_TRUE(world().load_objects(R"({"objects": [
      {"name": "Keeper", "components": [{"type": "DontDestroyOnLoad"}],
       "children": [{"name": "KeptChild"}]},
      {"name": "Root", "children": [{"name": "DeepKeeper", "components": [{"type": "DontDestroyOnLoad"}]}]},
      {"name": "Plain"}]})",
                                   "keepers"));
  world().tick();
  for (const char* scene : {"Map", "Menu"}) {
    world().load_scene(scene);
    world().tick();
    ASSERT_EQ(world().active_scene_name(), scene);
    EXPECT_EQ(Live("Keeper"), 1) << scene;
    EXPECT_EQ(Live("KeptChild"), 1) << scene;
    // A keeper deep in a hierarchy keeps the whole of it, from its root.
    EXPECT_EQ(Live("Root"), 1) << scene;
    EXPECT_EQ(Live("DeepKeeper"), 1) << scene;
    EXPECT_EQ(Live("Plain"), 0) << scene;
  }
  EXPECT_EQ(world().content_error_count(), 0);
}

TEST_F(KeepAlive, AKeeperThatNeverStartedGoesWithItsScene) {
  world().load_scene("Game");
  world().tick();
  ASSERT_TRUE(world().load_objects(
      R"({"objects": [{"name": "Keeper", "active": false, "components": [{"type": "DontDestroyOnLoad"}]}]})",
      "inactive keeper"));
  world().tick();
  world().load_scene("Map");
  world().tick();
  EXPECT_EQ(Live("Keeper"), 0);
}

// Kept music is the one the play controller finds on a retry: it is neither doubled nor restarted.
TEST_F(KeepAlive, KeptMusicSurvivesAReloadOfTheLevelsSceneAsTheOnlyOne) {
  GameModel::LevelIndex = 1;
  LoadPlay("GameLevels", 0);
  engine::SceneObject* music = world().find_object("Music");
  ASSERT_NE(music, nullptr);
  music->add_component<DontDestroyOnLoad>();
  world().run_frames(30);
  const float played = music->get_component<engine::AudioSource>()->time();
  ASSERT_GT(played, 0.0f);

  world().reload_scene();
  world().run_frames(3);
  EXPECT_EQ(Live("Music"), 1);
  EXPECT_EQ(world().find_object("Music"), music);
  EXPECT_GT(music->get_component<engine::AudioSource>()->time(), played);
  EXPECT_TRUE(music->get_component<engine::AudioSource>()->is_playing());
}

TEST_F(KeepAlive, PreloadHoldsTheTexturesContentNames) {
  ASSERT_TRUE(world().load_objects(
      R"({"objects": [{"name": "Preload", "components": [{"type": "PreloadStuff", "_textures": ["MapBack", "Zone3Icon"]}]}]})",
      "preload"));
  EXPECT_EQ(world().content_error_count(), 0);
  auto* preload = world().find_object("Preload")->get_component<PreloadStuff>();
  ASSERT_NE(preload, nullptr);
  EXPECT_EQ(preload->_textures, (std::vector<std::string>{"MapBack", "Zone3Icon"}));
}

}  // namespace
}  // namespace fivezones::testing
