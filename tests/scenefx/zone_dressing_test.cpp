// The first zone's dressing plays inside a play scene: the clouds drift, the campfire's light
// flickers within its range and its flame faces the camera.
#include <gtest/gtest.h>

#include "platform/base/log_capture.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "support/game/play_scene_fixture.h"

namespace fivezones::testing {
namespace {

class ZoneDressing : public PlaySceneFixture {};

TEST_F(ZoneDressing, CloudsDriftAndTheCampfireFlickers) {
  engine::LogCapture log;
  LoadPlay("GameLevels", 0, std::make_pair(0, 0));
  world().tick();
  engine::SceneObject* clouds = world().find_object("Clouds");
  engine::SceneObject* fire = world().find_object("Campfire");
  engine::SceneObject* flame = world().find_object("CampfireFlame");
  ASSERT_NE(clouds, nullptr);
  ASSERT_NE(fire, nullptr);
  ASSERT_NE(flame, nullptr);
  const engine::Vec3 start = clouds->transform().position();
  const auto* light = fire->get_component<engine::Light>();
  ASSERT_NE(light, nullptr);
  // Both seeds lie outside the expected 1.5 to 2.5 range, each on the far side, so the first
  // sample replaces both: a reading of 2.0 brings lowest down from 10 and highest up from 0.
  float lowest = 10.0f;
  float highest = 0.0f;
  for (int i = 0; i < 300; ++i) {
    world().tick();
    lowest = std::min(lowest, light->intensity());
    highest = std::max(highest, light->intensity());
  }
  EXPECT_GE(lowest, 1.5f);
  EXPECT_LE(highest, 2.5f);
  // A constant light would pass the two range checks above, so a spread of more than 0.05 over the
  // 300 ticks is what proves the flicker.
  EXPECT_GT(highest - lowest, 0.05f);
  EXPECT_GT(clouds->transform().position().x, start.x);
  EXPECT_EQ(flame->get_component<engine::Renderer>()->sorting_order(), 1);
  const engine::Camera* camera = engine::Camera::main(world());
  ASSERT_NE(camera, nullptr);
  // With a unit forward vector the dot product is the cosine of the angle to the camera; above
  // 0.999 means within about 2.6 degrees.
  const engine::Vec3 to_camera =
      glm::normalize(camera->transform().position() - flame->transform().position());
  EXPECT_GT(glm::dot(flame->transform().forward(), to_camera), 0.999f);
  // The capture began before the load, so a message from the start or from a later tick would be
  // found.
  EXPECT_FALSE(log.contains("FireLightControl on")) << log.text();
  EXPECT_FALSE(log.contains("SetSortingOrder on")) << log.text();
}

}  // namespace
}  // namespace fivezones::testing
