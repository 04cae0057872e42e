/*
 * Checks two components that remove objects once a sound or an animation has ended. Each test
 * loads a small JSON scene, holds an engine::Ref to the object and steps frames of 1/60 s to
 * either side of the expected end. The Ref tests false once its object is gone, so it can be
 * checked after the removal, where a raw pointer would dangle.
 */
#include <gtest/gtest.h>

#include "game/game_components.h"
#include "gameplay/objects/destroy_on_animation_finished.h"
#include "gameplay/objects/destroy_sound_on_finish.h"
#include "support/engine/test_world.h"

namespace fivezones {
namespace {

std::unique_ptr<engine::World> MakeWorld(testing::TestContent& content, const std::string& scene) {
  auto world = content.make_world();
  // The component types must be registered before the scene is loaded, because the JSON names them
  // as strings.
  RegisterGameComponents(world->registry());
  // EXPECT is used because the ASSERT macros return without a value and do not compile in a
  // function that returns the world.
  EXPECT_TRUE(world->load_objects(scene, "test"));
  EXPECT_EQ(world->content_error_count(), 0);
  return world;
}

TEST(DestroySoundOnFinish, GoesWhenItsOneShotEnds) {
  testing::TestContent content;
  auto world = MakeWorld(content, R"({"objects": [{"name": "Shot", "components": [
    {"type": "AudioSource", "clip": "Pistol", "clip_length": 0.5, "play_on_create": true},
    {"type": "DestroySoundOnFinish", "_audio": "Shot"}]}]})");
  engine::Ref<engine::SceneObject> shot = world->find_object("Shot");
  world->run_frames(20);  // 0.33 s
  EXPECT_TRUE(shot);
  world->run_frames(20);
  EXPECT_FALSE(shot);
}

TEST(DestroySoundOnFinish, SilentSourceGoesInItsFirstFrame) {
  testing::TestContent content;
  auto world = MakeWorld(content, R"({"objects": [{"name": "Quiet", "components": [
    {"type": "AudioSource", "clip": "Pistol", "clip_length": 0.5, "play_on_create": false},
    {"type": "DestroySoundOnFinish", "_audio": "Quiet"}]}]})");
  engine::Ref<engine::SceneObject> quiet = world->find_object("Quiet");
  world->tick();
  EXPECT_FALSE(quiet);
}

TEST(DestroyOnAnimationFinished, ClipEndEventRemovesTheParent) {
  testing::TestContent content;
  auto world = MakeWorld(content, R"({"objects": [{"name": "KillText", "children": [{"name": "Label",
    "components": [{"type": "Animation", "default_clip": "Pop", "play_automatically": true,
      "clips": [{"name": "Pop", "length": 1.0, "wrap": "once", "events": [{"time": 1.0, "function": "OnFinished"}]}]},
    {"type": "DestroyOnAnimationFinished"}]}]}]})");
  engine::Ref<engine::SceneObject> text = world->find_object("KillText");
  // 50 frames are about 0.83 s, before the event at 1.0 s; 20 more reach about 1.17 s. The
  // component sits on Label, yet KillText, its parent, is what goes.
  world->run_frames(50);
  EXPECT_TRUE(text);
  world->run_frames(20);
  EXPECT_FALSE(text);
}

}  // namespace
}  // namespace fivezones
