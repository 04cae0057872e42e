#include "platform/render/renderer.h"

#include <gtest/gtest.h>

#include "platform/base/log_capture.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using engine::RenderShape;

class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override { world = content.make_world(); }

  // A renderer on "Crate" with these fields.
  engine::Renderer& load(const std::string& fields) {
    std::vector<engine::SceneObject*> roots;
    const std::string scene =
        R"({"objects": [{"name": "Crate", "components": [{"type": "Renderer", )" + fields + "}]}]}";
    EXPECT_TRUE(world->load_objects(scene, "test", &roots));
    return *roots.at(0)->get_component<engine::Renderer>();
  }

  TestContent content;
  std::unique_ptr<engine::World> world;
};

// A renderer names its primitive with a size and an offset; without them it shows its collider.
TEST_F(RendererTest, ContentNamesAShapeItsSizeAndOffset) {
  const engine::Renderer& plain = load(R"("materials": [])");
  EXPECT_EQ(plain.shape(), RenderShape::collider);
  EXPECT_EQ(plain.size(), (engine::Vec3{1.0f, 1.0f, 1.0f}));

  const engine::Renderer& head =
      load(R"("shape": "capsule", "size": [0.2, 0.9, 0.3], "offset": [0, 1.1, 0])");
  EXPECT_EQ(world->content_error_count(), 0);
  EXPECT_EQ(head.shape(), RenderShape::capsule);
  EXPECT_EQ(head.size(), (engine::Vec3{0.2f, 0.9f, 0.3f}));
  EXPECT_EQ(head.offset(), (engine::Vec3{0.0f, 1.1f, 0.0f}));
}

// Broken shapes are content errors naming the object and the field; the renderer falls back to its
// collider and the rest of the object loads.
TEST_F(RendererTest, AnUnknownShapeOrANegativeSizeFallsBackToTheCollider) {
  struct Case {
    const char* fields;
    const char* message;
  };
  const Case cases[] = {
      {R"("shape": "cone", "sorting_order": 3)", "Renderer.shape"},
      {R"("shape": "sphere", "size": [1, -2, 1], "sorting_order": 3)", "Renderer.size: must not be negative"},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    const int errors = world->content_error_count();
    const engine::Renderer& renderer = load(c.fields);
    EXPECT_EQ(world->content_error_count(), errors + 1) << c.fields;
    EXPECT_TRUE(log.contains("Crate")) << log.text();
    EXPECT_TRUE(log.contains(c.message)) << log.text();
    EXPECT_EQ(renderer.shape(), RenderShape::collider) << c.fields;
    EXPECT_EQ(renderer.size(), (engine::Vec3{1.0f, 1.0f, 1.0f})) << c.fields;
    EXPECT_EQ(renderer.sorting_order(), 3) << c.fields;
  }
}

}  // namespace
}  // namespace fivezones::testing
