/*
 * Loads scenes and a material file as JSON text into a test world and reads the values back from
 * the components and systems they reach. The fixture writes the materials, builds the world and
 * loads one level without content errors, so its tests start from a known state. They then follow
 * environment settings into the world's RenderSettings, component fields into cameras, lights and
 * renderers, and material edits through renderers that share a material name. The last test stands
 * apart with its own world, because its content is broken on purpose.
 */
#include "platform/render/scene_render_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/base/log_capture.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/material_library.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using engine::Color;
using engine::Vec2;

// One level's worth of render content: its environment, its camera, its sun and a textured prop.
constexpr const char* level_scene = R"({"objects": [
  {"name": "Environment", "components": [{"type": "SceneRenderSettings", "fog": true, "fog_mode": "linear",
    "fog_color": [0.5, 0.6, 0.7], "fog_start": 45, "fog_end": 100, "fog_density": 0.3,
    "ambient_light": "#336699", "ambient_intensity": 1.5, "ambient_mode": "flat", "skybox": "Dusk"}]},
  {"name": "Main Camera", "tag": "MainCamera", "components": [{"type": "Camera", "far_clip_plane": 200,
    "near_clip_plane": 0.5, "field_of_view": 50, "background_color": [0.1, 0.2, 0.3, 1],
    "clear_flags": "solid_color", "depth": 2}]},
  {"name": "Directional Light", "components": [{"type": "Light", "light_type": "directional",
    "color": [1, 0.9, 0.8], "intensity": 0.7}]},
  {"name": "Lamp", "components": [{"type": "Light", "light_type": "spot", "range": 12, "spot_angle": 40}]},
  {"name": "Sign", "components": [{"type": "Renderer", "materials": ["Water", "Stone"], "sorting_order": 3,
    "sorting_layer": "Overlay", "enabled": false}]}]})";

// Both ways to write a texture slot occur here: "main" is a bare name, "bump" an object with
// offset and scale. "Stone" is empty to bring out the defaults.
constexpr const char* materials = R"({
  "Water": {"color": [1, 1, 1, 0.5],
            "textures": {"main": "water", "bump": {"texture": "water_n", "offset": [0, 0.5], "scale": [2, 3]}}},
  "Stone": {}})";

// Holds a world with the level already loaded; a test that loads a further scene adds to it.
class RenderContent : public ::testing::Test {
 protected:
  void SetUp() override {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the world is built on the same content root.
    std::ofstream(content.root() / "materials.json") << materials;
    world = content.make_world();
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
    // half-loaded level.
    ASSERT_TRUE(world->load_objects(level_scene, "level", nullptr));
    ASSERT_EQ(world->content_error_count(), 0);
  }
  // The object must exist and carry a T, since both lookups are dereferenced without a check. When
  // two objects share a name, as the two signs do further down, the one loaded first is found.
  template <typename T>
  T& on(const char* object) {
    return *world->find_object(object)->get_component<T>();
  }

  // Declared before the world so that it is destroyed after it: members go in reverse order.
  TestContent content;
  std::unique_ptr<engine::World> world;
};

