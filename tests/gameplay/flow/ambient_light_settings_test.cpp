// A scene's free lighting preset, applied when it starts: camera background and clear mode, ambient
// light, the "Directional Light", fog and skybox; a missing camera or light skips only its step.
#include "gameplay/flow/ambient_light_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/base/log_capture.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/render_settings.h"
#include "support/game/game_fixture.h"

namespace fivezones::testing {
namespace {

// Each test builds a small scene as JSON text, runs one frame so that the component starts, and
// then reads the results from the camera, the light and the world's render settings. Load is the
// single way in. It seeds a known skybox first, so a kept sky can be told from a replaced one. The
// accessors look their objects up on each call, because the table-driven tests reset the fixture
// between rows and pointers held across a reset would be stale.
const std::string kCamera =
    R"({"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera", "clear_flags": "skybox"}]})";
const std::string kSun =
    R"({"name": "Directional Light", "components": [{"type": "Light", "light_type": "directional"}]})";

class AmbientLightSettingsTest : public GameFixture {
 protected:
  // Loads `objects` beside an AmbientLightSettings with `fields`, with the skybox "OldSky" beforehand,
  // and runs the first frame.
  void Load(const std::string& objects, const std::string& fields) {
    render()->set_skybox("OldSky");
    // The commas depend on what is given: empty `objects` adds no leading comma and empty `fields`
    // no trailing one, since either would make the JSON invalid.
    std::string json = R"({"objects": [)" + objects + (objects.empty() ? "" : ", ") +
                       R"({"name": "Ambient", "components": [{"type": "AmbientLightSettings")" +
                       (fields.empty() ? "" : ", " + fields) + "}]}]}";
    ASSERT_TRUE(world().load_objects(json, "zone"));
    world().tick();
  }
  engine::RenderSettings* render() { return world().system<engine::RenderSettings>(); }
  engine::Camera* camera() { return engine::Camera::main(world()); }
  // The object is dereferenced without a check, so this is for scenes that include kSun. The test
  // with missing parts does its own lookup instead.
  engine::Light* sun() { return world().find_object("Directional Light")->get_component<engine::Light>(); }
};

TEST_F(AmbientLightSettingsTest, SetsEveryValueWhenItStarts) {
  engine::LogCapture log;
  Load(kCamera + ", " + kSun, R"("ambientIntensity": 0.8, "backgroundColor": [0.1, 0.2, 0.3, 1],
      "lightDirectionalColor": [1, 0.9, 0.8], "lightDirectionalIntensity": 1.2, "ambientLight": [0.3, 0.3, 0.4],
      "useFog": true, "fogColor": [0.5, 0.5, 0.6], "fogStart": 20, "fogEnd": 90, "_backgroundType": "solid_color",
      "_skyboxMaterial": "NewSky", "_fogMode": "exponential", "_fogDensity": 0.05)");
  EXPECT_EQ(camera()->background_color(), (engine::Color{0.1f, 0.2f, 0.3f, 1.0f}));
  EXPECT_EQ(camera()->clear_flags(), engine::CameraClearFlags::solid_color);
  EXPECT_FLOAT_EQ(render()->ambient_intensity(), 0.8f);
  // Three numbers were given for this colour; the alpha is filled in as 1.
  EXPECT_EQ(render()->ambient_light(), (engine::Color{0.3f, 0.3f, 0.4f, 1.0f}));
  EXPECT_EQ(sun()->color(), (engine::Color{1.0f, 0.9f, 0.8f, 1.0f}));
  EXPECT_FLOAT_EQ(sun()->intensity(), 1.2f);
  EXPECT_TRUE(render()->fog());
  EXPECT_EQ(render()->fog_mode(), engine::FogMode::exponential);
  EXPECT_EQ(render()->fog_color(), (engine::Color{0.5f, 0.5f, 0.6f, 1.0f}));
  EXPECT_FLOAT_EQ(render()->fog_start(), 20.0f);
  EXPECT_FLOAT_EQ(render()->fog_end(), 90.0f);
  EXPECT_FLOAT_EQ(render()->fog_density(), 0.05f);
  // The skybox is for the skybox mode only.
  EXPECT_EQ(render()->skybox(), "OldSky");
  EXPECT_TRUE(log.contains("fog mode = exponential")) << log.text();
  // The component's warnings begin with this text, so its absence shows that no step was skipped.
  EXPECT_FALSE(log.contains("AmbientLightSettings on")) << log.text();
}

TEST_F(AmbientLightSettingsTest, ItsDefaultsAreDarkWithTheLinearFogOff) {
  Load(kCamera + ", " + kSun, "");
  // With no colour given, the alpha is 0 too, unlike a colour given as three numbers, which gets
  // alpha 1.
  EXPECT_EQ(camera()->background_color(), (engine::Color{0, 0, 0, 0}));
  EXPECT_EQ(camera()->clear_flags(), engine::CameraClearFlags::solid_color);
  EXPECT_FLOAT_EQ(render()->ambient_intensity(), 0.0f);
  EXPECT_FLOAT_EQ(sun()->intensity(), 0.0f);
  EXPECT_FALSE(render()->fog());
  EXPECT_EQ(render()->fog_mode(), engine::FogMode::linear);
  EXPECT_FLOAT_EQ(render()->fog_start(), 100.0f);
  EXPECT_FLOAT_EQ(render()->fog_end(), 300.0f);
  EXPECT_FLOAT_EQ(render()->fog_density(), 1.0f);
}

TEST_F(AmbientLightSettingsTest, TheSkyboxModeTakesItsMaterialOrKeepsTheSky) {
  const struct {
    const char* fields;
    const char* sky;
  } cases[] = {
      {R"("_backgroundType": "skybox", "_skyboxMaterial": "NewSky")", "NewSky"},
      {R"("_backgroundType": "skybox")", "OldSky"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    // The framework has already called SetUp before the body and calls TearDown after it, so this
    // pair in the loop keeps the calls balanced and gives each row a new world.
    TearDown();
    SetUp();
    Load(kCamera, c.fields);
    EXPECT_EQ(camera()->clear_flags(), engine::CameraClearFlags::skybox);
    EXPECT_EQ(render()->skybox(), c.sky);
  }
}

TEST_F(AmbientLightSettingsTest, AMissingCameraOrLightSkipsOnlyItsStep) {
  const struct {
    std::string objects;
    const char* warning;
  } cases[] = {
      {kSun, "AmbientLightSettings on 'Ambient': no main camera; background and clear mode not set"},
      {kCamera, "AmbientLightSettings on 'Ambient': no object named \"Directional Light\""},
      {kCamera + R"(, {"name": "Directional Light"})",
       "AmbientLightSettings on 'Ambient': \"Directional Light\" carries no light"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.warning);
    TearDown();
    SetUp();
    // The capture is created anew for each row, so a warning from an earlier row cannot satisfy
    // this one.
    engine::LogCapture log;
    Load(c.objects, R"("ambientIntensity": 0.6, "useFog": true, "fogEnd": 50, "backgroundColor": [1, 0, 0],
        "lightDirectionalIntensity": 0.7)");
    EXPECT_TRUE(log.contains(c.warning)) << log.text();
    EXPECT_FLOAT_EQ(render()->ambient_intensity(), 0.6f);
    EXPECT_TRUE(render()->fog());
    EXPECT_FLOAT_EQ(render()->fog_end(), 50.0f);
    // The first row has no camera and passes over this check; in the other two the red background
    // must be set although the light step was skipped.
    if (engine::Camera* main = camera()) {
      EXPECT_EQ(main->background_color(), (engine::Color{1, 0, 0, 1}));
    }
    engine::SceneObject* holder = world().find_object("Directional Light");
    // The rows cover a sun, no such object, and an object without a Light. The intensity is
    // therefore compared in the first row only.
    if (engine::Light* light = holder ? holder->get_component<engine::Light>() : nullptr) {
      EXPECT_FLOAT_EQ(light->intensity(), 0.7f);
    }
  }
}

}  // namespace
}  // namespace fivezones::testing
