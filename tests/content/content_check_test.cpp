// Loads every scene and template of the game's content: broken content never lands.
#include <gtest/gtest.h>

#include "game/game_components.h"
#include "model/mission_database.h"
#include "model/objective_type.h"
#include "platform/base/log_capture.h"
#include "platform/core/content_library.h"
#include "platform/core/world.h"
#include "platform/engine_components.h"

namespace fivezones {
namespace {

// The game's components are registered before anything is loaded, so that scenes and templates can
// create them by name.
std::unique_ptr<engine::World> MakeContentWorld() {
  auto world = engine::make_world();
  RegisterGameComponents(world->registry());
  return world;
}

// One world loads the scenes one after another. The log capture is new for each scene, so an error
// is reported under its name, while the count at the end covers the whole run.
TEST(ContentCheck, EverySceneLoadsWithoutErrors) {
  auto world = MakeContentWorld();
  ASSERT_FALSE(world->content().scene_names().empty());
  for (const std::string& name : world->content().scene_names()) {
    engine::LogCapture log;
    world->load_scene(name);
    world->run_frames(2);
    // A zone's environment opened by itself hands over to mission play.
    const bool zone = name.rfind("Zone", 0) == 0;
    // rfind from position 0 matches only at the start of the name: "Zone0" must end up as
    // "Survival", while "Menu" must stay "Menu".
    EXPECT_EQ(world->active_scene_name(), zone ? "Survival" : name);
    EXPECT_EQ(log.count("content error"), 0) << name << ":\n" << log.text();
  }
  EXPECT_EQ(world->content_error_count(), 0);
}

// Nothing is destroyed between templates, so each tick also runs the objects made earlier, and an
// error may come from one of those.
TEST(ContentCheck, EveryTemplateInstantiatesWithoutErrors) {
  auto world = MakeContentWorld();
  const auto paths = world->content().template_paths();
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    engine::LogCapture log;
    engine::SceneObject* object = world->instantiate(path, {0, 0, 0}, engine::quat_identity);
    EXPECT_NE(object, nullptr) << path << ":\n" << log.text();
    world->tick();
    EXPECT_EQ(log.count("content error"), 0) << path << ":\n" << log.text();
  }
  EXPECT_EQ(world->content_error_count(), 0);
}

TEST(ContentCheck, BuildSettingsAndTextsAreReadable) {
  // The capture starts before the world is made, since reading these files is part of making it.
  engine::LogCapture log;
  auto world = MakeContentWorld();
  EXPECT_FALSE(log.contains("build settings")) << log.text();
  EXPECT_FALSE(log.contains("localization")) << log.text();
}

}  // namespace
}  // namespace fivezones

namespace fivezones {
namespace {

// Every icon the map can show for a mission is a named sprite of the content.
TEST(ContentCheck, EveryObjectiveIconIsASprite) {
  auto world = MakeContentWorld();
  for (ObjectiveType type : kAllObjectiveTypes) {
    const std::string path = "ObjectiveIcons/" + std::string(engine::enum_name(type));
    EXPECT_TRUE(world->content().has_sprite(path)) << path;
  }
  // Fills the static mission table for the loop. The checks below are EXPECTs, so a missing icon
  // does not skip the reset that empties the table for later tests.
  MissionDatabase::Init();
  for (int zone = 0; zone < MissionDatabase::ZoneCount; ++zone) {
    for (int i = 0; i < MissionDatabase::MissionCount(zone); ++i) {
      const Mission* mission = MissionDatabase::GetMission(zone, i);
      // A mission may go without an icon of its own.
      if (mission->IconName.empty()) continue;
      EXPECT_TRUE(world->content().has_sprite("ObjectiveIcons/" + mission->IconName)) << mission->Id;
    }
  }
  MissionDatabase::ResetForTests();
}

}  // namespace
}  // namespace fivezones
