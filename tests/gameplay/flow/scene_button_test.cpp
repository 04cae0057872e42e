// Floor buttons and gates: the shipped "Arena" button opening its gate, and hand-built buttons
// pressed by several bodies at once or with parts left unwired.
#include "gameplay/flow/scene_button.h"

#include <gtest/gtest.h>

#include "gameplay/flow/gate_activator.h"
#include "gameplay/flow/scene_button_activator.h"
#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "support/game/game_fixture.h"

namespace fivezones::testing {
namespace {

// Counts the presses that reach it.
class CountingActivator : public SceneButtonActivator {
 public:
  void OnPress() override { ++presses; }
  int presses = 0;
};

// Shared helpers for two setups: the shipped scene through LoadArena, and a minimal button through
// BareButton whose wiring the test controls. Both rely on a press removing the SceneButton
// component, which the tests use as proof that it fired.
class FloorButtons : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // GameModel's state is static and would otherwise carry over from an earlier test.
    GameModel::ResetPlayState();
  }
  void LoadArena() {
    world().load_scene("Arena");
    world().tick();
  }
  // "Root" or "Root/Child".
  engine::SceneObject& Object(const std::string& path) {
    // Splits at the first slash: "FloorButton/Red" looks up the root "FloorButton", then its child
    // "Red". Without a slash, npos makes substr return the whole path, and the child step is
    // skipped.
    const std::size_t slash = path.find('/');
    engine::SceneObject* object = world().find_object(path.substr(0, slash));
    if (object != nullptr && slash != std::string::npos) object = object->find_child(path.substr(slash + 1));
    EXPECT_NE(object, nullptr) << path;
    return *object;
  }
  // Reads the renderer's enabled flag, not whether anything was drawn.
  bool Shown(const char* path) { return Object(path).get_component<engine::Renderer>()->enabled(); }
  const std::string& State(const char* path) {
    return Object(path).get_component<engine::Animator>()->current_state();
  }
  // A running total, so a test that expects one click also proves no later one was added.
  int Clicks() { return world().system<engine::Audio>()->play_count("ButtonClick"); }
  // Loose bodies dropped from just above the floor, all at once.
  void DropCrates(std::initializer_list<engine::Vec3> at) {
    // No frame runs between the loads, so all the crates are present when the next physics step
    // begins. At y = 0.4 a crate spans 0.2 to 0.6, already inside BareButton's trigger, which
    // spans 0.1 to 0.6.
    for (const engine::Vec3& p : at) {
      const std::string json = R"({"objects": [{"name": "Crate", "position": [)" + std::to_string(p.x) + "," +
                               std::to_string(p.y) + "," + std::to_string(p.z) +
                               R"(], "components": [{"type": "Rigidbody", "mass": 5},
                                 {"type": "BoxCollider", "size": [0.4, 0.4, 0.4]}]}]})";
      ASSERT_TRUE(world().load_objects(json, "crate"));
    }
  }
  // A button with a trigger and its sound, at (0, 0, 0) of an empty scene, wired to a counting
  // activator when `counted`.
  SceneButton& BareButton(bool counted = true) {
    world().load_scene("Game");
    world().tick();
    std::vector<engine::SceneObject*> roots;
    EXPECT_TRUE(world().load_objects(R"({"objects": [
        {"name": "Floor", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [20, 1, 20]}]},
        {"name": "Button", "components": [
          {"type": "BoxCollider", "center": [0, 0.35, 0], "size": [2, 0.5, 2], "is_trigger": true},
          {"type": "SceneButton", "_audio": "Button"},
          {"type": "AudioSource", "clip": "ButtonClick", "play_on_create": false}]}]})",
                                     "bare button", &roots));
    auto* button = Object("Button").get_component<SceneButton>();
    // Without `counted`, `counter` stays null and the button has no activator from its JSON
    // either.
    if (counted) {
      counter = world().create_object("Counter").add_component<CountingActivator>();
      button->_activator = counter;
    }
    world().tick();
    return *button;
  }

  // Points at a component held by the world's "Counter" object; set only by BareButton with
  // `counted`.
  CountingActivator* counter = nullptr;
};

