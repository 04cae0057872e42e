/*
 * Checks the components that link triggers, buttons and controller selection to animations and
 * colours. Each test loads a small scene from JSON into a fresh world, ticks it so that the
 * components can start, then causes an event and reads the resulting state. The links are given as
 * object and method names in the JSON, so these tests also cover how the names are resolved. Cases
 * with a destroyed or absent animator check that the components report or ignore it and carry on.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/game_components.h"
#include "platform/anim/animator.h"
#include "platform/base/log_capture.h"
#include "platform/core/world.h"
#include "platform/input/scripted_input.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_selection.h"
#include "scenefx/animation_trigger.h"
#include "scenefx/button_on_select.h"
#include "support/engine/test_world.h"

namespace fivezones {
namespace {

// Closed lasts one second and leaves for Open at its end without any parameter, so the door opens
// by itself as soon as its animator runs.
constexpr const char* kDoorAnimator = R"({"type": "Animator", "layers": [{"name": "Base",
    "states": [{"name": "Closed", "length": 1}, {"name": "Open", "length": 1}],
    "transitions": [{"from": "Closed", "to": "Open", "exit_time": 1}]}]})";

// Takes the objects as a comma-separated list and adds the surrounding array itself. The game
// components are registered before the load because the JSON refers to them by type name. A failed
// load is recorded with EXPECT, so the world is still returned.
std::unique_ptr<engine::World> MakeWorld(const testing::TestContent& content, const std::string& objects) {
  auto world = content.make_world();
  RegisterGameComponents(world->registry());
  EXPECT_TRUE(world->load_objects(R"({"objects": [)" + objects + "]}", "fx"));
  return world;
}

TEST(AnimationTrigger, HoldsTheAnimationUntilAnythingEntersThenGoes) {
  testing::TestContent content;
  auto world = MakeWorld(content, std::string(R"({"name": "Door", "components": [)") + kDoorAnimator + R"(]},
    {"name": "Sensor", "components": [{"type": "BoxCollider", "size": [4, 2, 4], "is_trigger": true},
      {"type": "AnimationTrigger", "_animator": "Door"}]})");
  auto* door = world->find_object("Door")->get_component<engine::Animator>();
  // Once released, the door reaches Open within about 70 frames, so still being in Closed after
  // 120 shows that the animator is held.
  world->run_frames(120);
  EXPECT_FALSE(door->enabled());
  EXPECT_EQ(door->current_state(), "Closed");
  // Two untagged boxes enter in the same step: one release, and the component is gone.
  ASSERT_TRUE(world->load_objects(R"({"objects": [
      {"name": "Crate", "position": [0.5, 0, 0], "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]},
      {"name": "Barrel", "position": [-0.5, 0, 0], "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]}]})",
                                  "visitors"));
  world->run_frames(2);
  EXPECT_TRUE(door->enabled());
  // The trigger removes its own component after the release, while the Sensor object stays.
  EXPECT_EQ(world->find_object("Sensor")->get_component<AnimationTrigger>(), nullptr);
  // Closed has to play its full second first, as its time did not run while the animator was
  // disabled.
  world->run_frames(70);
  EXPECT_EQ(door->current_state(), "Open");
}

TEST(AnimationActivator, AButtonFiresClickTrigger) {
  testing::TestContent content;
  // The press travels by name: the button's on_click calls PlayToggleAnimation on Panel, whose
  // activator sets ClickTrigger on the Animator beside it, and that moves Shown to Hidden.
  auto world = MakeWorld(content, R"({"name": "Panel", "components": [{"type": "AnimationActivator"},
      {"type": "Animator", "parameters": [{"name": "ClickTrigger", "type": "trigger"}],
       "layers": [{"name": "Base", "states": [{"name": "Shown"}, {"name": "Hidden"}],
         "transitions": [{"from": "Shown", "to": "Hidden", "trigger": "ClickTrigger"}]}]}]},
    {"name": "Toggle", "components": [{"type": "Button", "on_click": [{"target": "Panel", "method": "PlayToggleAnimation"}]}]})");
  world->tick();
  world->find_object("Toggle")->get_component<engine::UiButton>()->press();
  // The press only sets the trigger; the animator takes the transition when it is next updated.
  world->tick();
  EXPECT_EQ(world->find_object("Panel")->get_component<engine::Animator>()->current_state(), "Hidden");
}

// Without an animator to drive, each says so and a press or an entry changes nothing else.
TEST(AnimationActivator, WithoutAnAnimatorItSaysSoAndIgnoresPresses) {
  // Created before the world so that messages from loading and from the first tick are caught too.
  engine::LogCapture log;
  testing::TestContent content;
  auto world =
      MakeWorld(content, std::string(R"({"name": "Panel", "components": [{"type": "AnimationActivator"}]},
    {"name": "Toggle", "components": [{"type": "Button", "on_click": [{"target": "Panel", "method": "PlayToggleAnimation"}]}]},
    {"name": "Door", "components": [)") +
                             kDoorAnimator + R"(]},
    {"name": "Sensor", "components": [{"type": "BoxCollider", "size": [4, 2, 4], "is_trigger": true},
      {"type": "AnimationTrigger", "_animator": "Door"}]})");
  world->tick();
  // Destroyed after the first tick, so the Sensor's trigger is left with an animator that no
  // longer exists.
  world->destroy(world->find_object("Door"));
  world->find_object("Toggle")->get_component<engine::UiButton>()->press();
  // The crate has no position and so appears at the origin, inside the Sensor's 4 by 2 by 4 box.
  ASSERT_TRUE(world->load_objects(
      R"({"objects": [{"name": "Crate", "components": [{"type": "BoxCollider", "size": [1, 1, 1]}]}]})",
      "crate"));
  world->run_frames(3);
  EXPECT_TRUE(log.contains("AnimationActivator on 'Panel' has no Animator")) << log.text();
  // The entry still uses up the trigger, although there was no animator to release.
  EXPECT_EQ(world->find_object("Sensor")->get_component<AnimationTrigger>(), nullptr);
}

// The level button tints green when a controller selects it, white again when it leaves; with no
// controller a selection leaves the colour as it was.
TEST(ButtonOnSelect, TintsOnlyWithAController) {
  struct Case {
    bool controller;
    engine::Color selected;
  };
  // The same colour as the Image in the scene, so the case without a controller expects no change.
  const engine::Color grey{0.5f, 0.5f, 0.5f, 1.0f};
  for (const Case c : {Case{true, {0, 1, 0, 1}}, Case{false, grey}}) {
    SCOPED_TRACE(c.controller);
    testing::TestContent content;
    auto world =
        MakeWorld(content, R"({"name": "Level1", "components": [{"type": "Image", "color": [0.5, 0.5, 0.5]},
        {"type": "ButtonOnSelect", "_selectImage": "Level1"},
        {"type": "Button", "on_select": [{"target": "Level1", "method": "OnSelect"}],
         "on_deselect": [{"target": "Level1", "method": "OnDeSelect"}]}]},
      {"name": "Level2", "components": [{"type": "Button"}]})");
    engine::ScriptedInput input;
    if (c.controller) input.set_controllers({""});
    world->set_input_source(&input);
    world->tick();
    auto* image = world->find_object("Level1")->get_component<engine::UiImage>();
    auto* selection = world->system<engine::UiSelection>();
    selection->set_selected(world->find_object("Level1"));
    EXPECT_EQ(image->color(), c.selected);
    selection->set_selected(world->find_object("Level2"));
    // Leaving turns the image white in both cases, so without a controller it goes from grey to
    // white and not back to grey.
    EXPECT_EQ(image->color(), (engine::Color{1, 1, 1, 1}));
    // The input is declared after the world and is destroyed before it, so it has to be detached
    // while it still exists.
    world->set_input_source(nullptr);
  }
}

TEST(SelectButtonOnEnable, SelectsItsButtonEachTimeThePanelShows) {
  testing::TestContent content;
  // The panel starts inactive, so loading it must not select anything; "Levels/Level1" is the path
  // to its child button.
  auto world = MakeWorld(content, R"({"name": "Levels", "active": false,
      "components": [{"type": "SelectButtonOnEnable", "_button": "Levels/Level1"}],
      "children": [{"name": "Level1", "components": [{"type": "Button"}]}]},
    {"name": "Other", "components": [{"type": "Button"}]})");
  auto* selection = world->system<engine::UiSelection>();
  engine::SceneObject* other = world->find_object("Other");
  world->tick();
  EXPECT_EQ(selection->current_selected(), nullptr);
  engine::SceneObject* panel = nullptr;
  // Walks the world's own list, which also holds inactive objects such as this panel.
  for (const auto& o : world->objects())
    if (o->name() == "Levels") panel = o.get();
  ASSERT_NE(panel, nullptr);
  for (int shown = 0; shown < 2; ++shown) {
    // Moves the selection away first; otherwise the second round would pass on what the first one
    // left selected.
    selection->set_selected(other);
    panel->set_active(true);
    // No tick lies between showing the panel and this check, so the selection has to happen during
    // set_active itself.
    EXPECT_EQ(selection->current_selected(), panel->children().at(0));
    panel->set_active(false);
  }
}

}  // namespace
}  // namespace fivezones
