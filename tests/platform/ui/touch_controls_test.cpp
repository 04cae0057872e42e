/*
 * Drives a character through scripted input axes and measures where it ends up. The fixture builds
 * a ground and a player and lets the player settle; each drive test then sets an axis over a range
 * of frames, runs those frames and compares position or heading with the start. The last test has
 * no body to move and checks the log instead.
 */
#include "platform/ui/touch_controls.h"

#include <gtest/gtest.h>

#include "platform/base/log_capture.h"
#include "platform/input/scripted_input.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

// The ground box is 1 high and centred at y -0.5, so its top lies at y 0.
constexpr const char* kField = R"({"objects": [
  {"name": "Ground", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [100, 1, 100]}]},
  {"name": "Player", "position": [0, 1, 0], "components": [
    {"type": "CharacterBody", "radius": 0.4, "height": 1.8},
    {"type": "TouchControls", "speed": 3, "turn_rate": 90}]}]})";

class TouchControlsDrive : public ::testing::Test {
 protected:
  void SetUp() override {
    world = content.make_world();
    world->set_input_source(&input);
    ASSERT_TRUE(world->load_objects(kField, "field"));
    player = world->find_object("Player");
    world->run_frames(30);  // settle on the ground
  }
  engine::Vec3 position() const { return player->transform().position(); }

  TestContent content;
  // Declared before the world, which holds a pointer to it, so it is destroyed after the world.
  engine::ScriptedInput input;
  std::unique_ptr<engine::World> world;
  engine::SceneObject* player = nullptr;
};

TEST_F(TouchControlsDrive, VerticalAxisWalksForwardAtItsSpeed) {
  const engine::Vec3 start = position();
  // Axis ranges are absolute frame numbers, so they are counted from the current frame; now + 1 is
  // the next one to run.
  const auto now = world->time().frame_count();
  input.set_axis("Vertical", 1.0f, now + 1, now + 60);
  world->run_frames(60);
  // 60 frames are one second, at speed 3.
  EXPECT_NEAR(position().z - start.z, 3.0f, 0.15f);
  EXPECT_NEAR(position().x, start.x, 0.01f);
  EXPECT_NEAR(position().y, start.y, 0.05f);  // stays on the ground
  input.set_axis("Vertical", -0.5f, now + 61, now + 120);
  world->run_frames(60);
  // Half the axis backwards for a second takes off 1.5, leaving 3 - 1.5 = 1.5 from the start.
  EXPECT_NEAR(position().z - start.z, 1.5f, 0.15f);
}

TEST_F(TouchControlsDrive, HorizontalAxisTurnsWithoutMoving) {
  const engine::Vec3 start = position();
  const auto now = world->time().frame_count();
  input.set_axis("Horizontal", 1.0f, now + 1, now + 60);
  world->run_frames(60);
  // One second at a turn_rate of 90.
  EXPECT_NEAR(player->transform().euler_angles().y, 90.0f, 1.0f);
  EXPECT_NEAR(glm::length(position() - start), 0.0f, 0.01f);
  // Forward now points along +X.
  input.set_axis("Vertical", 1.0f, now + 61, now + 90);
  world->run_frames(30);
  // 30 frames are half a second: 0.5 * 3 = 1.5.
  EXPECT_NEAR(position().x - start.x, 1.5f, 0.1f);
}

TEST(TouchControls, WithoutABodyItSaysSoAndDoesNothing) {
  TestContent content;
  auto world = content.make_world();
  engine::LogCapture log;
  ASSERT_TRUE(world->load_objects(
      R"({"objects": [{"name": "Ghost", "components": [{"type": "TouchControls"}]}]})", "ghost"));
  world->run_frames(3);
  EXPECT_TRUE(log.contains("TouchControls on 'Ghost' has no character body")) << log.text();
}

}  // namespace
}  // namespace fivezones::testing