TEST_F(FloorButtons, TheArenaButtonTurnsGreenSoundsOnceAndOpensItsGateForGood) {
  LoadArena();
  // Gives the untouched button a few frames, so the closed state below is a settled baseline
  // rather than the state at load.
  world().run_frames(3);
  EXPECT_TRUE(Shown("FloorButton/Red"));
  EXPECT_FALSE(Shown("FloorButton/Green"));
  EXPECT_EQ(State("Gate"), "Closed");
  EXPECT_EQ(Clicks(), 0);
  // The gate holds nobody back.
  EXPECT_TRUE(Object("Gate").get_components<engine::Collider>().empty());

  StickmanController* player = GameModel::Player.get();
  ASSERT_NE(player, nullptr);
  player->transform().set_position({20, 0, -20});
  world().run_frames(3);
  EXPECT_EQ(State("FloorButton"), "Press");
  EXPECT_EQ(State("Gate"), "Open");
  EXPECT_EQ(Clicks(), 1);
  EXPECT_FALSE(Shown("FloorButton/Red"));
  EXPECT_TRUE(Shown("FloorButton/Green"));
  // The component is gone after the press, which is what makes the button work only once.
  EXPECT_EQ(Object("FloorButton").get_component<SceneButton>(), nullptr);

  // Off and on again: nothing more happens, and the gate stays open.
  player->transform().set_position({0, 0, 0});
  // Far longer than the 3 frames the press needed, leaving time for a wrongly closing gate or a
  // second click to show.
  world().run_frames(30);
  player->transform().set_position({20, 0, -20});
  world().run_frames(30);
  EXPECT_EQ(Clicks(), 1);
  EXPECT_EQ(State("Gate"), "Open");
  EXPECT_TRUE(Shown("FloorButton/Green"));
}

TEST_F(FloorButtons, ALooseBodyPressesTheArenaButtonAsThePlayerWould) {
  LoadArena();
  world().run_frames(3);
  // Half a unit off the player's spot in x and z, so the button reacts to an area rather than one
  // exact point.
  DropCrates({{20.5f, 0.4f, -20.5f}});
  world().run_frames(3);
  EXPECT_EQ(State("Gate"), "Open");
  EXPECT_EQ(Clicks(), 1);
}

TEST_F(FloorButtons, BodiesEnteringInOneStepPressOnceWithOneSound) {
  BareButton();
  // The crates are 0.4 wide and spaced so they don't touch: the first two span x -0.7 to -0.3 and
  // 0.3 to 0.7, and the third sits forward at z 0.3 to 0.7. All lie within the trigger's -1 to 1.
  DropCrates({{-0.5f, 0.4f, 0.0f}, {0.5f, 0.4f, 0.0f}, {0.0f, 0.4f, 0.5f}});
  world().run_frames(3);
  // Three bodies enter but only one press may get through, so the button has to ignore further
  // entries in the same step.
  EXPECT_EQ(counter->presses, 1);
  EXPECT_EQ(Clicks(), 1);
  EXPECT_EQ(world().find_object("Button")->get_component<SceneButton>(), nullptr);
}

// The second button's trigger covers x 5 to 7, clear of the first one's -1 to 1, and the floor
// reaches x = 10 under both. Each crate can therefore press only its own button.
TEST_F(FloorButtons, OneActivatorSharedByTwoButtonsHearsEachPress) {
  BareButton();
  ASSERT_TRUE(world().load_objects(R"({"objects": [
      {"name": "SecondButton", "position": [6, 0, 0], "components": [
        {"type": "BoxCollider", "center": [0, 0.35, 0], "size": [2, 0.5, 2], "is_trigger": true},
        {"type": "SceneButton"}]}]})",
                                   "second button"));
  world().find_object("SecondButton")->get_component<SceneButton>()->_activator = counter;
  world().tick();
  DropCrates({{0.0f, 0.4f, 0.0f}, {6.0f, 0.4f, 0.0f}});
  world().run_frames(3);
  EXPECT_EQ(counter->presses, 2);
}

TEST_F(FloorButtons, AButtonWithNothingWiredIsStillPressedOnce) {
  SceneButton& button = BareButton(false);
  // The AudioSource component stays on the object; only the button's link to it is cut, so a press
  // has to cope with both links being null.
  button._audio = nullptr;
  DropCrates({{0.0f, 0.4f, 0.0f}});
  world().run_frames(3);
  // With no counter and no sound, the missing component is the only sign that the press happened.
  EXPECT_EQ(world().find_object("Button")->get_component<SceneButton>(), nullptr);
  EXPECT_EQ(Clicks(), 0);
}

}  // namespace
}  // namespace fivezones::testing
