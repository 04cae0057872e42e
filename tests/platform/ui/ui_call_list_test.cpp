/*
 * Binds widget events to methods named in JSON and checks which calls arrive, in which order and
 * with which argument. The fixture registers two handler components and loads a menu object beside
 * a canvas holding the widgets under test; the tests then work the widgets through the UI driver
 * and read the calls the menu handler recorded. Faulty bindings are followed through the log and
 * the world's content error count.
 */
#include "platform/ui/ui_call_list.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/log_capture.h"
#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_driver.h"
#include "platform/ui/ui_message_handler.h"
#include "platform/ui/ui_toggle.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using ::testing::ElementsAre;

// A game-side component with two methods that content binds to widgets.
class MenuHandler : public engine::Component, public engine::UiMessageHandler {
 public:
  // The result tells the caller whether this handler knows the method. False leaves the message to
  // another handler on the object, and if none takes it the method is logged as unknown.
  bool on_ui_message(std::string_view method, std::string_view argument) override {
    if (method != "OnButtonPlay" && method != "OnButtonLoadLevel" && method != "OnToggleSound" &&
        method != "OnHold" && method != "OnLetGo")
      return false;
    // Recorded as method(argument), so a call that carries no argument reads "OnButtonPlay()".
    calls.push_back(std::string(method) + "(" + std::string(argument) + ")");
    return true;
  }
  std::vector<std::string> calls;
};

// Another handler on the same object that knows none of them, to show the call passes it by.
class OtherHandler : public engine::Component, public engine::UiMessageHandler {
 public:
  bool on_ui_message(std::string_view, std::string_view) override { return false; }
};

class UiCallListContent : public ::testing::Test {
 protected:
  void SetUp() override {
    world = content.make_world();
    // Both types have to be registered before load(), because the scene text names them.
    world->registry().add<MenuHandler>("MenuHandler");
    world->registry().add<OtherHandler>("OtherHandler");
  }

  // Loads a menu object with the handlers, and `widgets` as the children of a canvas.
  void load(const std::string& widgets) {
    // OtherHandler stands first, so a message has to get past its refusal. MenuHandler is
    // disabled, yet the tests expect its calls: delivery does not depend on the component being
    // enabled. `widgets` is pasted into the children list, so several objects can be given,
    // separated by commas.
    const std::string scene = R"({"objects": [
      {"name": "Menu", "components": [{"type": "OtherHandler"}, {"type": "MenuHandler", "enabled": false}]},
      {"name": "Canvas", "children": [)" +
                              widgets + "]}]}";
    ASSERT_TRUE(world->load_objects(scene, "menu.json", nullptr));
  }
  // Dereferences both lookups, so it may be called only while "Menu" exists with its handler.
  MenuHandler& menu() { return *world->find_object("Menu")->get_component<MenuHandler>(); }

  TestContent content;
  std::unique_ptr<engine::World> world;
};

TEST_F(UiCallListContent, ButtonFromContentCallsTheBoundMethodsWithTheirArguments) {
  load(R"({"name": "Play", "components": [{"type": "Button", "on_click": [
           {"target": "Menu", "method": "OnButtonPlay"},
           {"target": "Menu", "method": "OnButtonLoadLevel", "argument": 3}]}]})");
  ASSERT_EQ(world->content_error_count(), 0);
  EXPECT_TRUE(engine::ui::press(*world, "Play"));
  // The calls run in list order, and the number 3 arrives as the text "3".
  EXPECT_THAT(menu().calls, ElementsAre("OnButtonPlay()", "OnButtonLoadLevel(3)"));
}

TEST_F(UiCallListContent, ToggleFromContentPassesItsNewStateToCallsWithoutArgument) {
  load(R"({"name": "Sound", "components": [{"type": "Toggle", "is_on": true, "on_value_changed": [
           {"target": "Menu", "method": "OnToggleSound"},
           {"target": "Menu", "method": "OnToggleSound", "argument": "fixed"}]}]})");
  // The toggle starts on, so setting it to false is a real change and raises the event.
  EXPECT_TRUE(engine::ui::set_toggle(*world, "Sound", false));
  // An argument given in content takes the place of the new state, hence "fixed" and not "false".
  EXPECT_THAT(menu().calls, ElementsAre("OnToggleSound(false)", "OnToggleSound(fixed)"));
}

