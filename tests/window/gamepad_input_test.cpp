#include "platform/window/gamepad_input.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_scroll_view.h"
#include "platform/ui/ui_selection.h"
#include "support/engine/scroll_list_world.h"
#include "support/engine/test_world.h"
#include "support/game/game_fixture.h"

namespace fivezones::testing {
namespace {

using engine::GamepadInput;
using engine::GamepadState;
using engine::Vec2;

struct StickCase {
  Vec2 raw;
  Vec2 read;
};

// Inside the dead zone the stick is at rest; past it the travel left is spread over 0..1, in the
// stick's own direction, and a corner beyond the circle reads no more than full travel.
TEST(GamepadInput, TheStickHasARoundDeadZoneAndStillReachesFullTravel) {
  const StickCase cases[] = {
      {{0.0f, 0.0f}, {0.0f, 0.0f}},         {{0.19f, 0.0f}, {0.0f, 0.0f}}, {{0.0f, -0.2f}, {0.0f, 0.0f}},
      {{0.14f, 0.14f}, {0.0f, 0.0f}},       {{0.6f, 0.0f}, {0.5f, 0.0f}},  {{0.0f, -0.6f}, {0.0f, -0.5f}},
      {{1.0f, 0.0f}, {1.0f, 0.0f}},         {{0.0f, 1.0f}, {0.0f, 1.0f}},  {{-1.0f, 0.0f}, {-1.0f, 0.0f}},
      {{0.36f, 0.48f}, {0.3f, 0.4f}},  // 0.6 long: half the travel past the zone
      {{1.0f, 1.0f}, {0.70711f, 0.70711f}},
  };
  for (const StickCase& c : cases) {
    const Vec2 read = GamepadInput::stick(c.raw);
    EXPECT_NEAR(read.x, c.read.x, 1e-4f) << c.raw.x << ", " << c.raw.y;
    EXPECT_NEAR(read.y, c.read.y, 1e-4f) << c.raw.x << ", " << c.raw.y;
  }
}

struct PadCase {
  const char* what;
  GamepadState pad;
  std::map<std::string, float, std::less<>> axes;
  std::set<std::string, std::less<>> buttons;
  std::set<std::string, std::less<>> keys;
};

GamepadState Pad(void (*set)(GamepadState&)) {
  GamepadState pad;
  pad.name = "Pad";
  set(pad);
  return pad;
}

class GamepadMapping : public ::testing::Test {
 protected:
  engine::InputFrame Fill(std::vector<GamepadState> pads) {
    gamepad.apply(*world, std::move(pads));
    engine::InputFrame frame;
    gamepad.fill(frame, 0);
    return frame;
  }

