#include "platform/anim/clip_pose.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/clip_animation.h"
#include "platform/base/log_capture.h"
#include "platform/core/scene_object.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using engine::AnimationCurve;
using engine::AnimationKey;
using engine::ClipAnimation;
using engine::Vec3;

TEST(AnimationCurve, KeysAreJoinedByStraightLinesAndHeldPastTheEnds) {
  AnimationCurve curve;
  curve.keys = {
      {0.0f, Vec3{0.0f}}, {1.0f, Vec3{10.0f, -4.0f, 2.0f}}, {1.0f, Vec3{20.0f}}, {3.0f, Vec3{40.0f}}};
  struct Case {
    float time;
    Vec3 value;
  };
  const std::vector<Case> cases = {
      {-1.0f, Vec3{0.0f}},               // before the first key
      {0.25f, Vec3{2.5f, -1.0f, 0.5f}},  // a quarter of the way
      {1.0f, Vec3{20.0f}},               // two keys at one moment: the later holds from there
      {2.0f, Vec3{30.0f}},               // between the later key and the last
      {5.0f, Vec3{40.0f}},               // after the last key
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("at " + std::to_string(c.time));
    const Vec3 v = curve.sample(c.time);
    EXPECT_FLOAT_EQ(v.x, c.value.x);
    EXPECT_FLOAT_EQ(v.y, c.value.y);
    EXPECT_FLOAT_EQ(v.z, c.value.z);
  }
  EXPECT_EQ(AnimationCurve{}.sample(1.0f), Vec3{0.0f});
}

// A walker whose legs clip swings the leg of a figure beside it and lifts its own marker, and whose
// wave clip, on the same layer, raises the leg further.
constexpr const char* walker = R"({"objects": [{"name": "Walker", "children": [
    {"name": "Figure", "children": [{"name": "Leg", "position": [0, 1, 0], "rotation": [0, 0, 10]}]},
    {"name": "Model", "components": [{"type": "Animation", "play_automatically": false, "clips": [
      {"name": "Run", "length": 1, "wrap": "loop", "curves": [
        {"path": "../Figure/Leg", "property": "rotation",
         "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [40, 0, 0]}]},
        {"path": "Marker", "property": "position",
         "keys": [{"time": 1, "value": [0, 2, 0]}, {"time": 0, "value": [0, 0, 0]}]}]},
      {"name": "Wave", "length": 1, "wrap": "loop", "curves": [
        {"path": "../Figure/Leg", "property": "rotation", "keys": [{"time": 0, "value": [80, 0, 0]}]}]}]}],
     "children": [{"name": "Marker", "position": [5, 0, 0]}]}]}]})";

class ClipPoseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<engine::SceneObject*> roots;
    ASSERT_TRUE(world->load_objects(walker, "test", &roots));
    root = roots.at(0);
    anim = root->find_child("Model")->get_component<ClipAnimation>();
    leg = root->find_child("Figure/Leg");
    marker = root->find_child("Model/Marker");
  }
  float leg_pitch() const { return leg->transform().local_euler_angles().x; }

  TestContent content;
  std::unique_ptr<engine::World> world = content.make_world();
  engine::SceneObject* root = nullptr;
  ClipAnimation* anim = nullptr;
  engine::SceneObject* leg = nullptr;
  engine::SceneObject* marker = nullptr;
};

