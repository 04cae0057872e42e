// The shipped scenes come alive: every zone's pond pulses and flows and its birds circle, the flag by
// the levels' finish waits for someone to pass, and the menu stickman blinks while a controller player
// finds the levels list selected and tinted.
#include <gtest/gtest.h>

#include <string>

#include "model/game_model.h"
#include "platform/anim/animator.h"
#include "platform/base/log_capture.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/input/scripted_input.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_selection.h"
#include "scenefx/animation_trigger.h"
#include "support/game/game_fixture.h"
#include "support/game/play_scene_fixture.h"

namespace fivezones::testing {
namespace {

class ShippedZoneEffects : public PlaySceneFixture {};

TEST_F(ShippedZoneEffects, EveryZonesPondPulsesAndItsBirdsCircle) {
  for (int zone = 0; zone < 5; ++zone) {
    SCOPED_TRACE("Zone" + std::to_string(zone));
    engine::LogCapture log;
    LoadPlay("Survival", zone, std::make_pair(zone, 0));
    // The zone's objects start in the frame after it loads.
    world().tick();
    engine::Ref<engine::SceneObject> pond = world().find_object("Pond");
    engine::SceneObject* swarm = world().find_object("Swarm");
    ASSERT_TRUE(pond);
    ASSERT_NE(swarm, nullptr);
    ASSERT_EQ(swarm->children().size(), 12u);
    engine::SceneObject* bird = swarm->children().front();
    const engine::Vec3 bird_start = bird->transform().position();
    float lowest = 2.0f;
    float highest = -1.0f;
    // Five seconds at a quarter per second: from transparent up and past opaque, well before a
    // mission could end and reload the scene.
    for (int i = 0; i < 300; ++i) {
      world().tick();
      ASSERT_TRUE(pond);
      const engine::Material* water = pond.get()->get_component<engine::Renderer>()->material();
      lowest = std::min(lowest, water->color().a);
      highest = std::max(highest, water->color().a);
    }
    EXPECT_LT(lowest, 0.05f);
    EXPECT_GE(highest, 1.0f);
    EXPECT_GT(pond.get()->get_component<engine::Renderer>()->material()->texture_offset("main").x, 0.08f);
    EXPECT_GT(glm::length(bird->transform().position() - bird_start), 1.0f);
    EXPECT_FALSE(log.contains("WaterFade on")) << log.text();
    EXPECT_FALSE(log.contains("Bird on")) << log.text();
    EXPECT_FALSE(log.contains("Swarm on")) << log.text();
  }
}

TEST_F(ShippedZoneEffects, TheFinishFlagWavesOnceSomethingPasses) {
  LoadPlay("GameLevels", 0, std::make_pair(0, 0));
  world().run_frames(60);
  auto* flag = world().find_object("FinishFlag")->get_component<engine::Animator>();
  engine::SceneObject* sensor = world().find_object("FinishFlagSensor");
  EXPECT_FALSE(flag->enabled());
  ASSERT_NE(sensor->get_component<AnimationTrigger>(), nullptr);
  ASSERT_TRUE(world().load_objects(R"({"objects": [{"name": "Crate", "position": [0, 31, -44],
      "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]}]})",
                                   "crate"));
  world().run_frames(3);
  EXPECT_TRUE(flag->enabled());
  EXPECT_EQ(sensor->get_component<AnimationTrigger>(), nullptr);
  // Meanwhile the lava's surface has crept on: 63 frames at 0.05 a second.
  const engine::Material* lava =
      world().find_object("LavaSurface")->get_component<engine::Renderer>()->material();
  EXPECT_GT(lava->texture_offset("main").y, 0.04f);
}

class ShippedMenuEffects : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Every level open, so every level button takes the selection.
    store().set_int("LEVEL_UNLOCKED", GameModel::LevelIndexMax);
    input.set_controllers({"Gamepad"});
    world().set_input_source(&input);
    world().load_scene("Menu");
    world().run_frames(2);
    ASSERT_EQ(world().content_error_count(), 0);
  }
  void TearDown() override {
    world().set_input_source(nullptr);
    GameFixture::TearDown();
  }
  engine::ScriptedInput input;
};

TEST_F(ShippedMenuEffects, TheStickmansEyesBlinkTogether) {
  const auto* left = world().find_object("LeftEye")->get_component<engine::Renderer>();
  const auto* right = world().find_object("RightEye")->get_component<engine::Renderer>();
  int shown = 0;
  int blinks = 0;
  bool was_shown = false;
  for (int i = 0; i < 60 * 12; ++i) {
    world().tick();
    EXPECT_EQ(left->enabled(), right->enabled());
    if (left->enabled()) {
      ++shown;
      EXPECT_EQ(left->material()->main_texture(), right->material()->main_texture());
    }
    if (left->enabled() && !was_shown) ++blinks;
    was_shown = left->enabled();
  }
  // Pauses of 2 to 5 s: between 2 and 6 blinks in 12 s, each a few frames long.
  EXPECT_GE(blinks, 2);
  EXPECT_LE(blinks, 6);
  EXPECT_LE(shown, blinks * 12);
}

TEST_F(ShippedMenuEffects, TheLevelsListOpensWithTheFirstLevelSelectedAndTinted) {
  world().find_object("LevelsButton")->get_component<engine::UiButton>()->press();
  world().run_frames(2);
  auto* selection = world().system<engine::UiSelection>();
  ASSERT_NE(selection->current_selected(), nullptr);
  EXPECT_EQ(selection->current_selected()->name(), "Level1");
  const auto frame = [this](const char* level) {
    return world().find_object(level)->children().back()->get_component<engine::UiImage>()->color();
  };
  EXPECT_EQ(frame("Level1"), (engine::Color{0, 1, 0, 1}));
  selection->set_selected(world().find_object("Level2"));
  EXPECT_EQ(frame("Level1"), (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(frame("Level2"), (engine::Color{0, 1, 0, 1}));
}

TEST_F(ShippedMenuEffects, TappingTheTitleBouncesIt) {
  auto* title = world().find_object("Title");
  title->get_component<engine::UiButton>()->press();
  world().tick();
  EXPECT_EQ(title->get_component<engine::Animator>()->current_state(), "Bounce");
  world().run_frames(60);
  EXPECT_EQ(title->get_component<engine::Animator>()->current_state(), "Still");
}

}  // namespace
}  // namespace fivezones::testing