  TestContent content;
  std::unique_ptr<engine::World> world = content.make_world();
  GamepadInput gamepad;
};

// Each control of the pad holds the game's axis, button or key it is mapped to, and nothing else.
TEST_F(GamepadMapping, ControlsBecomeTheGamesAxesButtonsAndKeys) {
  const PadCase cases[] = {
      {"nothing held", Pad([](GamepadState&) {}), {}, {}, {}},
      {"stick right and away",
       Pad([](GamepadState& p) {
         p.left_stick = {1.0f, 0.6f};
       }),
       {{"Horizontal", 0.85749f}, {"Vertical", 0.51450f}},
       {},
       {}},
      {"stick resting off centre",
       Pad([](GamepadState& p) {
         p.left_stick = {0.1f, -0.15f};
       }),
       {},
       {},
       {}},
      {"A", Pad([](GamepadState& p) { p.a = true; }), {}, {"Jump"}, {}},
      {"trigger pulled", Pad([](GamepadState& p) { p.right_trigger = 0.6f; }), {}, {"Fire1"}, {}},
      {"trigger touched", Pad([](GamepadState& p) { p.right_trigger = 0.4f; }), {}, {}, {}},
      {"X", Pad([](GamepadState& p) { p.x = true; }), {}, {"Fire1"}, {}},
      {"B", Pad([](GamepadState& p) { p.b = true; }), {}, {"Fire2"}, {}},
      {"left shoulder", Pad([](GamepadState& p) { p.left_shoulder = true; }), {}, {"Fire2"}, {}},
      {"Start", Pad([](GamepadState& p) { p.start = true; }), {}, {}, {"Escape"}},
      {"Back", Pad([](GamepadState& p) { p.back = true; }), {}, {}, {"Escape"}},
      {"d-pad", Pad([](GamepadState& p) { p.dpad_up = p.dpad_left = true; }), {}, {}, {}},
  };
  for (const PadCase& c : cases) {
    const engine::InputFrame frame = Fill({c.pad});
    ASSERT_EQ(frame.axes.size(), c.axes.size()) << c.what;
    for (const auto& [axis, value] : c.axes)
      EXPECT_NEAR(frame.axes.at(axis), value, 1e-4f) << c.what;
    EXPECT_EQ(frame.buttons_held, c.buttons) << c.what;
    EXPECT_EQ(frame.keys_held, c.keys) << c.what;
    EXPECT_EQ(frame.controllers, std::vector<std::string>{"Pad"}) << c.what;
    Fill({});
  }
}

// Two pads add up, as two hands on one stick would, within the axis' range; a pad unplugged is
// no longer reported.
TEST_F(GamepadMapping, SeveralPadsAddUpWithinRange) {
  GamepadState one;
  one.name = "One";
  one.left_stick = {1.0f, 0.0f};
  GamepadState two;
  two.name = "";
  two.left_stick = {0.6f, 0.0f};
  const engine::InputFrame both = Fill({one, two});
  EXPECT_FLOAT_EQ(both.axes.at("Horizontal"), 1.0f);
  EXPECT_EQ(both.controllers, (std::vector<std::string>{"One", ""}));
  two.left_stick = {-0.6f, 0.0f};
  EXPECT_FLOAT_EQ(Fill({one, two}).axes.at("Horizontal"), 0.5f);
  EXPECT_TRUE(Fill({}).controllers.empty());
}

// Three buttons in a row, one below and one between: the d-pad walks the controller selection between them
// and A taps the selected one; that press of A is no jump, nor is it while held.
TEST_F(GamepadMapping, TheDpadMovesTheSelectionAndASubmitsIt) {
  std::map<std::string, int> clicks;
  const auto add = [&](const char* name, engine::ScreenRect rect) {
    auto* button = world->create_object(name).add_component<engine::UiButton>();
    button->set_rect(rect);
    button->on_click().add_listener([&clicks, name] { ++clicks[name]; });
    return button;
  };
  add("Left", {100, 100, 100, 100});
  add("Middle", {400, 120, 100, 100});
  add("Right", {700, 80, 100, 100});
  add("Below", {420, 600, 100, 100});
  add("Hidden", {1000, 100, 100, 100})->object().set_active(false);
  // Nearer than "Right" from "Middle", but further off the line.
  add("Near", {600, 250, 100, 100});
  const auto selected = [&] {
    const auto* object = world->system<engine::UiSelection>()->current_selected();
    return object ? object->name() : std::string("nothing");
  };
  const auto press = [&](bool GamepadState::*button) {
    GamepadState pad;
    pad.*button = true;
    engine::InputFrame frame = Fill({pad});
    Fill({GamepadState{}});
    return frame;
  };

  EXPECT_TRUE(press(&GamepadState::a).buttons_held.contains("Jump")) << "nothing selected: A jumps";
  press(&GamepadState::dpad_right);
  EXPECT_EQ(selected(), "Left") << "with nothing selected, the first";
  press(&GamepadState::dpad_right);
  EXPECT_EQ(selected(), "Middle");
  press(&GamepadState::dpad_down);
  EXPECT_EQ(selected(), "Below");
  press(&GamepadState::dpad_up);
  EXPECT_EQ(selected(), "Middle") << "straight above wins over nearer ones aside";
  press(&GamepadState::dpad_right);
  EXPECT_EQ(selected(), "Right") << "ahead wins over nearer aside";
  press(&GamepadState::dpad_right);
  EXPECT_EQ(selected(), "Right") << "nothing further right but a hidden button";
  press(&GamepadState::dpad_left);
  EXPECT_EQ(selected(), "Middle");

  GamepadState a;
  a.a = true;
  EXPECT_FALSE(Fill({a}).buttons_held.contains("Jump"));
  EXPECT_FALSE(Fill({a}).buttons_held.contains("Jump")) << "still held";
  EXPECT_EQ(clicks["Middle"], 1) << "one tap for one press";
  Fill({GamepadState{}});
  EXPECT_EQ(clicks["Left"] + clicks["Right"] + clicks["Below"] + clicks["Near"], 0);
}

// The shipped map with a controller plugged in: it selects its first mission for the controller,
// and A opens that mission's panel as a tap on it would.
class GamepadOnTheMap : public GameFixture {
 protected:
  // A frame with the pad as it is held.
  void Frame(const GamepadState& pad) {
    gamepad.apply(world(), {pad});
    world().tick();
  }
  bool Shown(const char* name) {
    const engine::SceneObject* object = world().find_object(name);
    return object && object->active_in_hierarchy();
  }

