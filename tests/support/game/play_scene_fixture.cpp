#include "support/game/play_scene_fixture.h"

#include "model/game_model.h"
#include "model/mission_database.h"
#include "model/spawn_factory.h"

namespace fivezones::testing {

void PlaySceneFixture::SetUp() {
  GameFixture::SetUp();
  world().set_input_source(&input);
}

void PlaySceneFixture::LoadPlay(const std::string& scene, std::optional<int> environment_zone,
                                std::optional<std::pair<int, int>> mission) {
  MissionDatabase::Init();
  GameModel::CurrentMission =
      mission ? MissionDatabase::GetMission(mission->first, mission->second) : nullptr;
  ASSERT_TRUE(!mission || GameModel::CurrentMission != nullptr);
  GameModel::ResetPlayState();
  if (environment_zone) GameModel::SetLastPlayedZone(*environment_zone);
  world().load_scene(scene);
  world().tick();
  ASSERT_EQ(world().active_scene_name(), scene);
  // The play controller (the object "GameController") loads the zone when it starts, in the scene's
  // first frame; a scene without one gets it here, in the same frame.
  if (environment_zone && world().find_object("GameController") == nullptr) SpawnFactory::LoadZoneScene();
  world().tick();
  if (environment_zone) {
    ASSERT_TRUE(world().is_scene_loaded(SpawnFactory::ZoneSceneName(*environment_zone)));
  }
}

}  // namespace fivezones::testing
