#include "platform/window/mouse_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_scroll_view.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_toggle.h"
#include "platform/window/screen_mapping.h"
#include "support/engine/scroll_list_world.h"
#include "support/engine/test_world.h"
#include "support/game/hud_play_fixture.h"

namespace fivezones::testing {
namespace {

using engine::MouseEvent;
using engine::MouseInput;
using engine::ScreenMapping;
using engine::Vec2;

constexpr auto left = MouseEvent::Button::left;
constexpr auto right = MouseEvent::Button::right;

// A window at half the virtual screen: window point (x, y) is virtual (2x, 2y).
const ScreenMapping half(960, 540);

// A hand-built screen: a fire button, a toggle, a slider, and a button under a panel that lets no
// touches through; the rest is empty.
class MouseOnWidgets : public ::testing::Test {
 protected:
  void SetUp() override {
    fire = &Add<engine::UiButton>("Fire", {1620, 700, 240, 240});
    fire->on_press().add_listener([this] { ++presses; });
    fire->on_release().add_listener([this] { ++releases; });
    fire->on_click().add_listener([this] { ++clicks; });
    sound = &Add<engine::UiToggle>("Sound", {100, 100, 80, 80});
    volume = &Add<engine::UiSlider>("Volume", {100, 900, 400, 40});
    engine::SceneObject& cover = world->create_object("Cover");
    cover.add_component<engine::UiPanel>()->set_blocks_raycasts(false);
    Add<engine::UiButton>("Behind", {1000, 100, 200, 200}, &cover);
  }

  template <typename T>
  T& Add(const char* name, engine::ScreenRect rect, engine::SceneObject* parent = nullptr) {
    auto* widget = world->create_object(name, parent).add_component<T>();
    widget->set_rect(rect);
    return *widget;
  }
  // One frame's mouse: the pointer at a window point and the buttons' events, then the frame's state.
  engine::InputFrame Frame(Vec2 pointer, const std::vector<MouseEvent>& events = {}) {
    mouse.point(half, pointer);
    mouse.apply(*world, half, events);
    engine::InputFrame frame;
    mouse.fill(frame, 0);
    return frame;
  }

