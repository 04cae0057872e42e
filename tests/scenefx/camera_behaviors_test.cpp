#include "scenefx/camera_behaviors.h"

#include <gtest/gtest.h>

#include <string>

#include "game/game_components.h"
#include "platform/core/transform.h"
#include "platform/input/scripted_input.h"
#include "support/engine/test_world.h"

namespace fivezones {
namespace {

// A panning camera "Cam" at (0, 5, 0) with the given fields, under scripted axes.
class Pan : public ::testing::Test {
 protected:
  void Place(const std::string& fields) {
    world_ = content_.make_world();
    RegisterGameComponents(world_->registry());
    world_->set_input_source(&input_);
    ASSERT_TRUE(world_->load_objects(
        R"({"objects": [{"name": "Cam", "position": [0, 5, 0], "components": [{"type": "CameraBehaviors")" +
            fields + "}]}]}",
        "cam"));
  }
  engine::Vec3 Position() { return world_->find_object("Cam")->transform().position(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i)
      world_->tick(1.0f / 60.0f);
  }

  testing::TestContent content_;
  engine::ScriptedInput input_;
  std::unique_ptr<engine::World> world_;
};

constexpr const char* wide =
    R"(, "BoundLeft": -100, "BoundRight": 100, "BoundTop": -100, "BoundBottom": 100)";

// Full input eases in by breakSpeed per frame: 0.1, 0.19, 0.271 ... world units per frame.
TEST_F(Pan, VelocityEasesTowardsTheInputAndGlidesToAStop) {
  Place(wide);
  input_.set_axis("Horizontal", 1.0f, 1, 3);
  input_.set_axis("Vertical", -1.0f, 1, 3);
  Frames(3);
  EXPECT_NEAR(Position().x, 0.1f + 0.19f + 0.271f, 1e-4f);
  EXPECT_NEAR(Position().z, -(0.1f + 0.19f + 0.271f), 1e-4f);
  EXPECT_FLOAT_EQ(Position().y, 5.0f);
  // Released: the velocity (0.271) falls by 0.9 each frame, so the camera keeps going a little.
  const float before = Position().x;
  Frames(1);
  EXPECT_NEAR(Position().x - before, 0.271f * 0.9f, 1e-4f);
  Frames(200);
  const float settled = Position().x;
  Frames(10);
  EXPECT_NEAR(Position().x, settled, 1e-4f);
}

struct EaseCase {
  const char* fields;
  float x;  // after 3 frames of full input
};

class PanEase : public Pan, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(PanEase, MaxSpeedCapsTheStepAndBreakSpeedIsClamped) {
  Place(std::string(wide) + GetParam().fields);
  input_.set_axis("Horizontal", 1.0f, 1, 3);
  Frames(3);
  EXPECT_NEAR(Position().x, GetParam().x, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Cases, PanEase,
                         ::testing::Values(
                             // The velocity jumps to the input, then the cap holds it at 0.25.
                             EaseCase{R"(, "maxSpeed": 0.25, "breakSpeed": 1)", 0.75f},
                             // breakSpeed 5 reads as 1: no overshoot past the input, even under a loose cap.
                             EaseCase{R"(, "maxSpeed": 10, "breakSpeed": 5)", 3.0f},
                             // A negative breakSpeed reads as 0: the velocity never picks up.
                             EaseCase{R"(, "breakSpeed": -1)", 0.0f}));

TEST_F(Pan, InvertedAxesReverseTheInput) {
  Place(R"(, "InvertX": true, "InvertZ": true, "BoundLeft": 100, "BoundRight": -100, "BoundTop": 100,
           "BoundBottom": -100, "breakSpeed": 1)");
  input_.set_axis("Horizontal", 0.5f, 1, 2);
  input_.set_axis("Vertical", -0.5f, 1, 2);
  Frames(2);
  EXPECT_NEAR(Position().x, -1.0f, 1e-4f);
  EXPECT_NEAR(Position().z, 1.0f, 1e-4f);
}

struct BoundCase {
  const char* fields;
  float horizontal;
  float x;  // after 50 frames
};

class PanBounds : public Pan, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(PanBounds, StopAtTheBound) {
  const BoundCase c = GetParam();
  Place(std::string(R"(, "breakSpeed": 1, "BoundTop": -1, "BoundBottom": 1)") + c.fields);
  input_.set_axis("Horizontal", c.horizontal, 1, 50);
  Frames(50);
  EXPECT_NEAR(Position().x, c.x, 1e-4f);
  EXPECT_NEAR(Position().z, 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanBounds,
    ::testing::Values(BoundCase{R"(, "BoundLeft": -3, "BoundRight": 4)", 1.0f, 4.0f},
                      BoundCase{R"(, "BoundLeft": -3, "BoundRight": 4)", -1.0f, -3.0f},
                      // Crossed bounds: the right one is applied last and wins either way.
                      BoundCase{R"(, "BoundLeft": 5, "BoundRight": 2)", -1.0f, 2.0f},
                      BoundCase{R"(, "BoundLeft": 5, "BoundRight": 2)", 1.0f, 2.0f},
                      // Inverted: input right moves left, down to BoundRight.
                      BoundCase{R"(, "InvertX": true, "BoundLeft": 4, "BoundRight": -3)", 1.0f, -3.0f},
                      BoundCase{R"(, "InvertX": true, "BoundLeft": 4, "BoundRight": -3)", -1.0f, 4.0f}));

// Pressed against a bound the velocity keeps its value, so reversing first has to undo it.
TEST_F(Pan, AtABoundTheVelocityIsKept) {
  Place(R"(, "BoundLeft": -100, "BoundRight": 0.5, "BoundTop": -1, "BoundBottom": 1)");
  input_.set_axis("Horizontal", 1.0f, 1, 60);
  input_.set_axis("Horizontal", -1.0f, 61, 61);
  Frames(61);
  // Velocity near 1 eased once towards -1: 1 + (-1 - 1) * 0.1 = about 0.8, still pushing right.
  EXPECT_NEAR(Position().x, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace fivezones
