/*
 * Loads cameras from JSON content and checks which one counts as main and how bad lens values are
 * handled. The main camera is looked up again after each change to a component or object, so the
 * tests also cover the moment when the current one drops out.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "platform/base/log_capture.h"
#include "platform/core/scene_object.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using engine::Camera;

TEST(Camera, MainIsTheFirstEnabledCameraTaggedOrFlaggedMain) {
  TestContent content;
  auto world = content.make_world();
  ASSERT_TRUE(world->load_objects(R"({"objects": [
    {"name": "Side", "components": [{"type": "Camera"}]},
    {"name": "Off", "tag": "MainCamera", "components": [{"type": "Camera", "enabled": false}]},
    {"name": "Flagged", "components": [{"type": "Camera", "is_main": true}]},
    {"name": "Tagged", "tag": "MainCamera", "components": [{"type": "Camera"}]}]})",
                                  "cameras", nullptr));
  const auto camera_of = [&](const char* name) { return world->find_object(name)->get_component<Camera>(); };
  // Side comes first but is neither tagged nor flagged, and Off is tagged but disabled, so the
  // third object wins.
  EXPECT_EQ(Camera::main(*world), camera_of("Flagged"));
  camera_of("Flagged")->set_enabled(false);
  EXPECT_EQ(Camera::main(*world), camera_of("Tagged"));
  world->find_object("Tagged")->set_active(false);
  // Side is still enabled, yet an ordinary camera is no fallback: the result is null.
  EXPECT_EQ(Camera::main(*world), nullptr);
  camera_of("Off")->set_enabled(true);
  EXPECT_EQ(Camera::main(*world), camera_of("Off"));
  world->destroy(world->find_object("Off"));
  // No tick runs in between; a destroyed object's camera must stop counting at once.
  EXPECT_EQ(Camera::main(*world), nullptr);
}

TEST(Camera, OutOfRangeLensIsLoggedAndClamped) {
  TestContent content;
  auto world = content.make_world();
  // Must exist before the load, since the messages are logged during it.
  engine::LogCapture cap;
  std::vector<engine::SceneObject*> roots;
  ASSERT_TRUE(world->load_objects(R"({"objects": [{"name": "Fish", "components": [
    {"type": "Camera", "field_of_view": 200, "near_clip_plane": 5, "far_clip_plane": 1}]}]})",
                                  "lens", &roots));
  EXPECT_TRUE(cap.contains("Camera on 'Fish': field_of_view 200 is outside 1..179 degrees"));
  EXPECT_TRUE(cap.contains("Camera on 'Fish': clip planes 5..1 need 0 < near < far"));
  // Bad values do not fail the load; 200 is brought down to the upper limit of 179.
  EXPECT_EQ(roots.at(0)->get_component<Camera>()->field_of_view(), 179.0f);
}

}  // namespace
}  // namespace fivezones::testing