TEST_F(RenderContent, SceneRenderSettingsSetTheWorldsEnvironment) {
  // The reference is kept across the second load below, which has to change this same system for
  // the later checks to hold.
  const auto& settings = *world->system<engine::RenderSettings>();
  EXPECT_TRUE(settings.fog());
  EXPECT_EQ(settings.fog_mode(), engine::FogMode::linear);
  // The scene gives three numbers; the missing alpha becomes 1.
  EXPECT_EQ(settings.fog_color(), (Color{0.5f, 0.6f, 0.7f, 1.0f}));
  EXPECT_EQ(settings.fog_start(), 45.0f);
  EXPECT_EQ(settings.fog_end(), 100.0f);
  EXPECT_FLOAT_EQ(settings.fog_density(), 0.3f);
  // Each pair of hex digits is one channel over 255: 0x33 is 51, so red is 0.2, green 102 / 255 =
  // 0.4 and blue 0.6, with alpha 1.
  EXPECT_EQ(settings.ambient_light(), (Color{0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1.0f}));
  EXPECT_EQ(settings.ambient_intensity(), 1.5f);
  EXPECT_EQ(settings.ambient_mode(), engine::AmbientMode::flat);
  EXPECT_EQ(settings.skybox(), "Dusk");

  // Another scene's settings replace all of them; what it leaves out goes back to the defaults.
  ASSERT_TRUE(world->load_objects(R"({"objects": [{"name": "Plain", "components": [
    {"type": "SceneRenderSettings", "fog_mode": "exponential"}]}]})",
                                  "plain", nullptr));
  EXPECT_FALSE(settings.fog());
  EXPECT_EQ(settings.fog_mode(), engine::FogMode::exponential);
  // Compared with a freshly built RenderSettings and not with a number, so a changed default needs
  // no change here.
  EXPECT_EQ(settings.fog_end(), engine::RenderSettings{}.fog_end());
  EXPECT_EQ(settings.skybox(), "");
}

TEST_F(RenderContent, CameraLightAndRendererFieldsLoad) {
  const auto& camera = on<engine::Camera>("Main Camera");
  // Addresses are compared, so the main camera has to be this very component and not one with
  // equal values.
  EXPECT_EQ(engine::Camera::main(*world), &camera);
  EXPECT_EQ(camera.far_clip_plane(), 200.0f);
  EXPECT_EQ(camera.near_clip_plane(), 0.5f);
  EXPECT_EQ(camera.field_of_view(), 50.0f);
  EXPECT_EQ(camera.background_color(), (Color{0.1f, 0.2f, 0.3f, 1.0f}));
  EXPECT_EQ(camera.clear_flags(), engine::CameraClearFlags::solid_color);
  EXPECT_EQ(camera.depth(), 2.0f);

  const auto& sun = on<engine::Light>("Directional Light");
  EXPECT_EQ(sun.light_type(), engine::LightType::directional);
  EXPECT_EQ(sun.color(), (Color{1.0f, 0.9f, 0.8f, 1.0f}));
  EXPECT_FLOAT_EQ(sun.intensity(), 0.7f);
  const auto& lamp = on<engine::Light>("Lamp");
  EXPECT_EQ(lamp.light_type(), engine::LightType::spot);
  EXPECT_EQ(lamp.range(), 12.0f);
  EXPECT_EQ(lamp.spot_angle(), 40.0f);
  // The lamp's content names no intensity, so this is the default.
  EXPECT_EQ(lamp.intensity(), 1.0f);

  // Being disabled does not hide the renderer from get_component, and its other fields are loaded
  // all the same.
  auto& sign = on<engine::Renderer>("Sign");
  EXPECT_FALSE(sign.enabled());
  EXPECT_EQ(sign.sorting_order(), 3);
  EXPECT_EQ(sign.sorting_layer(), "Overlay");
  ASSERT_EQ(sign.materials().size(), 2u);
  const engine::Material& water = *sign.material(0);
  EXPECT_EQ(water.name(), "Water");
  EXPECT_EQ(water.color(), (Color{1.0f, 1.0f, 1.0f, 0.5f}));
  EXPECT_EQ(water.main_texture(), "water");
  // A slot written as a bare texture name has no offset of its own and reads as zero.
  EXPECT_EQ(water.texture_offset("main"), Vec2(0.0f, 0.0f));
  EXPECT_EQ(water.texture("bump"), "water_n");
  EXPECT_EQ(water.texture_offset("bump"), Vec2(0.0f, 0.5f));
  EXPECT_EQ(water.texture_scale("bump"), Vec2(2.0f, 3.0f));
  EXPECT_EQ(sign.material(1)->name(), "Stone");
  EXPECT_EQ(sign.material(1)->color(), Color{});
  // The sign has slots 0 and 1; asking past them gives null, so callers have to check an index
  // they are unsure of.
  EXPECT_EQ(sign.material(2), nullptr);
}