TEST_F(UiCallListContent, UnknownMethodIsLoggedOnceAndTheOtherCallsStillRun) {
  load(R"({"name": "Play", "components": [{"type": "Button", "on_click": [
           {"target": "Menu", "method": "OnButtonMissing"}, {"target": "Menu", "method": "OnButtonPlay"}]}]})");
  engine::LogCapture cap;
  EXPECT_TRUE(engine::ui::press(*world, "Play"));
  EXPECT_TRUE(engine::ui::press(*world, "Play"));
  // Two presses meet the same unknown method, but the line is written the first time only.
  EXPECT_EQ(cap.count("calls unknown method 'OnButtonMissing' on 'Menu'"), 1) << cap.text();
  EXPECT_THAT(menu().calls, ElementsAre("OnButtonPlay()", "OnButtonPlay()"));
}

TEST_F(UiCallListContent, DestroyedTargetIsLoggedOnce) {
  load(R"({"name": "Play", "components": [{"type": "Button", "on_click": [
           {"target": "Menu", "method": "OnButtonPlay"}]}]})");
  // "Menu" was there when the binding was loaded, so this is a target lost later and not a missing
  // reference in the content. menu() can't be used from here on.
  world->destroy(world->find_object("Menu"));
  engine::LogCapture cap;
  // The press itself counts as accepted even though its one call has nowhere to go.
  EXPECT_TRUE(engine::ui::press(*world, "Play"));
  EXPECT_TRUE(engine::ui::press(*world, "Play"));
  EXPECT_EQ(cap.count("'Canvas/Play' calls 'OnButtonPlay' on an object that is missing or destroyed"), 1)
      << cap.text();
}

TEST_F(UiCallListContent, PressReleaseAndClickEachRunTheirOwnCalls) {
  load(R"({"name": "Fire", "components": [{"type": "Button",
           "on_press": [{"target": "Menu", "method": "OnHold"}],
           "on_release": [{"target": "Menu", "method": "OnLetGo"}],
           "on_click": [{"target": "Menu", "method": "OnButtonPlay"}]}]})");
  ASSERT_EQ(world->content_error_count(), 0);
  // Holding runs on_press alone; on_release waits for the finger to lift, and neither brings
  // on_click with it.
  EXPECT_TRUE(engine::ui::press_down(*world, "Fire"));
  EXPECT_THAT(menu().calls, ElementsAre("OnHold()"));
  EXPECT_TRUE(engine::ui::release(*world, "Fire"));
  EXPECT_THAT(menu().calls, ElementsAre("OnHold()", "OnLetGo()"));
  // Cleared so that the tap below is compared with its own three calls and not with the hold
  // before it.
  menu().calls.clear();
  // A tap is a press, a release, then the click.
  EXPECT_TRUE(engine::ui::press(*world, "Fire"));
  EXPECT_THAT(menu().calls, ElementsAre("OnHold()", "OnLetGo()", "OnButtonPlay()"));
}

// A template's widget reaching an object the scene places beside it, by name.
TEST_F(UiCallListContent, FoundTargetIsLookedUpByNameAtEachDelivery) {
  // "find" is resolved when the button is pressed, so naming a "Player" that does not exist yet is
  // no content error. "target" is resolved while loading, which is why a bad one is.
  load(R"({"name": "Play", "components": [{"type": "Button", "on_click": [
           {"find": "Player", "method": "OnButtonPlay"}, {"target": "Menu", "method": "OnButtonLoadLevel"}]}]})");
  ASSERT_EQ(world->content_error_count(), 0);
  engine::LogCapture cap;
  // None yet: said once, and the other calls still run.
  EXPECT_TRUE(engine::ui::press(*world, "Play"));
  EXPECT_TRUE(engine::ui::press(*world, "Play"));
  EXPECT_EQ(cap.count("'Canvas/Play' calls 'OnButtonPlay' on 'Player', and no active object has that name"),
            1)
      << cap.text();
  EXPECT_THAT(menu().calls, ElementsAre("OnButtonLoadLevel()", "OnButtonLoadLevel()"));

  // One made later is found; an inactive one of the name is passed over for the next active one.
  engine::SceneObject& hidden = world->create_object("Player");
  auto* hidden_handler = hidden.add_component<MenuHandler>();
  // Created first and then made inactive, so a lookup that took the first object of the name would
  // pick this one.
  hidden.set_active(false);
  engine::SceneObject& player = world->create_object("Player");
  auto* handler = player.add_component<MenuHandler>();
  EXPECT_TRUE(engine::ui::press(*world, "Play"));
  EXPECT_THAT(handler->calls, ElementsAre("OnButtonPlay()"));
  EXPECT_TRUE(hidden_handler->calls.empty());

  // The player replaced (a reload, a respawn): the next call reaches the new one.
  world->destroy(&player);
  world->tick();
  // The binding keeps no hold on the destroyed player: nothing is reloaded, and the same button
  // reaches its successor.
  auto* next = world->create_object("Player").add_component<MenuHandler>();
  EXPECT_TRUE(engine::ui::press(*world, "Play"));
  EXPECT_THAT(next->calls, ElementsAre("OnButtonPlay()"));
  // Still the one line from before any player existed, as the later presses each found an active
  // object.
  EXPECT_EQ(cap.count("no active object has that name"), 1) << cap.text();
}

