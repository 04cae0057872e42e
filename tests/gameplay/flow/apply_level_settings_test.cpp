// The level lighting presets: the first active LevelSettings marker of the loaded scenes names one,
// and Init applies its camera far plane and fog; without a marker Default applies, and a number past
// the presets changes nothing.
#include "gameplay/flow/apply_level_settings.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "gameplay/flow/level_settings.h"
#include "platform/base/log_capture.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/render_settings.h"
#include "support/game/game_fixture.h"

namespace fivezones::testing {
namespace {

// Load puts a camera, the component and an optional marker into the world, then gives the fog
// values that can be recognised later, and runs no frame. The tests call Init themselves and
// compare the camera and the render settings with what they were before. Values that a preset
// leaves alone are thus as visible as those it sets. Two tests load their own JSON, because they
// need several markers and cameras, or no camera at all.
const engine::Color kFogColor{0.1f, 0.2f, 0.3f, 1.0f};

class ApplyLevelSettingsTest : public GameFixture {
 protected:
  // A level with a main camera (far plane 500), the lighting component, and `marker` as the
  // LevelSettings entry's value when given; the fog set beforehand to values no preset uses.
  void Load(const std::optional<std::string>& marker) {
    std::string json = R"({"objects": [
        {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera", "far_clip_plane": 500}]},
        {"name": "Lighting", "components": [{"type": "ApplyLevelSettings"}]})";
    // The marker is pasted in as raw JSON, so 2 becomes a number, while a name must bring its own
    // quotes, as in "\"FogMedium\"".
    if (marker)
      json += R"(, {"name": "Marker", "components": [{"type": "LevelSettings", "LightingStyle": )" + *marker +
              "}]}";
    json += "]}";
    ASSERT_TRUE(world().load_objects(json, "level"));
    render = world().system<engine::RenderSettings>();
    ASSERT_NE(render, nullptr);
    render->set_fog(true);
    render->set_fog_mode(engine::FogMode::exponential);
    render->set_fog_start(5.0f);
    render->set_fog_end(6.0f);
    render->set_fog_color(kFogColor);
    render->set_fog_density(0.25f);
    lighting = world().find_first<ApplyLevelSettings>();
    ASSERT_NE(lighting, nullptr);
  }
  float FarPlane(const char* camera = "Camera") const {
    return world_->find_object(camera)->get_component<engine::Camera>()->far_clip_plane();
  }

