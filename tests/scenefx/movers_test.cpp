/*
 * Checks the components that move or turn an object at a constant rate. Each case puts one
 * component on an object turned a quarter circle, lets time stand still for a while, then runs two
 * seconds and compares position and rotation. The turn makes own axes and world axes differ, so a
 * component moving along the wrong ones ends up elsewhere. A separate test changes the speed of a
 * MoveTransform while it runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/game_components.h"
#include "platform/core/transform.h"
#include "scenefx/move_transform.h"
#include "support/engine/test_world.h"

namespace fivezones {
namespace {

// One object "Fx" turned 90 degrees about y (its forward is world +x), carrying one component.
struct MoverCase {
  const char* component;  // the component's JSON entry
  engine::Vec3 position;  // after 2 s of scaled time
  engine::Vec3 euler;     // local Euler angles after 2 s
};

class Movers : public ::testing::TestWithParam<MoverCase> {};

TEST_P(Movers, MoveOnScaledTimeOnly) {
  const MoverCase c = GetParam();
  testing::TestContent content;
  auto world = content.make_world();
  RegisterGameComponents(world->registry());
  const std::string json =
      std::string(R"({"objects": [{"name": "Fx", "rotation": [0, 90, 0], "components": [)") + c.component +
      "]}]}";
  ASSERT_TRUE(world->load_objects(json, "fx"));
  engine::Ref<engine::SceneObject> fx = world->find_object("Fx");
  ASSERT_TRUE(fx);

  // Ten steps of 0.5 s at time scale 0 must add nothing. A component using unscaled time would run
  // for 7 s instead of 2 and end far off.
  world->time().set_time_scale(0.0f);
  for (int i = 0; i < 10; ++i)
    world->tick(0.5f);
  world->time().set_time_scale(1.0f);
  for (int i = 0; i < 4; ++i)
    world->tick(0.5f);

  const engine::Vec3 p = fx.get()->transform().position();
  EXPECT_NEAR(p.x, c.position.x, 1e-3f);
  EXPECT_NEAR(p.y, c.position.y, 1e-3f);
  EXPECT_NEAR(p.z, c.position.z, 1e-3f);
  // Compare rotations, not angle triples, so equivalent Euler forms agree.
  const engine::Quat expected = engine::quat_from_euler(c.euler);
  // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1;
  // hence the absolute value.
  EXPECT_NEAR(std::abs(glm::dot(fx.get()->transform().rotation(), expected)), 1.0f, 1e-4f);
}

// Local +x is world -z after the turn. CloudsControl with x 2 and z 3 thus covers 4 along -z and 6
// along +x in two seconds, giving (6, 0, -4). Turning speeds are in degrees per second: 90 - 10 x
// 2 = 70.
INSTANTIATE_TEST_SUITE_P(
    Components, Movers,
    ::testing::Values(
        // Own axes: local +z is world +x after the turn.
        MoverCase{R"({"type": "MoveTransform", "_direction": [0, 1, 3]})", {6, 2, 0}, {0, 90, 0}},
        MoverCase{R"({"type": "MoveTransform", "_direction": [0, 1, 3], "_space": "world"})",
                  {0, 2, 6},
                  {0, 90, 0}},
        MoverCase{R"({"type": "CloudsControl", "cloudsMoveSpeed_x": 2, "cloudsMoveSpeed_z": 3})",
                  {6, 0, -4},
                  {0, 90, 0}},
        MoverCase{R"({"type": "CameraControl", "cameraMoveSpeed_x": 2, "cameraMoveSpeed_y": 1,
                      "cameraMoveSpeed_z": 3})",
                  {6, 2, -4},
                  {0, 90, 0}},
        MoverCase{R"({"type": "Rotate", "_vector": [0, 10, 0]})", {0, 0, 0}, {0, 110, 0}},
        MoverCase{R"({"type": "Rotate", "_vector": [5, 0, 0]})", {0, 0, 0}, {10, 90, 0}},
        MoverCase{R"({"type": "SunControl", "sunRotationSpeed_x": 5, "sunRotationSpeed_y": 0})",
                  {0, 0, 0},
                  {10, 90, 0}},
        MoverCase{R"({"type": "SunControl", "sunRotationSpeed_x": 0, "sunRotationSpeed_y": -10})",
                  {0, 0, 0},
                  {0, 70, 0}}));

TEST(MoveTransform, SetSpeedReplacesTheVelocity) {
  testing::TestContent content;
  auto world = content.make_world();
  RegisterGameComponents(world->registry());
  ASSERT_TRUE(world->load_objects(
      R"({"objects": [{"name": "Fx", "components": [{"type": "MoveTransform", "_direction": [1, 0, 0]}]}]})",
      "fx"));
  engine::Ref<engine::SceneObject> fx = world->find_object("Fx");
  world->tick(1.0f);
  fx.get()->get_component<MoveTransform>()->SetSpeed({0, 0, -2});
  world->tick(1.0f);
  // Still 1 from the first second: the new speed replaces the old one, where adding to it would
  // have given 2, and the distance already covered is kept.
  EXPECT_NEAR(fx.get()->transform().position().x, 1.0f, 1e-4f);
  EXPECT_NEAR(fx.get()->transform().position().z, -2.0f, 1e-4f);
}

}  // namespace
}  // namespace fivezones
