// Every zone's environment lights the play scene it is loaded into: its AmbientLightSettings reaches
// the player's camera, the zone's "Directional Light" and the fog; and the levels mode's lighting
// presets follow the zones' markers (FogFar in Zone1, FogMedium in Zone3, Default elsewhere).
#include <gtest/gtest.h>

#include <string>

#include "gameplay/flow/ambient_light_settings.h"
#include "gameplay/flow/apply_level_settings.h"
#include "gameplay/flow/level_settings.h"
#include "gameplay/flow/set_fog_n_background.h"
#include "model/mission_database.h"
#include "platform/base/log_capture.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/render_settings.h"
#include "support/game/play_scene_fixture.h"

namespace fivezones::testing {
namespace {

struct ZonePreset {
  float far_plane;
  bool fog;
  float fog_start, fog_end;
};

class ZoneLightingTest : public PlaySceneFixture, public ::testing::WithParamInterface<int> {};

TEST_P(ZoneLightingTest, TheZonesLightReachesBothPlayScenes) {
  const int zone = GetParam();
  for (const char* scene : {"Survival", "GameLevels"}) {
    SCOPED_TRACE(scene);
    TearDown();
    SetUp();
    engine::LogCapture log;
    LoadPlay(scene, zone, std::make_pair(zone, 0));
    world().tick();
    EXPECT_FALSE(log.contains("AmbientLightSettings on")) << log.text();
    const auto* settings = world().find_first<AmbientLightSettings>();
    ASSERT_NE(settings, nullptr);
    // The zone's, loaded beside the play scene.
    EXPECT_NE(settings->object().scene_id(), world().active_scene_id());
    // The scene's fog and background marker stands beside the free preset.
    EXPECT_NE(settings->object().get_component<SetFogNBackground>(), nullptr);
    engine::Camera* camera = engine::Camera::main(world());
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->background_color(), settings->backgroundColor);
    EXPECT_EQ(camera->clear_flags(), settings->_backgroundType);
    engine::SceneObject* sun = world().find_object("Directional Light");
    ASSERT_NE(sun, nullptr);
    const auto* light = sun->get_component<engine::Light>();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->light_type(), engine::LightType::directional);
    EXPECT_EQ(light->color(), settings->lightDirectionalColor);
    EXPECT_FLOAT_EQ(light->intensity(), settings->lightDirectionalIntensity);
    EXPECT_GT(light->intensity(), 0.0f);
    const auto* render = world().system<engine::RenderSettings>();
    EXPECT_EQ(render->fog(), settings->useFog);
    EXPECT_FLOAT_EQ(render->fog_end(), settings->fogEnd);
    EXPECT_EQ(render->ambient_light(), settings->ambientLight);
  }
}

TEST_P(ZoneLightingTest, TheLevelsPresetFollowsTheZonesMarker) {
  const int zone = GetParam();
  const ZonePreset presets[] = {
      {1000.0f, false, 0, 0},        {200.0f, true, 75.0f, 170.0f}, {1000.0f, false, 0, 0},
      {200.0f, true, 45.0f, 100.0f}, {1000.0f, false, 0, 0},
  };
  const ZonePreset& want = presets[zone];
  LoadPlay("GameLevels", zone);
  world().tick();
  ASSERT_TRUE(world().load_objects(R"({"objects": [{"name": "Lighting", "components": [
      {"type": "ApplyLevelSettings"}]}]})",
                                   "lighting"));
  world().find_first<ApplyLevelSettings>()->Init();
  EXPECT_FLOAT_EQ(engine::Camera::main(world())->far_clip_plane(), want.far_plane);
  const auto* render = world().system<engine::RenderSettings>();
  EXPECT_EQ(render->fog(), want.fog);
  if (want.fog) {
    EXPECT_EQ(render->fog_mode(), engine::FogMode::linear);
    EXPECT_FLOAT_EQ(render->fog_start(), want.fog_start);
    EXPECT_FLOAT_EQ(render->fog_end(), want.fog_end);
  }
  // A marker, where there is one, sits in the zone itself.
  if (const auto* marker = world().find_first<LevelSettings>()) {
    EXPECT_NE(marker->object().scene_id(), world().active_scene_id());
  }
}

INSTANTIATE_TEST_SUITE_P(Zones, ZoneLightingTest, ::testing::Range(0, MissionDatabase::ZoneCount),
                         [](const auto& param_info) { return "Zone" + std::to_string(param_info.param); });

}  // namespace
}  // namespace fivezones::testing
