/*
 * Runs fires in a small world and checks how FireLightControl drives the intensity of the Light
 * beside it. `Place` builds the fires from JSON, each test ticks the world, and `Intensity` reads
 * the light back by object name. The game's components have to be registered before any load,
 * because the JSON names them by type.
 */
#include "scenefx/fire_light_control.h"

#include <gtest/gtest.h>

#include <set>

#include "game/game_components.h"
#include "platform/base/log_capture.h"
#include "platform/render/light.h"
#include "support/engine/test_world.h"

namespace fivezones {
namespace {

class FireLight : public ::testing::Test {
 protected:
  void SetUp() override {
    world_ = content_.make_world(7);
    RegisterGameComponents(world_->registry());
  }
  // Places fires "Fire0".."Fire<n-1>" with the given fields on their FireLightControl.
  void Place(int n, const std::string& fields) {
    std::string objects;
    for (int i = 0; i < n; ++i) {
      if (i) objects += ", ";
      // The light starts at 9, outside every range used in these tests, so a reading within the
      // range shows that the control has written it. `fields` continues the component's entry and
      // so has to begin with a comma, or be empty to keep the defaults.
      objects += R"({"name": "Fire)" + std::to_string(i) +
                 R"(", "components": [{"type": "Light", "intensity": 9}, {"type": "FireLightControl")" +
                 fields + "}]}";
    }
    ASSERT_TRUE(world_->load_objects(R"({"objects": [)" + objects + "]}", "fires"));
  }
  float Intensity(int i) {
    return world_->find_object("Fire" + std::to_string(i))->get_component<engine::Light>()->intensity();
  }

  // Declared before the world made from it, so it is destroyed after that world.
  testing::TestContent content_;
  std::unique_ptr<engine::World> world_;
};

// Over many frames the intensity stays within the range, moves smoothly, actually varies, and two
// fires differ.
TEST_F(FireLight, FlickersSmoothlyWithinTheRangeAndOutOfStep) {
  Place(2, R"(, "minIntensity": 1, "maxIntensity": 3)");
  float lowest = 10.0f;
  float highest = -10.0f;
  // A negative value means no earlier reading. The range here starts at 1, so only the first frame
  // skips the jump check.
  float previous = -1.0f;
  int differing = 0;
  for (int frame = 0; frame < 600; ++frame) {
    world_->tick(1.0f / 60.0f);
    const float a = Intensity(0);
    ASSERT_GE(a, 1.0f);
    ASSERT_LE(a, 3.0f);
    if (previous >= 0.0f) {
      EXPECT_LT(std::abs(a - previous), 0.2f) << "a jump at frame " << frame;
    }
    previous = a;
    lowest = std::min(lowest, a);
    highest = std::max(highest, a);
    if (std::abs(a - Intensity(1)) > 0.01f) ++differing;
  }
  EXPECT_GT(highest - lowest, 0.2f);
  // Two independent flickers may cross now and then, so only more than half of the 600 frames must
  // differ.
  EXPECT_GT(differing, 300);
}

TEST_F(FireLight, DefaultsAndPausedTime) {
  Place(1, "");
  world_->tick(0.1f);
  EXPECT_GE(Intensity(0), 1.5f);
  EXPECT_LE(Intensity(0), 2.5f);
  // Time scale 0: the noise's time does not move, so neither does the light.
  world_->time().set_time_scale(0.0f);
  const float held = Intensity(0);
  for (int i = 0; i < 30; ++i)
    world_->tick(0.1f);
  EXPECT_FLOAT_EQ(Intensity(0), held);
}

TEST_F(FireLight, EqualBoundsHoldTheLightSteady) {
  // With no width between the bounds, whatever the noise gives must come out as 2.
  Place(1, R"(, "minIntensity": 2, "maxIntensity": 2)");
  for (int i = 0; i < 50; ++i) {
    world_->tick(0.1f);
    EXPECT_FLOAT_EQ(Intensity(0), 2.0f);
  }
}

TEST_F(FireLight, NoLightIsReportedAndPlayGoesOn) {
  engine::LogCapture log;
  ASSERT_TRUE(world_->load_objects(
      R"({"objects": [{"name": "Campfire", "components": [{"type": "FireLightControl"}]}]})", "fires"));
  for (int i = 0; i < 5; ++i)
    world_->tick(0.1f);
  EXPECT_TRUE(log.contains("Campfire")) << log.text();
}

}  // namespace
}  // namespace fivezones