  TestContent content;
  std::unique_ptr<engine::World> world = content.make_world();
  MouseInput mouse;
  engine::UiButton* fire = nullptr;
  engine::UiToggle* sound = nullptr;
  engine::UiSlider* volume = nullptr;
  int presses = 0;
  int releases = 0;
  int clicks = 0;
};

// Over a widget the press is the widget's; over nothing, or over a widget whose panel lets no
// touch through, it fires; on a letterbox bar it is nothing at all.
TEST_F(MouseOnWidgets, APressGoesToTheWidgetUnderThePointerElseItFires) {
  struct Case {
    const char* what;
    ScreenMapping mapping;
    Vec2 at;
    MouseInput::Press press;
  };
  const Case cases[] = {
      {"fire button", half, {850, 410}, MouseInput::Press::widget},
      {"fire button's top-left corner", half, {810, 350}, MouseInput::Press::widget},
      {"just left of the fire button", half, {809.5f, 410}, MouseInput::Press::fire},
      {"toggle", half, {70, 70}, MouseInput::Press::widget},
      {"slider", half, {150, 460}, MouseInput::Press::widget},
      {"empty screen", half, {480, 270}, MouseInput::Press::fire},
      {"button behind a closed panel", half, {550, 100}, MouseInput::Press::fire},
      {"letterbox bar",
       ScreenMapping(1000, 1000, ScreenMapping::Fit::letterbox),
       {500, 100},
       MouseInput::Press::nothing},
      {"fire button, letterboxed",
       ScreenMapping(1000, 1000, ScreenMapping::Fit::letterbox),
       {885, 646},
       MouseInput::Press::widget},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MouseInput::press_at(*world, c.mapping, c.at), c.press) << c.what;
}

// The widget under the pointer is the one the window shows as hovered: none over empty screen or
// behind a closed panel, and none while a press over nothing fires.
TEST_F(MouseOnWidgets, TheWidgetUnderThePointerIsHovered) {
  struct Case {
    const char* what;
    Vec2 at;
    const char* hovered;  // null: none
  };
  const Case cases[] = {
      {"fire button", {850, 410}, "Fire"},
      {"toggle", {70, 70}, "Sound"},
      {"empty screen", {480, 270}, nullptr},
      {"button behind a closed panel", {550, 100}, nullptr},
  };
  for (const Case& c : cases) {
    Frame(c.at);
    const engine::SceneObject* hovered = mouse.hovered(*world);
    if (c.hovered == nullptr) {
      EXPECT_EQ(hovered, nullptr) << c.what;
    } else {
      ASSERT_NE(hovered, nullptr) << c.what;
      EXPECT_EQ(hovered->name(), c.hovered) << c.what;
    }
  }
  Frame({480, 270}, {MouseEvent{left, true, {480, 270}}});
  ASSERT_TRUE(mouse.firing());
  Frame({850, 410});
  EXPECT_EQ(mouse.hovered(*world), nullptr) << "firing, nothing is hovered";
}

// The button is held from the press to the release, like under a finger, and clicked only when let
// go over it; it never fires meanwhile.
TEST_F(MouseOnWidgets, AButtonIsHeldWhileTheMouseButtonIsAndClickedWhenLetGoOverIt) {
  const Vec2 on{850, 410};
  EXPECT_FALSE(Frame(on, {{left, true, on}}).buttons_held.contains("Fire1"));
  EXPECT_TRUE(fire->is_held());
  EXPECT_EQ(presses, 1);
  Frame(on);
  EXPECT_EQ(presses, 1) << "one press while held";
  Frame(on, {{left, false, on}});
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(fire->is_held());

  const Vec2 off{100, 270};
  Frame(on, {{left, true, on}});
  Frame(off, {{left, false, off}});
  EXPECT_EQ(releases, 2) << "let go elsewhere, still released";
  EXPECT_EQ(clicks, 1) << "but not clicked";

  // Both within one frame: a whole click.
  Frame(on, {{left, true, on}, {left, false, on}});
  EXPECT_EQ(presses, 3);
  EXPECT_EQ(clicks, 2);
}

// Over nothing the left button holds "Fire1" until let go, even when it is let go over a widget;
// the right button holds "Fire2".
TEST_F(MouseOnWidgets, OverNothingTheLeftButtonFiresAndTheRightOneTurns) {
  const Vec2 empty{480, 270};
  EXPECT_TRUE(Frame(empty, {{left, true, empty}}).buttons_held.contains("Fire1"));
  EXPECT_TRUE(Frame({850, 410}).buttons_held.contains("Fire1")) << "moved over the button, still firing";
  EXPECT_EQ(presses, 0);
  EXPECT_FALSE(Frame({850, 410}, {{left, false, {850, 410}}}).buttons_held.contains("Fire1"));
  EXPECT_EQ(clicks, 0);

  const engine::InputFrame turning = Frame(empty, {{right, true, empty}});
  EXPECT_TRUE(turning.buttons_held.contains("Fire2"));
  EXPECT_FALSE(turning.buttons_held.contains("Fire1"));
  EXPECT_FALSE(Frame(empty, {{right, false, empty}}).buttons_held.contains("Fire2"));
  // A press on the bar of a letterboxed window neither fires nor presses.
  const ScreenMapping boxed(1000, 1000, ScreenMapping::Fit::letterbox);
  mouse.apply(*world, boxed, {{left, true, {500, 100}}});
  EXPECT_FALSE(mouse.firing());
}

// A toggle flips at the press; a slider follows the pointer across its rectangle while held, and
// stays put once let go.
TEST_F(MouseOnWidgets, TogglesFlipAndSlidersFollowThePointer) {
  Frame({70, 70}, {{left, true, {70, 70}}, {left, false, {70, 70}}});
  EXPECT_TRUE(sound->is_on());
  Frame({100, 460}, {{left, true, {100, 460}}});
  EXPECT_NEAR(volume->value(), 0.25f, 1e-4f);
  Frame({200, 460});
  EXPECT_NEAR(volume->value(), 0.75f, 1e-4f);
  Frame({400, 460});
  EXPECT_FLOAT_EQ(volume->value(), 1.0f) << "past its end, at its end";
  Frame({40, 460});
  EXPECT_FLOAT_EQ(volume->value(), 0.0f);
  Frame({150, 460}, {{left, false, {150, 460}}});
  Frame({200, 460});
  EXPECT_NEAR(volume->value(), 0.5f, 1e-4f);
  EXPECT_FALSE(mouse.firing());
}

// The game reads the pointer on the virtual screen from its bottom-left corner.
TEST_F(MouseOnWidgets, ThePointerIsReportedOnTheVirtualScreenFromTheBottomLeft) {
  const engine::InputFrame frame = Frame({480, 135});
  EXPECT_FLOAT_EQ(frame.mouse_position.x, 960.0f);
  EXPECT_FLOAT_EQ(frame.mouse_position.y, 810.0f);
  EXPECT_TRUE(frame.buttons_held.empty());
}

// The shipped HUDs under the mouse: the look area turns the player by the pointer, the fire button
// (shown once armed) and the empty right half both fire, the right button turns about.
class MouseOnTheHud : public HudPlayFixture {
 protected:
  void SetUp() override {
    HudPlayFixture::SetUp();
    StartPlay(mouse);
  }
  // A frame with the pointer at a point of the window and the button events there, as the window
  // runs it: the frame reports the pointer, then the events are acted on.
  void Frame(Vec2 pointer, const std::vector<MouseEvent>& events = {}) {
    mouse.point(half, pointer);
    world().tick();
    mouse.apply(world(), half, events);
  }
  // At a fraction of the window's width, halfway down.
  void Frame(float x, const std::vector<MouseEvent>& events = {}) { Frame(At(x), events); }
  static Vec2 At(float x) { return {x * 960.0f, 270.0f}; }

