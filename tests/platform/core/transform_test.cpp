/*
 * Checks how transforms turn local values into world values, and how handles to scene objects go
 * empty. The transform tests set local or world values on objects, then read back derived axes and
 * positions, so a wrong rotation order or a missed parent update shows up as a wrong number. The
 * handle tests destroy an object, or end the whole world, and read the handle afterwards. Tests
 * that need a world build their own, so they share no state through it.
 */
#include "platform/core/transform.h"

#include <gtest/gtest.h>

#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using engine::Vec3;

// Compares component by component with an absolute tolerance. The default suits values near 1;
// large coordinates need a wider one, as in the deep chain test.
void expect_near(const Vec3& a, const Vec3& b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// Angles are in degrees; the two axes are the world directions expected after the rotation.
struct EulerCase {
  Vec3 euler;
  Vec3 forward;
  Vec3 right;
};

class TransformEuler : public ::testing::TestWithParam<EulerCase> {};

// Left-handed, Y up: +90 yaw turns forward to +X, +90 pitch looks down, +90 roll lifts right to +Y.
TEST_P(TransformEuler, AxesFollowTheLeftHandedConvention) {
  TestContent content;
  auto world = content.make_world();
  engine::Transform& t = world->create_object("T").transform();
  t.set_euler_angles(GetParam().euler);
  expect_near(t.forward(), GetParam().forward);
  expect_near(t.right(), GetParam().right);
  // The angles read back may differ from those set and still describe the same rotation, so they
  // are compared by the forward axis they produce.
  expect_near(engine::quat_from_euler(t.euler_angles()) * engine::vec3_forward, GetParam().forward);
}

// The last case mixes three angles to pin their order. Forward has y = -sin 30 = -0.5 and x = z =
// cos 30 * sin 45 = 0.6124, with no trace of the roll, so roll must be applied first.
INSTANTIATE_TEST_SUITE_P(
    Axes, TransformEuler,
    ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}},
                      EulerCase{{0, 90, 0}, {1, 0, 0}, {0, 0, -1}},
                      EulerCase{{90, 0, 0}, {0, -1, 0}, {1, 0, 0}},
                      EulerCase{{0, 0, 90}, {0, 0, 1}, {0, 1, 0}},
                      EulerCase{{0, 180, 0}, {0, 0, -1}, {-1, 0, 0}},
                      EulerCase{{30, 45, 10}, {0.6124f, -0.5f, 0.6124f}, {0.7578f, 0.1504f, -0.6350f}}));

TEST(Transform, EulerAnglesRoundTripIncludingStraightUp) {
  // A pitch of 270 looks straight up, where yaw and roll turn about the same line and the angles
  // are no longer unique.
  for (const Vec3& e : {Vec3{10, 20, 30}, Vec3{350, 200, 5}, Vec3{270, 40, 0}, Vec3{89, 0, 0}}) {
    const engine::Quat q = engine::quat_from_euler(e);
    const engine::Quat back = engine::quat_from_euler(engine::euler_from_quat(q));
    // q and -q are the same rotation, so a dot product of -1 is as good a match as 1.
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-4f) << e.x << "," << e.y << "," << e.z;
  }
}

TEST(Transform, ChildFollowsParentAndKeepsWorldPlaceWhenReparented) {
  TestContent content;
  auto world = content.make_world();
  engine::SceneObject& parent = world->create_object("Parent");
  engine::SceneObject& child = world->create_object("Child", &parent);
  child.transform().set_local_position({0, 0, 2});
  parent.transform().set_position({10, 0, 0});
  parent.transform().set_euler_angles({0, 90, 0});
  parent.transform().set_local_scale(Vec3(2.0f));
  // The local (0, 0, 2) is doubled by the scale to (0, 0, 4), turned by the yaw to (4, 0, 0), then
  // moved by 10 to x = 14.
  expect_near(child.transform().position(), {14, 0, 0});
  expect_near(child.transform().forward(), {1, 0, 0});
  expect_near(child.transform().lossy_scale(), {2, 2, 2});
  expect_near(parent.transform().inverse_transform_point(child.transform().position()), {0, 0, 2});

  // By default the world position is kept, so without a parent the local position becomes (14, 0,
  // 0) too.
  child.set_parent(nullptr);
  expect_near(child.transform().position(), {14, 0, 0});
  expect_near(child.transform().local_position(), {14, 0, 0});
  parent.transform().set_position({0, 0, 0});
  expect_near(child.transform().position(), {14, 0, 0});
  // Passing false keeps the local values instead, and the child may jump in the world.
  child.set_parent(&parent, false);
  expect_near(child.transform().local_position(), {14, 0, 0});
}