  // Both pointers belong to the world of the latest Load and must be fetched again after the
  // fixture is reset.
  engine::RenderSettings* render = nullptr;
  ApplyLevelSettings* lighting = nullptr;
};

struct StyleCase {
  const char* label;
  // JSON text of the style, or nullopt for a scene with no marker object.
  std::optional<std::string> marker;
  float far_plane;
  bool fog;
  engine::FogMode mode;
  float start, end;
  const char* logged;
};

TEST_F(ApplyLevelSettingsTest, EachStyleSetsItsFarPlaneAndFog) {
  // Default raises the far plane from 500 to 1000 and turns the fog off, but leaves mode and range
  // at the exponential, 5 and 6 set by Load. The fog styles replace all of these: FogFar gives 200
  // with linear fog from 75 to 170.
  const StyleCase cases[] = {
      {"no marker", std::nullopt, 1000.0f, false, engine::FogMode::exponential, 5.0f, 6.0f,
       "SetLighting = Default"},
      {"Default", "0", 1000.0f, false, engine::FogMode::exponential, 5.0f, 6.0f, "SetLighting = Default"},
      {"FogFar", "1", 200.0f, true, engine::FogMode::linear, 75.0f, 170.0f, "SetLighting = FogFar"},
      {"FogMedium", "2", 200.0f, true, engine::FogMode::linear, 45.0f, 100.0f, "SetLighting = FogMedium"},
      {"by name", "\"FogMedium\"", 200.0f, true, engine::FogMode::linear, 45.0f, 100.0f,
       "SetLighting = FogMedium"},
      // Past the presets: nothing changes, and the log says so.
      {"7", "7", 500.0f, true, engine::FogMode::exponential, 5.0f, 6.0f,
       "ApplyLevelSettings on 'Lighting': no lighting style 7; camera and fog stay as they are"},
  };
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(c.label);
    TearDown();
    SetUp();
    engine::LogCapture log;
    Load(c.marker);
    // Even style 7 loads without an error; a number out of range is reported by Init, not by the
    // loader.
    EXPECT_FALSE(log.contains("content error")) << log.text();
    lighting->Init();
    EXPECT_FLOAT_EQ(FarPlane(), c.far_plane);
    EXPECT_EQ(render->fog(), c.fog);
    EXPECT_EQ(render->fog_mode(), c.mode);
    EXPECT_FLOAT_EQ(render->fog_start(), c.start);
    EXPECT_FLOAT_EQ(render->fog_end(), c.end);
    // The presets never touch the fog's colour or density.
    EXPECT_EQ(render->fog_color(), kFogColor);
    EXPECT_FLOAT_EQ(render->fog_density(), 0.25f);
    EXPECT_TRUE(log.contains(c.logged)) << log.text();
    // The marker is logged as found even when its number matches no preset.
    EXPECT_EQ(log.contains("settings = Marker"), c.marker.has_value()) << log.text();
  }
}

TEST_F(ApplyLevelSettingsTest, TheFirstActiveMarkerCountsAndASetCameraIsKept) {
  // "Off" is inactive, so "On" is the first that counts. Its style 2 ends the fog at 100; "Off" or
  // "Later", both style 1, would give 170. The main camera stays at 1000, where style 2 would have
  // made it 200, because `_camera` names the other one.
  ASSERT_TRUE(world().load_objects(R"({"objects": [
      {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera"}]},
      {"name": "Other", "components": [{"type": "Camera"}]},
      {"name": "Lighting", "components": [{"type": "ApplyLevelSettings", "_camera": "Other"}]},
      {"name": "Off", "active": false, "components": [{"type": "LevelSettings", "LightingStyle": 1}]},
      {"name": "On", "components": [{"type": "LevelSettings", "LightingStyle": 2}]},
      {"name": "Later", "components": [{"type": "LevelSettings", "LightingStyle": 1}]}]})",
                                   "level"));
  world().find_first<ApplyLevelSettings>()->Init();
  EXPECT_FLOAT_EQ(FarPlane("Other"), 200.0f);
  EXPECT_FLOAT_EQ(FarPlane("Camera"), 1000.0f);
  EXPECT_FLOAT_EQ(world().system<engine::RenderSettings>()->fog_end(), 100.0f);
}

TEST_F(ApplyLevelSettingsTest, WithoutACameraOnlyTheFogIsSet) {
  engine::LogCapture log;
  ASSERT_TRUE(world().load_objects(R"({"objects": [
      {"name": "Lighting", "components": [{"type": "ApplyLevelSettings"}]},
      {"name": "Marker", "components": [{"type": "LevelSettings", "LightingStyle": 1}]}]})",
                                   "level"));
  world().find_first<ApplyLevelSettings>()->Init();
  EXPECT_TRUE(log.contains("ApplyLevelSettings on 'Lighting': no camera set and no main camera"))
      << log.text();
  EXPECT_TRUE(world().system<engine::RenderSettings>()->fog());
  // The fog start of 75 comes from style 1, so the missing camera did not end Init early.
  EXPECT_FLOAT_EQ(world().system<engine::RenderSettings>()->fog_start(), 75.0f);
}

TEST_F(ApplyLevelSettingsTest, AMarkerThatNamesNoStyleIsAContentError) {
  engine::LogCapture log;
  // The load itself still succeeds, as Load asserts. The unreadable field falls back to Default,
  // which the far plane shows below: 1000 instead of the 500 it was loaded with.
  Load("\"Foggy\"");
  EXPECT_TRUE(log.contains("object 'Marker': LevelSettings.LightingStyle: expected a lighting style"))
      << log.text();
  lighting->Init();
  EXPECT_FLOAT_EQ(FarPlane(), 1000.0f);
}

}  // namespace
}  // namespace fivezones::testing
