// The shipped developer scenes: both in the build's list and named by no other scene or template,
// and "BadGuy"'s enemies standing where they were placed for a long run with no player to find.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "gameplay/enemies/enemy_spider.h"
#include "gameplay/enemies/enemy_stickman.h"
#include "gameplay/enemies/enemy_stickman_zombie.h"
#include "platform/core/content_library.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "scenefx/camera_behaviors.h"
#include "support/game/game_fixture.h"

namespace fivezones::testing {
namespace {

class DeveloperScenes : public GameFixture {};

// Searches the raw text of each JSON file under the content root instead of loading it, so a
// mention in any field counts.
TEST_F(DeveloperScenes, AreInTheBuildsListAndNamedByNoOtherContent) {
  const auto& scenes = world().content().scene_names();
  for (const char* name : {"MainCharacter", "BadGuy"})
    EXPECT_NE(std::find(scenes.begin(), scenes.end(), name), scenes.end()) << name;
  const std::filesystem::path root = world().content().root();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".json") continue;
    const std::string file = entry.path().lexically_relative(root).string();
    // The scene list and the two scenes' own files may name them.
    if (file == "scenes/index.json" || file == "scenes/MainCharacter.json" || file == "scenes/BadGuy.json")
      continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    // The quotes are part of the search, so a longer name such as "BadGuyCamp" is not taken for
    // the scene.
    EXPECT_EQ(text.str().find("\"MainCharacter\""), std::string::npos) << file;
    EXPECT_EQ(text.str().find("\"BadGuy\""), std::string::npos) << file;
  }
}

TEST_F(DeveloperScenes, BadGuysEnemiesStandIdleWithNoPlayerToFind) {
  world().load_scene("BadGuy");
  world().run_frames(2);
  ASSERT_EQ(world().content_error_count(), 0);
  struct Enemy {
    const char* name;
    bool found;
  };
  // Each entry is true only if the object exists and carries its enemy component; the && stops
  // before asking a missing object for one.
  const Enemy enemies[] = {
      {"Gunman",
       world().find_object("Gunman") && world().find_object("Gunman")->get_component<EnemyStickman>()},
      {"Spider",
       world().find_object("Spider") && world().find_object("Spider")->get_component<EnemySpider>()},
      {"Zombie",
       world().find_object("Zombie") && world().find_object("Zombie")->get_component<EnemyStickmanZombie>()}};
  // Positions are copied after the first two frames, so settling during those is not counted.
  // placed[i] belongs to enemies[i].
  std::vector<engine::Vec3> placed;
  for (const Enemy& enemy : enemies) {
    ASSERT_TRUE(enemy.found) << enemy.name;
    placed.push_back(world().find_object(enemy.name)->transform().position());
  }
  ASSERT_NE(world().find_object("Main Camera")->get_component<CameraBehaviors>(), nullptr);

  // At 60 frames a second this is ten seconds of play.
  world().run_frames(600);
  for (std::size_t i = 0; i < placed.size(); ++i) {
    // Looked up again by name, because an enemy may have been destroyed during the run.
    const engine::SceneObject* object = world().find_object(enemies[i].name);
    ASSERT_NE(object, nullptr) << enemies[i].name;
    // Half a metre leaves room for idle sway but not for walking off. The distance includes
    // height, so an enemy that falls through the ground fails as well.
    EXPECT_LT(glm::distance(object->transform().position(), placed[i]), 0.5f) << enemies[i].name;
  }
  EXPECT_EQ(world().find_object("LavaBall"), nullptr) << "the spider throws at nobody";
}

}  // namespace
}  // namespace fivezones::testing