TEST(Transform, LookAtRotateAndTranslate) {
  TestContent content;
  auto world = content.make_world();
  engine::Transform& t = world->create_object("T").transform();
  t.set_position({1, 0, 1});
  t.look_at({1, 0, 5});
  expect_near(t.forward(), {0, 0, 1});
  t.look_at({5, 0, 1});
  expect_near(t.forward(), {1, 0, 0});
  t.look_at({1, 3, 1});  // straight up: still a valid rotation
  expect_near(t.forward(), {0, 1, 0});
  t.set_rotation(engine::quat_identity);
  t.rotate({0, 90, 0});
  expect_near(t.forward(), {1, 0, 0});
  t.translate({0, 0, 2});  // along its own forward
  expect_near(t.position(), {3, 0, 1});
  t.translate({0, 0, 2}, engine::Space::world);
  expect_near(t.position(), {3, 0, 3});
  // A quarter turn about Y takes +Z to +X and +X to -Z, so (3, 0, 3) goes to (3, 0, -3).
  t.rotate_around({0, 0, 0}, engine::vec3_up, 90.0f);
  expect_near(t.position(), {3, 0, -3});
}

// Far deeper than a thread's stack could hold a recursive walk of.
TEST(Transform, DeepChainFollowsItsRootWithoutRecursion) {
  constexpr int deep = 200000;
  TestContent content;
  auto world = content.make_world();
  engine::SceneObject& root = world->create_object("Root");
  engine::SceneObject* leaf = &root;
  // Starts at 1 because the root counts as the first object, which leaves deep - 1 links of one
  // unit.
  for (int i = 1; i < deep; ++i) {
    leaf = &world->create_object("Link", leaf);
    leaf->transform().set_local_position({0, 0, 1});
  }
  root.transform().set_position({1, 2, 3});
  expect_near(leaf->transform().position(), {1, 2, 3 + deep - 1});
  root.transform().set_euler_angles({0, 90, 0});
  // x is 1 + 199999 = 200000. Neighbouring floats are 1/64 apart at this size, so the default
  // tolerance would be finer than one step.
  expect_near(leaf->transform().position(), {deep, 2, 3}, 0.5f);
  expect_near(leaf->transform().forward(), {1, 0, 0});
  // Setting a world position at the leaf has to undo the transform of the whole chain above it.
  leaf->transform().set_position({0, 0, 0});
  expect_near(leaf->transform().position(), {0, 0, 0}, 0.5f);
}

TEST(Ref, ReadsEmptyAfterDestroyAndNeverMatchesAReusedSlot) {
  TestContent content;
  auto world = content.make_world();
  engine::SceneObject& first = world->create_object("First");
  engine::Ref<engine::SceneObject> ref = &first;
  engine::Ref<engine::SceneObject> copy = ref;
  EXPECT_EQ(copy.get(), &first);
  world->destroy(&first);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(copy);
  // The handles were already empty before this tick; the tick ends the frame, which releases the
  // object and frees its slot.
  world->tick();
  // New objects reuse the released slot; the old ref must not see them.
  for (int i = 0; i < 4; ++i)
    world->create_object("Next");
  EXPECT_EQ(ref.get(), nullptr);
  EXPECT_EQ(engine::Ref<engine::SceneObject>().get(), nullptr);
}

TEST(Ref, OutlivesItsWorld) {
  engine::Ref<engine::SceneObject> ref;
  {
    // Declared before the world, so the world is destroyed first at the end of the scope.
    TestContent content;
    auto world = content.make_world();
    ref = &world->create_object("Gone");
    EXPECT_TRUE(ref);
  }
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace fivezones::testing