  MouseInput mouse;
};

INSTANTIATE_TEST_SUITE_P(PlayScenes, MouseOnTheHud, ::testing::Values("Survival", "GameLevels"));

TEST_P(MouseOnTheHud, DraggingOnTheLookAreaTurnsThePlayerByThePointer) {
  Frame(0.25f, {{left, true, At(0.25f)}});
  Frame(0.40f);
  EXPECT_NEAR(Yaw(), 60.0f, 0.05f) << "400 degrees a screen width";
  Frame(0.40f, {{left, false, At(0.40f)}});
  Frame(0.10f);
  EXPECT_NEAR(Yaw(), 60.0f, 0.05f) << "let go, the pointer turns nothing";
  EXPECT_FALSE(player->IsShooting());
}

TEST_P(MouseOnTheHud, TheFireButtonAndTheEmptyRightHalfFireAndTheRightButtonTurnsAbout) {
  Arm(WeaponType::M16);
  const Vec2 fire_button = half.to_window({1740, 820});
  Frame(fire_button, {{left, true, fire_button}});
  EXPECT_TRUE(player->IsShooting()) << "on the fire button";
  Frame(fire_button, {{left, false, fire_button}});
  EXPECT_FALSE(player->IsShooting());

  // The fire and the turn are buttons of the frame after the press.
  Frame(0.70f, {{left, true, At(0.70f)}});
  Frame(0.70f);
  EXPECT_TRUE(player->IsShooting()) << "on the right half, where no widget is";
  Frame(0.70f, {{left, false, At(0.70f)}});
  Frame(0.70f);
  EXPECT_FALSE(player->IsShooting());

  Frame(0.70f, {{right, true, At(0.70f)}});
  Frame(0.70f);
  EXPECT_NEAR(std::abs(Yaw()), 180.0f, 0.05f);
  Frame(0.70f);
  EXPECT_NEAR(std::abs(Yaw()), 180.0f, 0.05f) << "held, it turns once";
}

// The shared list of six rows in a 200-pixel viewport (y 100 to 300), under the mouse.
class MouseOnAList : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < 6; ++i) {
      auto* row = world->find_object("Row" + std::to_string(i))->get_component<engine::UiButton>();
      row->on_click().add_listener([this, i] { clicked += "Row" + std::to_string(i) + " "; });
    }
  }
  // One frame's mouse at a virtual point: the pointer there, the left button's events there.
  void Frame(Vec2 at, const std::vector<bool>& downs = {}) {
    std::vector<MouseEvent> events;
    for (const bool down : downs)
      events.push_back({left, down, half.to_window(at)});
    mouse.point(half, half.to_window(at));
    mouse.apply(*world, half, events);
  }
  float Offset() const { return list->content_offset().y; }

  ScrollListWorld shown;
  engine::World* world = shown.world.get();
  engine::UiScrollView* list = shown.list;
  MouseInput mouse;
  std::string clicked;
};