TEST_F(UiCallListContent, MalformedFoundTargetsAreContentErrors) {
  // Capturing starts before load(), since the errors are logged while the content is read.
  engine::LogCapture cap;
  // The first four entries are wrong in turn: both keys given, an empty name, a number as the
  // name, no method. The fifth is good.
  load(R"({"name": "Play", "components": [{"type": "Button", "on_press": [
           {"find": "Player", "target": "Menu", "method": "OnHold"},
           {"find": "", "method": "OnHold"},
           {"find": 3, "method": "OnHold"},
           {"find": "Menu"},
           {"find": "Menu", "method": "OnHold"}]}]})");
  EXPECT_EQ(world->content_error_count(), 4) << cap.text();
  EXPECT_TRUE(cap.contains("Button.on_press[0]: give \"target\" or \"find\", not both")) << cap.text();
  EXPECT_TRUE(cap.contains("Button.on_press[1].find: expected an object name"));
  EXPECT_TRUE(cap.contains("Button.on_press[2].find: expected an object name"));
  EXPECT_TRUE(cap.contains("Button.on_press[3]: expected"));
  EXPECT_TRUE(engine::ui::press_down(*world, "Play"));
  // The good entry still runs, so errors cost the list its bad entries and not the whole event.
  EXPECT_THAT(menu().calls, ElementsAre("OnHold()"));
}

TEST_F(UiCallListContent, MalformedCallsAreContentErrorsAndTheGoodOnesRemain) {
  engine::LogCapture cap;
  // All five calls of "Play" have something wrong with them, and "Quit" gives an object where a
  // list belongs.
  load(R"({"name": "Play", "components": [{"type": "Button", "on_click": [
           {"target": "Nowhere", "method": "OnButtonPlay"},
           {"method": "OnButtonPlay"},
           {"target": "Menu", "method": "OnButtonLoadLevel", "argument": [1]},
           {"target": "Menu", "method": "OnButtonPlay", "colour": 1},
           {"target": "../Menu", "method": "OnButtonPlay"}]}]},
         {"name": "Quit", "components": [{"type": "Button", "on_click": {"target": "Menu"}}]})");
  // One error for each of the five calls and one for the on_click of "Quit".
  EXPECT_EQ(world->content_error_count(), 6) << cap.text();
  EXPECT_TRUE(cap.contains("Button.on_click[0].target: missing reference \"Nowhere\"")) << cap.text();
  EXPECT_TRUE(cap.contains("Button.on_click[1]: expected {\"target\": path, \"method\": name}"));
  EXPECT_TRUE(cap.contains("Button.on_click[2].argument: expected a text, a number or true/false"));
  EXPECT_TRUE(cap.contains("Button.on_click[3].colour: unknown field"));
  EXPECT_TRUE(cap.contains("Button.on_click: expected a list"));
  EXPECT_TRUE(engine::ui::press(*world, "Play"));
  // Entries 2 and 3 survive: a bad argument is dropped and the call runs without one, and an
  // unknown field is ignored. Entries 0, 1 and 4 have no usable target, so OnButtonPlay is heard
  // once.
  EXPECT_THAT(menu().calls, ElementsAre("OnButtonLoadLevel()", "OnButtonPlay()"));
}

}  // namespace
}  // namespace fivezones::testing
