/*
 * Checks two small scene components: one turns its object towards the main camera, the other gives
 * its renderer a sorting order once. Each test loads JSON into the fixture's world and ticks it,
 * then changes the camera or the renderer and ticks again to see whether the component follows the
 * change or leaves it alone.
 */
#include <gtest/gtest.h>

#include "game/game_components.h"
#include "platform/base/log_capture.h"
#include "platform/core/transform.h"
#include "platform/render/renderer.h"
#include "support/engine/test_world.h"

namespace fivezones {
namespace {

class SceneFx : public ::testing::Test {
 protected:
  // Registration has to come before the loads in the tests, which name the game components by
  // type.
  void SetUp() override {
    world_ = content_.make_world();
    RegisterGameComponents(world_->registry());
  }
  // Declared before the world so that it is destroyed after it.
  testing::TestContent content_;
  std::unique_ptr<engine::World> world_;
};

TEST_F(SceneFx, BillboardFacesTheMainCameraAsItMoves) {
  ASSERT_TRUE(world_->load_objects(R"({"objects": [
      {"name": "Cam", "position": [10, 0, 0], "components": [{"type": "Camera", "is_main": true}]},
      {"name": "Flame", "position": [0, 0, 0], "components": [{"type": "Billboard"}]}]})",
                                   "fx"));
  engine::Ref<engine::SceneObject> cam = world_->find_object("Cam");
  engine::Ref<engine::SceneObject> flame = world_->find_object("Flame");
  world_->tick(0.1f);
  // The camera lies on the positive x axis, so forward must point at its position; a dot product
  // of 1 between unit vectors means the same direction.
  EXPECT_NEAR(glm::dot(flame.get()->transform().forward(), engine::Vec3{1, 0, 0}), 1.0f, 1e-4f);
  cam.get()->transform().set_position({0, 0, -7});
  world_->tick(0.1f);
  // From (0, 0, -7) only the direction (0, 0, -1) counts and not the distance of 7.
  EXPECT_NEAR(glm::dot(flame.get()->transform().forward(), engine::Vec3{0, 0, -1}), 1.0f, 1e-4f);
  EXPECT_NEAR(glm::dot(flame.get()->transform().up(), engine::Vec3{0, 1, 0}), 1.0f, 1e-4f);
}

TEST_F(SceneFx, BillboardWithoutACameraKeepsItsTurn) {
  ASSERT_TRUE(world_->load_objects(
      R"({"objects": [{"name": "Flame", "rotation": [0, 30, 0], "components": [{"type": "Billboard"}]}]})",
      "fx"));
  world_->tick(0.1f);
  // With no camera to face, the loaded turn of 30 degrees must survive the tick.
  EXPECT_NEAR(world_->find_object("Flame")->transform().euler_angles().y, 30.0f, 1e-3f);
}

TEST_F(SceneFx, SetSortingOrderSetsTheRendererOnceAndReportsAMissingOne) {
  engine::LogCapture log;
  ASSERT_TRUE(world_->load_objects(R"({"objects": [
      {"name": "Flame", "components": [{"type": "Renderer"}, {"type": "SetSortingOrder", "_setSortingOrderLayer": 7}]},
      {"name": "Bare", "components": [{"type": "SetSortingOrder", "_setSortingOrderLayer": 3}]}]})",
                                   "fx"));
  world_->tick(0.1f);
  auto* renderer = world_->find_object("Flame")->get_component<engine::Renderer>();
  EXPECT_EQ(renderer->sorting_order(), 7);
  // Later changes stand: nothing is set per frame.
  renderer->set_sorting_order(1);
  world_->tick(0.1f);
  EXPECT_EQ(renderer->sorting_order(), 1);
  // Bare has no Renderer to set, and the message names the object.
  EXPECT_TRUE(log.contains("Bare")) << log.text();
}

}  // namespace
}  // namespace fivezones