// A notch of the wheel scrolls the list under the pointer by the wheel step, down for a turn towards
// the person and up for one away; over no list it scrolls nothing.
TEST_F(MouseOnAList, TheWheelScrollsTheListUnderThePointer) {
  Frame({200, 200});
  mouse.turn_wheel(*world, {0, -1});
  EXPECT_FLOAT_EQ(Offset(), -MouseInput::wheel_step);
  EXPECT_FLOAT_EQ(Offset(), -80.0f);
  mouse.turn_wheel(*world, {0, -2});
  EXPECT_FLOAT_EQ(Offset(), -240.0f);
  mouse.turn_wheel(*world, {0, 1});
  EXPECT_FLOAT_EQ(Offset(), -160.0f);
  mouse.turn_wheel(*world, {0, -10});
  EXPECT_FLOAT_EQ(Offset(), -400.0f) << "no further than the bottom end";
  Frame({500, 200});
  mouse.turn_wheel(*world, {0, 3});
  EXPECT_FLOAT_EQ(Offset(), -400.0f) << "the pointer is off the list";
}

// A press on a row that moves no farther than the threshold is a click on the row; one that moves
// farther drags the content with the pointer, even beyond the viewport, and clicks nothing.
TEST_F(MouseOnAList, APressThatMovesPastTheThresholdDragsInsteadOfClicking) {
  struct Case {
    float moved;
    float offset;
    const char* clicked;
  };
  // Window points are half the virtual ones: 12 and 14 virtual pixels are 6 and 7 in the window.
  const Case cases[] = {
      {-12, 0, "Row1 "}, {-14, -14, ""}, {12, 0, "Row1 "}, {-150, -150, ""}, {-300, -300, ""}};
  for (const Case& c : cases) {
    list->scroll_to({0, 1});
    clicked.clear();
    Frame({200, 250}, {true});
    Frame({200, 250 + c.moved / 2});
    Frame({200, 250 + c.moved}, {false});
    EXPECT_FLOAT_EQ(Offset(), c.offset) << "moved " << c.moved;
    EXPECT_EQ(clicked, c.clicked) << "moved " << c.moved;
  }
  // Down from the top end the content stays: it is already there.
  list->scroll_to({0, 1});
  Frame({200, 150}, {true});
  Frame({200, 250}, {false});
  EXPECT_FLOAT_EQ(Offset(), 0.0f);
  EXPECT_EQ(clicked, "");
}

// A button from outside the list drawn over it keeps its press: moving about before letting go over
// it still clicks it, and the list stays.
TEST_F(MouseOnAList, AButtonOverTheListFromElsewhereKeepsItsPress) {
  auto* over = world->create_object("Over").add_component<engine::UiButton>();
  over->set_rect({100, 250, 100, 40});
  over->on_click().add_listener([this] { clicked += "Over "; });
  Frame({150, 260}, {true});
  Frame({150, 160});
  Frame({150, 260}, {false});
  EXPECT_EQ(clicked, "Over ");
  EXPECT_FLOAT_EQ(Offset(), 0.0f);
}

// After a scroll the rows are pressed where they are drawn; the part of the list the viewport cuts
// off takes no press, and a press on the list does not fire.
TEST_F(MouseOnAList, ScrolledRowsArePressedWhereTheyAreDrawn) {
  list->scroll_by({0, -250});
  Frame({200, 140}, {true, false});
  Frame({200, 350}, {true, false});
  EXPECT_EQ(clicked, "Row2 ") << "Row2 is drawn at 50..150, Row3 at 150..250; y 350 is below the viewport";
  EXPECT_EQ(MouseInput::press_at(*world, half, half.to_window({200, 290})), MouseInput::Press::widget);
}

}  // namespace
}  // namespace fivezones::testing
