/*
 * Checks the components that animate materials, and whose material each one changes. WaterFade and
 * AnimatedUVs work on the library's shared definition, so every renderer using it shows the
 * change, while ScrollingUVs scrolls only the renderer's own copy. `MakeWorld` fills the library
 * and loads the objects, then each test ticks the world in fixed steps and reads the materials
 * back through the renderers and the library. The remaining tests cover a missing material, a
 * missing renderer and a slot that does not exist, which must be logged while play goes on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_components.h"
#include "platform/base/log_capture.h"
#include "platform/core/world.h"
#include "platform/render/material_library.h"
#include "platform/render/renderer.h"
#include "support/engine/test_world.h"

namespace fivezones {
namespace {

// A world whose library holds "Water" and "Plain", with the objects of `objects_json` loaded.
std::unique_ptr<engine::World> MakeWorld(const testing::TestContent& content,
                                         const std::string& objects_json) {
  auto world = content.make_world();
  RegisterGameComponents(world->registry());
  auto* library = world->system<engine::MaterialLibrary>();
  // Added before the objects load, so the names their JSON refers to are already in the library.
  library->add(engine::Material("Water"));
  library->add(engine::Material("Plain"));
  // `EXPECT_TRUE`, because the `ASSERT` macros return without a value and cannot be used in a
  // function that returns one.
  EXPECT_TRUE(world->load_objects(R"({"objects": [)" + objects_json + "]}", "fx"));
  return world;
}

// The object must exist, carry a Renderer and have a material at `index`, as nothing is checked on
// the way.
const engine::Material& RendererMaterial(engine::World& world, const char* object, std::size_t index = 0) {
  return *world.find_object(object)->get_component<engine::Renderer>()->material(index);
}

struct FadeCase {
  float speed;
  // The length of this list also sets how many frames the test runs.
  std::vector<float> alphas;  // after each frame of 0.25 s
};

class WaterFadeCycle : public ::testing::TestWithParam<FadeCase> {};

// Two pools share the material; the fade turns only once alpha has passed 1 (or 0), resetting it to
// exactly 1 (or 0) in that frame.
TEST_P(WaterFadeCycle, PulsesTheSharedMaterial) {
  const FadeCase c = GetParam();
  testing::TestContent content;
  auto world = MakeWorld(content, R"(
    {"name": "Pool", "components": [{"type": "Renderer", "materials": ["Plain", "Water"]},
      {"type": "WaterFade", "_material": "Water", "_speed": )" +
                                      std::to_string(c.speed) + R"(}]},
    {"name": "Pond", "components": [{"type": "Renderer", "materials": ["Water"]}]})");
  const engine::Material* definition = world->system<engine::MaterialLibrary>()->find("Water");
  for (std::size_t i = 0; i < c.alphas.size(); ++i) {
    world->tick(0.25f);
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    EXPECT_FLOAT_EQ(definition->color().a, c.alphas[i]);
    EXPECT_FLOAT_EQ(RendererMaterial(*world, "Pool", 1).color().a, c.alphas[i]);
    EXPECT_FLOAT_EQ(RendererMaterial(*world, "Pond").color().a, c.alphas[i]);
    // Only alpha may change; the colour itself stays as it was.
    EXPECT_EQ(RendererMaterial(*world, "Pond").color().r, 1.0f);
  }
  // The pool's other material sits on the same renderer but is not the one named in `_material`,
  // so it stays opaque.
  EXPECT_FLOAT_EQ(RendererMaterial(*world, "Pool", 0).color().a, 1.0f);
}

// At speed 1 alpha moves by 0.25 a frame, starting from 0 and not from the material's own alpha.
// Frame 4 reaches exactly 1, which has not passed it; frame 5 gets to 1.25, is set back to 1 and
// turns, so 1 shows twice. The same happens at 0 in frames 9 and 10.
INSTANTIATE_TEST_SUITE_P(
    Speeds, WaterFadeCycle,
    ::testing::Values(FadeCase{1.0f, {0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.0f, 0.25f}},
                      FadeCase{2.0f, {0.5f, 1.0f, 1.0f, 0.5f, 0.0f, 0.0f, 0.5f}},
                      // No speed: transparent for ever.
                      FadeCase{0.0f, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f}}));

TEST(WaterFade, AMissingMaterialIsReportedAndLeftAlone) {
  engine::LogCapture log;
  testing::TestContent content;
  auto world =
      MakeWorld(content, R"({"name": "Pool", "components": [{"type": "WaterFade", "_material": "Lava"}]})");
  world->run_frames(3);
  EXPECT_TRUE(log.contains("WaterFade on 'Pool': no material \"Lava\"")) << log.text();
}

TEST(ScrollingUVs, ScrollsBothSlotsOfTheChosenMaterial) {
  testing::TestContent content;
  auto world = MakeWorld(content, R"(
    {"name": "River", "components": [{"type": "Renderer", "materials": ["Plain", "Water"]},
      {"type": "ScrollingUVs", "materialIndex": 1, "uvAnimationRate": [0.5, 0.25]}]},
    {"name": "Stream", "components": [{"type": "Renderer", "materials": ["Water"]},
      {"type": "ScrollingUVs", "uvAnimationRate": [1, 0], "ScrollBump": false, "textureName": "foam"}]})");
  // Two steps of half a second make one second, so each expected offset equals its
  // `uvAnimationRate`.
  world->tick(0.5f);
  world->tick(0.5f);
  const engine::Material& water = RendererMaterial(*world, "River", 1);
  EXPECT_EQ(water.texture_offset("main"), engine::Vec2(0.5f, 0.25f));
  EXPECT_EQ(water.texture_offset("bump"), engine::Vec2(0.5f, 0.25f));
  EXPECT_EQ(RendererMaterial(*world, "River", 0).texture_offset("main"), engine::Vec2(0.0f, 0.0f));
  const engine::Material& stream = RendererMaterial(*world, "Stream");
  EXPECT_EQ(stream.texture_offset("foam"), engine::Vec2(1.0f, 0.0f));
  // With `ScrollBump` off the slot is not even created, let alone scrolled.
  EXPECT_FALSE(stream.has_slot("bump"));
  // The renderer's own copy scrolls; the library's definition does not.
  EXPECT_EQ(world->system<engine::MaterialLibrary>()->find("Water")->texture_offset("main"),
            engine::Vec2(0, 0));
}

TEST(ScrollingUVs, AHiddenRendererCatchesUpWhenShown) {
  testing::TestContent content;
  auto world = MakeWorld(content, R"(
    {"name": "River", "components": [{"type": "Renderer", "materials": ["Water"]},
      {"type": "ScrollingUVs", "uvAnimationRate": [1, 0]}]})");
  auto* renderer = world->find_object("River")->get_component<engine::Renderer>();
  world->tick(0.5f);
  renderer->set_enabled(false);
  world->tick(0.5f);
  world->tick(0.5f);
  // While hidden the material keeps the offset of the first step, 0.5, though time is still
  // counted.
  EXPECT_EQ(renderer->material()->texture_offset("main"), engine::Vec2(0.5f, 0.0f));
  renderer->set_enabled(true);
  world->tick(0.5f);
  // All four steps count, 4 x 0.5 = 2, so the offset jumps from 0.5 to 2 and is not wrapped back
  // into 0 to 1.
  EXPECT_EQ(renderer->material()->texture_offset("main"), engine::Vec2(2.0f, 0.0f));
}

TEST(ScrollingUVs, AMaterialIndexPastTheEndIsReportedOnce) {
  engine::LogCapture log;
  testing::TestContent content;
  auto world = MakeWorld(content, R"(
    {"name": "River", "components": [{"type": "Renderer", "materials": ["Water"]},
      {"type": "ScrollingUVs", "materialIndex": 3}]},
    {"name": "Bare", "components": [{"type": "ScrollingUVs"}]})");
  world->run_frames(5);
  // Five frames but one message: a report made every frame would be counted five times.
  EXPECT_EQ(log.count("ScrollingUVs on 'River': the renderer has no material 3"), 1) << log.text();
  EXPECT_TRUE(log.contains("ScrollingUVs on 'Bare' has no Renderer")) << log.text();
}

TEST(AnimatedUVs, ScrollsTheSharedMaterialEverywhere) {
  testing::TestContent content;
  auto world = MakeWorld(content, R"(
    {"name": "Lava", "components": [{"type": "AnimatedUVs", "_material": "Water", "uvAnimationRate": [0, -0.5]}]},
    {"name": "Pond", "components": [{"type": "Renderer", "materials": ["Water"]}]})");
  world->tick(1.0f);
  world->tick(1.0f);
  // The object with AnimatedUVs has no Renderer of its own; the scroll reaches the pond through
  // the shared material. Two seconds at -0.5 give -1, so negative offsets are not wrapped either.
  EXPECT_EQ(RendererMaterial(*world, "Pond").texture_offset("main"), engine::Vec2(0.0f, -1.0f));
  EXPECT_EQ(world->system<engine::MaterialLibrary>()->find("Water")->texture_offset("main"),
            engine::Vec2(0, -1));
}

}  // namespace
}  // namespace fivezones