TEST_F(ClipPoseTest, APlayingClipPosesThePartsItNamesAndTheyGoBackToRestWhenItStops) {
  const engine::Quat rest = leg->transform().local_rotation();
  anim->play("Run");
  world->tick(0.25f);
  EXPECT_NEAR(leg_pitch(), 10.0f, 1e-3f);
  EXPECT_NEAR(leg->transform().local_euler_angles().z, 0.0f, 1e-3f);
  EXPECT_NEAR(marker->transform().local_position().y, 0.5f, 1e-5f);
  world->tick(0.5f);
  EXPECT_NEAR(leg_pitch(), 30.0f, 1e-3f);
  EXPECT_NEAR(marker->transform().local_position().y, 1.5f, 1e-5f);

  anim->stop("Run");
  world->tick(0.25f);
  EXPECT_NEAR(glm::dot(leg->transform().local_rotation(), rest), 1.0f, 1e-6f);
  EXPECT_EQ(marker->transform().local_position(), (Vec3{5.0f, 0.0f, 0.0f}));
  // At rest it is left alone: the game may move it.
  leg->transform().set_local_euler_angles(Vec3{0.0f, 45.0f, 0.0f});
  world->tick(0.25f);
  EXPECT_NEAR(leg->transform().local_euler_angles().y, 45.0f, 1e-3f);
}

TEST_F(ClipPoseTest, ACrossFadePullsThePoseByTheIncomingClipsWeight) {
  anim->play("Run");
  world->tick(0.25f);  // Run at 10 degrees
  anim->cross_fade("Wave", 1.0f);
  world->tick(0.5f);  // Run at 30 degrees, weight 0.5; Wave at 80, weight 0.5
  ASSERT_FLOAT_EQ(anim->clip("Run")->weight(), 0.5f);
  // From the rest pose half way to Run's 30 degrees, then from there half way to Wave's 80: the
  // clips pull in their order.
  const engine::Quat rest = engine::quat_from_euler(Vec3{0.0f, 0.0f, 10.0f});
  const engine::Quat expected =
      glm::slerp(glm::slerp(rest, engine::quat_from_euler(Vec3{30.0f, 0.0f, 0.0f}), 0.5f),
                 engine::quat_from_euler(Vec3{80.0f, 0.0f, 0.0f}), 0.5f);
  EXPECT_NEAR(std::abs(glm::dot(leg->transform().local_rotation(), expected)), 1.0f, 1e-6f);
  world->tick(0.5f);  // the fade is over: Wave alone
  EXPECT_NEAR(leg_pitch(), 80.0f, 1e-3f);
  EXPECT_FALSE(anim->is_playing("Run"));
}

TEST_F(ClipPoseTest, AFrozenClockHoldsThePose) {
  anim->play("Run");
  world->tick(0.5f);
  world->time().set_time_scale(0.0f);
  world->tick(0.25f);
  EXPECT_NEAR(leg_pitch(), 20.0f, 1e-3f);
}

TEST(ClipPoseContent, APathThatNamesNothingIsReportedOnceAndTheOtherCurvesStillMove) {
  engine::LogCapture cap;
  TestContent content;
  auto world = content.make_world();
  std::vector<engine::SceneObject*> roots;
  ASSERT_TRUE(world->load_objects(R"({"objects": [{"name": "Stick", "components": [
      {"type": "Animation", "default_clip": "Swing", "clips": [{"name": "Swing", "length": 1, "wrap": "loop",
        "curves": [{"path": "../../Nowhere", "keys": [{"time": 0, "value": [1, 2, 3]}]},
                   {"path": "Tip", "property": "position", "keys": [{"time": 0, "value": [0, 3, 0]}]},
                   {"path": "", "keys": []}]}]}],
      "children": [{"name": "Tip"}]}]})",
                                  "test", &roots));
  world->run_frames(3);
  EXPECT_EQ(cap.count("moves \"../../Nowhere\", which is not there"), 1) << cap.text();
  EXPECT_TRUE(cap.contains("'Stick'")) << cap.text();
  EXPECT_TRUE(cap.contains("curves[2].path")) << cap.text();
  EXPECT_TRUE(cap.contains("curves[2].keys")) << cap.text();
  EXPECT_EQ(roots.at(0)->find_child("Tip")->transform().local_position(), (Vec3{0.0f, 3.0f, 0.0f}));
}

}  // namespace
}  // namespace fivezones::testing
