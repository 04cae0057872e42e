/*
 * Works buttons and toggles as a player would, by name, by path or by a point on the screen, and
 * checks which widget answers. Each test builds its objects in code, attaches listeners that count
 * or record, and then calls the driver, whose result says whether a widget took the input.
 * Refusals are checked through that result, the counters and the reason in the log. Tests that run
 * a table of cases make a new world for each case.
 */
#include "platform/ui/ui_driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/base/log_capture.h"
#include "platform/core/world.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_canvas.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/ui_toggle.h"
#include "support/engine/test_world.h"

namespace fivezones::testing {
namespace {

using engine::SceneObject;
using engine::UiButton;

class UiDriver : public ::testing::Test {
 protected:
  void SetUp() override { world = content.make_world(); }

  // A button under a panel: Canvas (panel) / <name> (button), counting its clicks.
  UiButton& button(const char* name, SceneObject* parent = nullptr) {
    SceneObject& o = world->create_object(name, parent);
    auto* b = o.add_component<UiButton>();
    // Every button made here adds to the one shared counter; tests that must tell two buttons
    // apart give the other its own listener.
    b->on_click().add_listener([this] { ++clicks; });
    return *b;
  }

  TestContent content;
  std::unique_ptr<engine::World> world;
  int clicks = 0;
};

TEST_F(UiDriver, PressByNameReachesEveryListenerOnce) {
  UiButton& play = button("Play");
  int second = 0;
  play.on_click().add_listener([&] { ++second; });
  EXPECT_TRUE(engine::ui::press(*world, "Play"));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(second, 1);

  // This also removes the counting listener added by button(), so `clicks` stays at 1 from here.
  play.on_click().remove_all_listeners();
  EXPECT_TRUE(engine::ui::press(*world, "Play"));  // accepted, with nobody listening
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiDriver, PressThatCannotReachAButtonDoesNothingAndSaysWhy) {
  struct Case {
    const char* what;
    // Puts one obstacle in the way of an otherwise working button, on the button itself or on the
    // canvas above it.
    std::function<void(SceneObject& canvas, UiButton&)> spoil;
    const char* logged;
  };
  const Case cases[] = {
      {"not interactable", [](SceneObject&, UiButton& b) { b.set_interactable(false); },
       "it is not interactable"},
      {"component disabled", [](SceneObject&, UiButton& b) { b.set_enabled(false); }, "it is disabled"},
      {"panel not interactable",
       [](SceneObject& canvas, UiButton&) {
         canvas.get_component<engine::UiPanel>()->set_interactable(false);
       },
       "a panel above it is not interactable"},
      {"object inactive", [](SceneObject&, UiButton& b) { b.object().set_active(false); },
       "no active button named"},
      {"parent inactive", [](SceneObject& canvas, UiButton&) { canvas.set_active(false); },
       "no active button named"},
      {"button removed", [this](SceneObject&, UiButton& b) { world->destroy(&b); }, "no active button named"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world leaves nothing of the last case's obstacle behind. References into the old world
    // end here, so the objects are made again below.
    world = content.make_world();
    clicks = 0;
    SceneObject& canvas = world->create_object("Canvas");
    canvas.add_component<engine::UiPanel>();
    UiButton& b = button("Play", &canvas);
    c.spoil(canvas, b);
    // Started after the obstacle is in place, so the log holds what the press says.
    engine::LogCapture cap;
    EXPECT_FALSE(engine::ui::press(*world, "Play"));
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(cap.contains(c.logged)) << cap.text();
    // The button has to refuse a direct press as well, without the driver's checks in front of it.
    // The case that destroys the component has no button left to ask.
    if (!b.is_destroyed()) {
      EXPECT_FALSE(b.press());
    }
  }
}

// A control that acts while held (a fire button): one finger holds it, and what a press started is
// always ended by the release, whatever happened to the button in between.
TEST_F(UiDriver, HeldButtonTakesNoSecondPressAndIsReleasedEvenWhenHiddenSince) {
  struct Case {
    const char* what;
    // What happens to the button between its press and its release.
    std::function<void(UiButton&)> meanwhile;
  };
  const Case cases[] = {
      {"left alone", [](UiButton&) {}},
      {"hidden", [](UiButton& b) { b.object().set_active(false); }},
      {"made not interactable", [](UiButton& b) { b.set_interactable(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    world = content.make_world();
    clicks = 0;
    UiButton& fire = button("Fire");
    int pressed = 0;
    int released = 0;
    fire.on_press().add_listener([&] { ++pressed; });
    fire.on_release().add_listener([&] { ++released; });
    engine::LogCapture cap;
    EXPECT_TRUE(engine::ui::press_down(*world, "Fire"));
    EXPECT_TRUE(fire.is_held());
    EXPECT_FALSE(engine::ui::press_down(*world, "Fire"));
    // A full tap is refused too, since it would begin with a second press.
    EXPECT_FALSE(engine::ui::press(*world, "Fire"));
    EXPECT_FALSE(fire.press_down());  // a second finger, as a touch front end would put it
    // Three presses were refused but two lines are expected: the driver logs its refusals, the
    // direct call on the button does not.
    EXPECT_EQ(cap.count("button 'Fire' takes no input: it is held already"), 2) << cap.text();
    c.meanwhile(fire);
    // Release goes by which button is held and not by which is active or interactable, so a hidden
    // button still gets its on_release. Otherwise whatever the press started would go on.
    EXPECT_TRUE(engine::ui::release(*world, "Fire"));
    EXPECT_FALSE(fire.is_held());
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(clicks, 0);  // holding and letting go is no click
    // Nothing is held any more, so a second release is refused and `released` stays at 1.
    EXPECT_FALSE(engine::ui::release(*world, "Fire"));
    EXPECT_TRUE(cap.contains("no held button named 'Fire' to release")) << cap.text();
    EXPECT_EQ(released, 1);
  }
}

TEST_F(UiDriver, TapWhoseReleaseHidesTheButtonClicksNoMore) {
  UiButton& close = button("Close");
  std::vector<std::string> order;
  close.on_press().add_listener([&] { order.emplace_back("press"); });
  // The button hides itself from within its own release, between the release and the click of the
  // same tap.
  close.on_release().add_listener([&] {
    order.emplace_back("release");
    close.object().set_active(false);
  });
  // The tap still counts as accepted, because the press went through.
  EXPECT_TRUE(engine::ui::press(*world, "Close"));
  EXPECT_EQ(order, (std::vector<std::string>{"press", "release"}));
  // The click is left out, since the button no longer takes input when its turn comes.
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiDriver, SameNamedButtonsArePickedByPathOrByWhichTakesInput) {
  SceneObject& pause = world->create_object("Pause");
  SceneObject& over = world->create_object("GameOver");
  // Only this "Resume" adds to `clicks`; the one under "GameOver" counts in `over_clicks`.
  UiButton& paused_resume = button("Resume", &pause);
  int over_clicks = 0;
  world->create_object("Resume", &over).add_component<UiButton>()->on_click().add_listener([&] {
    ++over_clicks;
  });

  EXPECT_TRUE(engine::ui::press(*world, "GameOver/Resume"));
  EXPECT_EQ(over_clicks, 1);
  EXPECT_EQ(clicks, 0);
  // "use/Resume" is the tail of "Pause/Resume" as plain text, so a match on the ending alone would
  // wrongly accept it.
  EXPECT_FALSE(engine::ui::press(*world, "use/Resume"));  // a path matches whole names only

  // With this one refusing input, the bare name is no longer in doubt and goes to the other
  // button.
  paused_resume.set_interactable(false);
  EXPECT_TRUE(engine::ui::press(*world, "Resume"));
  EXPECT_EQ(over_clicks, 2);
}

TEST_F(UiDriver, TapHitsTheLastWidgetUnderThePointThatTakesTouches) {
  UiButton& below = button("Below");
  // Rects are x, y, width, height: this one covers x 100 to 300 and y 100 to 180. The upper button
  // covers x 150 to 200 and y 120 to 170, so (160, 130) lies in both and (110, 110) only in the
  // lower one.
  below.set_rect({100, 100, 200, 80});
  SceneObject& overlay = world->create_object("Overlay");
  auto* overlay_panel = overlay.add_component<engine::UiPanel>();
  int above_clicks = 0;
  auto* above = world->create_object("Above", &overlay).add_component<UiButton>();
  above->set_rect({150, 120, 50, 50});
  above->on_click().add_listener([&] { ++above_clicks; });
  auto* toggle = world->create_object("Sound").add_component<engine::UiToggle>();
  toggle->set_rect({0, 1000, 80, 80});

  EXPECT_TRUE(engine::ui::tap(*world, {160, 130}));
  EXPECT_EQ(above_clicks, 1);
  EXPECT_TRUE(engine::ui::tap(*world, {110, 110}));  // outside the upper button
  EXPECT_EQ(clicks, 1);
  // Touches now pass through everything under the overlay, so the point that hit the upper button
  // reaches the lower one.
  overlay_panel->set_blocks_raycasts(false);
  EXPECT_TRUE(engine::ui::tap(*world, {160, 130}));
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(above_clicks, 1);
  EXPECT_FALSE(engine::ui::tap(*world, {300, 180}));  // right and bottom edges lie outside

  // from_touch turns a touch position into the coordinates rects use: (40, 40) has to land on the
  // toggle at y 1000 to 1080.
  EXPECT_TRUE(engine::ui::tap(*world, world->system<engine::UiSystem>()->from_touch({40, 40})));
  EXPECT_TRUE(toggle->is_on());
}

// A canvas of a higher sort order is on top for touches whatever the object order; among equals the
// later object is.
TEST_F(UiDriver, TapHitsTheCanvasOfTheHighestSortOrderFirst) {
  // Made before "Menu", so by object order alone "Menu" would be on top; the sort order of 10 has
  // to outweigh that.
  SceneObject& consent = world->create_object("Consent");
  auto* canvas = consent.add_component<engine::UiCanvas>();
  canvas->set_sort_order(10);
  int accepted = 0;
  auto* accept = world->create_object("Accept", &consent).add_component<UiButton>();
  accept->set_rect({100, 100, 200, 80});
  accept->on_click().add_listener([&] { ++accepted; });
  // Same rect as "Accept", so which one is hit depends on order alone.
  button("Menu").set_rect({100, 100, 200, 80});

  EXPECT_TRUE(engine::ui::tap(*world, {150, 120}));
  EXPECT_EQ(accepted, 1);
  EXPECT_EQ(clicks, 0);
  // With no higher sort order left, the later object wins, which is "Menu".
  canvas->set_sort_order(0);
  EXPECT_TRUE(engine::ui::tap(*world, {150, 120}));
  EXPECT_EQ(clicks, 1);
  canvas->set_sort_order(10);
  // The order is back at 10 but the canvas is disabled, so its sort order no longer counts.
  canvas->set_enabled(false);
  EXPECT_TRUE(engine::ui::tap(*world, {150, 120}));
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace fivezones::testing
