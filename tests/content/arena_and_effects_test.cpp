// Short-lived effects of the shipped templates end on their own (the kitten's and the gold's sparkle by
// their timers, the landing dust when its settle clip ends), and "Arena", which loads no zone, sets
// its own light and haze.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/log_capture.h"
#include "platform/core/world.h"
#include "platform/render/render_settings.h"
#include "support/game/play_scene_fixture.h"

namespace fivezones::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class ShippedEffects : public PlaySceneFixture {
 protected:
  int Live(const std::string& name) {
    int live = 0;
    for (const auto& object : world().objects())
      live += !object->is_destroyed() && object->name() == name ? 1 : 0;
    return live;
  }
  // Runs frames until `seconds` of play have passed since the effect was made.
  void RunFor(float seconds) {
    for (float t = 0.0f; t < seconds; t += kFrame)
      world().tick(kFrame);
  }
};

struct Lifetime {
  const char* path;
  const char* name;
  float seconds;
};

TEST_F(ShippedEffects, EachEffectStaysItsTimeAndThenGoesWhole) {
  LoadPlay("Arena", std::nullopt);
  for (const Lifetime& effect :
       {Lifetime{"Game/KittenFx", "KittenFx", 2.0f}, Lifetime{"Game/GoldCoinsFx", "GoldCoinsFx", 1.5f},
        Lifetime{"Stickman/JumpStop", "JumpStopDust", 1.0f}}) {
    SCOPED_TRACE(effect.path);
    engine::LogCapture log;
    ASSERT_NE(world().instantiate(effect.path, {0, 0, 0}, engine::quat_identity), nullptr);
    RunFor(effect.seconds - 0.1f);
    EXPECT_EQ(Live(effect.name), 1);
    RunFor(0.2f);
    EXPECT_EQ(Live(effect.name), 0);
    EXPECT_EQ(Live("Settle"), 0) << "the dust's clip goes with it";
    EXPECT_FALSE(log.contains("warn")) << log.text();
  }
}

TEST_F(ShippedEffects, TheArenaSetsItsOwnLightAndHaze) {
  LoadPlay("Arena", std::nullopt);
  const auto* render = world().system<engine::RenderSettings>();
  ASSERT_NE(render, nullptr);
  const engine::RenderSettings defaults;
  EXPECT_TRUE(render->fog());
  EXPECT_EQ(render->fog_mode(), engine::FogMode::linear);
  EXPECT_FLOAT_EQ(render->fog_start(), 40.0f);
  EXPECT_FLOAT_EQ(render->fog_end(), 120.0f);
  EXPECT_NE(render->ambient_light(), defaults.ambient_light());
}

}  // namespace
}  // namespace fivezones::testing