TEST_F(RenderContent, EachRendererEditsItsOwnMaterials) {
  ASSERT_TRUE(world->load_objects(R"({"objects": [{"name": "Sign", "components": [
    {"type": "Renderer", "materials": ["Water"]}]}]})",
                                  "second", nullptr));
  const auto signs = world->find_all<engine::Renderer>();  // the first is disabled: only the second
  ASSERT_EQ(signs.size(), 1u);
  // The lookup by name gives the level's disabled sign, while signs[0] is the one just loaded.
  // Both name "Water", so an edit that leaked through a shared material would show in the second.
  auto& first = on<engine::Renderer>("Sign");
  first.material()->set_texture_offset("main", {0.25f, 0.0f});
  first.material()->set_color({1.0f, 0.0f, 0.0f, 1.0f});
  EXPECT_EQ(signs[0]->material()->texture_offset("main"), Vec2(0.0f, 0.0f));
  // Water's green is 1 in the content and the edit above set it to 0 on the first sign, so 1 here
  // means the second kept its own colour.
  EXPECT_EQ(signs[0]->material()->color().g, 1.0f);
  // The library's entry must stay as loaded too, or renderers created later would start from the
  // edited values.
  EXPECT_EQ(world->system<engine::MaterialLibrary>()->find("Water")->texture_offset("main"),
            Vec2(0.0f, 0.0f));

  // An index equal to the number of materials adds a slot: the sign had 2, so slot 2 is new and it
  // now has 3. Index 9 would leave a gap and is logged instead.
  first.set_material(engine::Material("Glass"), 2);
  EXPECT_EQ(first.material(2)->name(), "Glass");
  engine::LogCapture cap;
  first.set_material(engine::Material("Far"), 9);
  EXPECT_TRUE(cap.contains("Renderer on 'Sign': no material slot 9 (it has 3)"));
}

// Uses no fixture, since SetUp there insists on content without errors.
TEST(RenderContentErrors, BadEntriesAreLoggedAndLoadingGoesOn) {
  TestContent content;
  std::ofstream(content.root() / "materials.json")
      << R"({"Odd": 3, "Tinted": {"color": "red", "textures": {"main": {"offset": [1]}, "detail": "grain"}}})";
  auto world = content.make_world();
  engine::LogCapture cap;
  std::vector<engine::SceneObject*> roots;
  ASSERT_TRUE(world->load_objects(R"({"objects": [{"name": "Prop", "components": [
    {"type": "Renderer", "materials": ["Tinted", "Odd", "Missing"]},
    {"type": "Light", "light_type": "laser"}]}]})",
                                  "props", &roots));
  // Three faults of different depth: a whole entry that is a number, a colour given as a name, and
  // an offset with one number where two are needed.
  EXPECT_TRUE(cap.contains("material \"Odd\": expected an object"));
  EXPECT_TRUE(cap.contains("material \"Tinted\": \"color\" must be [r, g, b] or [r, g, b, a]"));
  EXPECT_TRUE(cap.contains("material \"Tinted\": texture slot \"main\": \"offset\" must be [u, v]"));
  EXPECT_EQ(cap.count("unknown material \"Missing\""), 1);
  EXPECT_TRUE(cap.contains("Light.light_type: unknown enum name \"laser\""));

  const auto& renderer = *roots.at(0)->get_component<engine::Renderer>();
  // All three names keep a slot, bad or not, so the indices still match the order in the content.
  ASSERT_EQ(renderer.materials().size(), 3u);
  // Only the faulty parts of "Tinted" are dropped: its "main" slot goes, while "detail" beside it
  // survives.
  EXPECT_EQ(renderer.material(0)->texture("detail"), "grain");
  EXPECT_FALSE(renderer.material(0)->has_slot("main"));
  // An unknown material still yields one that carries the name asked for.
  EXPECT_EQ(renderer.material(2)->name(), "Missing");
  // The unknown type name leaves the light a point light instead of failing the load.
  EXPECT_EQ(roots.at(0)->get_component<engine::Light>()->light_type(), engine::LightType::point);
}

}  // namespace
}  // namespace fivezones::testing