  GamepadInput gamepad;
};

TEST_F(GamepadOnTheMap, TheFirstMissionIsSelectedAndAOpensIt) {
  world().set_input_source(&gamepad);
  GamepadState pad;
  pad.name = "Pad";
  gamepad.apply(world(), {pad});
  world().load_scene("Map");
  for (int i = 0; i < 5; ++i)
    Frame(pad);
  const auto* selection = world().system<engine::UiSelection>();
  ASSERT_NE(selection->current_selected(), nullptr);
  EXPECT_EQ(selection->current_selected()->name(), "Mission0_0");
  EXPECT_FALSE(Shown("MissionObjectives"));
  pad.a = true;
  Frame(pad);
  EXPECT_TRUE(Shown("MissionObjectives"));
  world().set_input_source(nullptr);
}

// Walking the shared list of six rows down with the d-pad scrolls each row selected fully into view,
// and walking back up scrolls back.
TEST_F(GamepadMapping, TheDpadScrollsTheSelectedRowIntoView) {
  ScrollListWorld shown;
  world = std::move(shown.world);
  const auto* list = shown.list;
  const auto press = [&](bool GamepadState::*button) {
    GamepadState pad;
    pad.*button = true;
    Fill({pad});
    Fill({GamepadState{}});
    return list->content_offset().y;
  };
  press(&GamepadState::dpad_down);
  EXPECT_EQ(world->system<engine::UiSelection>()->current_selected()->name(), "Row0");
  // Row k is at rest at 100 + 100k; the viewport ends at 300.
  EXPECT_FLOAT_EQ(press(&GamepadState::dpad_down), 0.0f) << "Row1 is in view";
  EXPECT_FLOAT_EQ(press(&GamepadState::dpad_down), -100.0f) << "Row2";
  EXPECT_FLOAT_EQ(press(&GamepadState::dpad_down), -200.0f) << "Row3";
  EXPECT_FLOAT_EQ(press(&GamepadState::dpad_down), -300.0f) << "Row4";
  EXPECT_FLOAT_EQ(press(&GamepadState::dpad_down), -400.0f) << "Row5";
  EXPECT_FLOAT_EQ(press(&GamepadState::dpad_down), -400.0f) << "nothing below Row5";
  EXPECT_FLOAT_EQ(press(&GamepadState::dpad_up), -400.0f) << "Row4 is in view";
  EXPECT_FLOAT_EQ(press(&GamepadState::dpad_up), -300.0f) << "Row3";
  EXPECT_EQ(world->system<engine::UiSelection>()->current_selected()->name(), "Row3");
}

}  // namespace
}  // namespace fivezones::testing
