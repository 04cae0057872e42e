#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "model/game_model.h"
#include "model/spawn_factory.h"
#include "platform/base/log_capture.h"
#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_driver.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_panel.h"
#include "platform/ui/ui_scroll_view.h"
#include "platform/window/display_window.h"
#include "platform/window/frame_contents.h"
#include "platform/window/frame_renderer.h"
#include "platform/window/ui_renderer.h"
#include "services/privacy_policy.h"
#include "support/game/play_scene_fixture.h"

namespace fivezones::testing {
namespace {

using engine::Color;
using engine::ScreenRect;

// Drawn at half the virtual screen; the frame is sampled every `step` virtual pixels.
constexpr int width = 960;
constexpr int height = 540;
constexpr int step = 6;

struct Sample {
  int x;
  int y;
  Color color;
};

bool Near(const Color& a, const Color& b, float tolerance = 2.5f / 255.0f) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

bool Inside(const ScreenRect& r, int x, int y) {
  return r.contains({static_cast<float>(x), static_cast<float>(y)});
}

// The UI drawn into a real window over real scenes (a virtual display under the test's xvfb-run);
// skipped where no display or no OpenGL 3.3 can be had.
class WindowUiTest : public PlaySceneFixture {
 protected:
  void SetUp() override {
    PlaySceneFixture::SetUp();
    if (!window_.open("fivezones ui test", width, height, false))
      GTEST_SKIP() << "no window: " << window_.error();
    ASSERT_TRUE(renderer_.init()) << renderer_.error();
  }

  void Draw() {
    window_.poll();
    renderer_.draw(engine::FrameContents::gather(world()), window_.width(), window_.height());
  }
  Color Pixel(int x, int y) const {
    return renderer_.read_pixel(x * window_.width() / 1920, y * window_.height() / 1080, window_.height());
  }
  // The drawn frame at every `step` virtual pixels.
  std::vector<Sample> Frame() {
    Draw();
    std::vector<Sample> samples;
    for (int y = step / 2; y < 1080; y += step)
      for (int x = step / 2; x < 1920; x += step)
        samples.push_back({x, y, Pixel(x, y)});
    return samples;
  }
  static int Count(const std::vector<Sample>& frame, const std::function<bool(const Sample&)>& which) {
    return static_cast<int>(std::count_if(frame.begin(), frame.end(), which));
  }
  static int Differences(const std::vector<Sample>& a, const std::vector<Sample>& b) {
    int n = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
      n += Near(a[i].color, b[i].color, 0.0f) ? 0 : 1;
    return n;
  }
  engine::UiLabel& AddLabel(const char* text, const Color& color, const ScreenRect& rect,
                            engine::SceneObject* parent) {
    auto* label = world().create_object(text, parent).add_component<engine::UiLabel>();
    label->set_text(text);
    label->set_color(color);
    label->set_font_size(60);
    label->set_alignment("middle_center");
    label->set_rect(rect);
    return *label;
  }

  engine::DisplayWindow window_;
  engine::FrameRenderer renderer_;
};

// Pure yellow does not occur on the map; only labels drawn in it.
bool Yellow(const Sample& s) {
  return s.color.r > 0.9f && s.color.g > 0.9f && s.color.b < 0.1f;
}

// A panel at alpha 0 leaves the frame exactly as it is without it, itself or nested; at alpha 1 the
// same panel shows.
TEST_F(WindowUiTest, APanelAtAlphaZeroLeavesTheFrameUnchanged) {
  world().load_scene("Map");
  world().run_frames(3);
  const std::vector<Sample> without = Frame();

  engine::SceneObject& outer = world().create_object("Outer");
  auto* outer_panel = outer.add_component<engine::UiPanel>();
  engine::SceneObject& inner = world().create_object("Inner", &outer);
  auto* inner_panel = inner.add_component<engine::UiPanel>();
  auto* image = inner.add_component<engine::UiImage>();
  image->set_color({1.0f, 0.0f, 0.0f, 1.0f});
  image->set_rect({0, 0, 1920, 1080});
  AddLabel("Hidden", {1, 1, 0, 1}, {600, 400, 700, 120}, &inner);

  outer_panel->set_alpha(0.0f);
  EXPECT_EQ(Differences(without, Frame()), 0) << "outer panel at alpha 0";
  outer_panel->set_alpha(1.0f);
  inner_panel->set_alpha(0.0f);
  EXPECT_EQ(Differences(without, Frame()), 0) << "inner panel at alpha 0";
  inner_panel->set_alpha(1.0f);
  const std::vector<Sample> shown = Frame();
  EXPECT_GT(Differences(without, shown), static_cast<int>(shown.size()) / 2);
  EXPECT_TRUE(Near(Pixel(100, 100), {1, 0, 0, 1}));
}

// A label's text is drawn in its colour inside its rectangle and nowhere outside it when it fits;
// faded by its panel it is a blend, not its colour.
TEST_F(WindowUiTest, ALabelsTextLiesInsideItsRectangle) {
  world().load_scene("Map");
  world().run_frames(3);
  ASSERT_EQ(Count(Frame(), Yellow), 0) << "the map has no yellow of its own here";
  engine::SceneObject& panel_object = world().create_object("Panel");
  auto* panel = panel_object.add_component<engine::UiPanel>();
  const ScreenRect box{600, 400, 700, 120};
  AddLabel("Label Test", {1, 1, 0, 1}, box, &panel_object);
  const std::vector<Sample> frame = Frame();
  const int inside = Count(frame, [&](const Sample& s) { return Yellow(s) && Inside(box, s.x, s.y); });
  const int outside = Count(frame, [&](const Sample& s) { return Yellow(s) && !Inside(box, s.x, s.y); });
  EXPECT_GT(inside, 40);
  EXPECT_EQ(outside, 0);
  // Centred: as much text left of the middle as right of it, give or take a glyph.
  const int left = Count(frame, [&](const Sample& s) { return Yellow(s) && s.x < 950; });
  EXPECT_NEAR(left, inside - left, inside / 4);

  panel->set_alpha(0.5f);
  EXPECT_EQ(Count(Frame(), Yellow), 0);
}

// The UI drawn without a font has no text but all its shapes; the missing font is said once.
TEST_F(WindowUiTest, WithoutAFontTheUiIsDrawnWithoutText) {
  engine::LogCapture log;
  engine::UiRenderer ui("/no/such/font.ttf", "/no/such/bold.ttf");
  ASSERT_TRUE(ui.init()) << ui.error();
  EXPECT_FALSE(ui.has_text());
  EXPECT_EQ(log.count("/no/such/font.ttf"), 1) << log.text();
  world().load_scene("Map");
  world().run_frames(3);
  AddLabel("No Font", {1, 1, 0, 1}, {600, 400, 700, 120}, nullptr);
  window_.poll();
  const engine::FrameContents frame = engine::FrameContents::gather(world());
  ui.draw(frame.ui, nullptr, window_.width(), window_.height());
  ui.draw(frame.ui, nullptr, window_.width(), window_.height());
  EXPECT_TRUE(Near(Pixel(1820, 540), {1, 1, 1, 1})) << "the arrow button is still drawn";
  EXPECT_FALSE(Yellow({0, 0, Pixel(950, 460)}));
  EXPECT_EQ(log.count("font"), 1) << log.text();
}

// What lies below a scroll view shows only inside its viewport.
TEST_F(WindowUiTest, AScrollViewCutsItsContentToItsViewport) {
  world().load_scene("Map");
  world().run_frames(3);
  const ScreenRect viewport{600, 300, 600, 400};
  engine::SceneObject& list = world().create_object("List");
  list.add_component<engine::UiScrollView>()->set_rect(viewport);
  auto* item = world().create_object("Item", &list).add_component<engine::UiImage>();
  item->set_color({1, 0, 0, 1});
  item->set_rect({0, 0, 1920, 1080});
  const std::vector<Sample> frame = Frame();
  const auto red = [](const Sample& s) { return Near(s.color, {1, 0, 0, 1}); };
  EXPECT_EQ(Count(frame, [&](const Sample& s) { return red(s) && !Inside(viewport, s.x, s.y); }), 0);
  EXPECT_EQ(Count(frame, [&](const Sample& s) { return !red(s) && Inside(viewport, s.x, s.y); }), 0);
}

// In "Menu" with every level open, the last level's button (the only pure green one) is drawn where
// the levels list's content has scrolled it and only inside the list's viewport: out of sight below
// at first, at the top of its rest place less the scroll once scrolled to the end, cut at the
// viewport's bottom edge part way.
TEST_F(WindowUiTest, TheLevelsListIsDrawnWhereItHasScrolled) {
  GameModel::SetLevelUnlocked(15);
  // The first-run policy panel would cover the menu.
  store().set_int(PrivacyPolicy::kAgreedStartPolicyKey, 1);
  world().load_scene("Menu");
  world().run_frames(2);
  ASSERT_TRUE(engine::ui::press(world(), "LevelsButton"));
  // The auto-scroll is over after 4 s.
  world().run_frames(300);
  auto* list = world().find_object("LevelsList")->get_component<engine::UiScrollView>();
  const auto* level15 = world().find_object("Level15")->get_component<engine::UiButton>();
  const ScreenRect viewport = list->rect();
  const auto green = [](const Sample& s) { return s.color.r < 0.1f && s.color.g > 0.9f && s.color.b < 0.1f; };
  // The top and bottom of the green drawn, and whether any lies outside the button or the viewport.
  struct Drawn {
    int count = 0;
    int top = 1080;
    int bottom = 0;
    int astray = 0;
  };
  const auto drawn = [&] {
    Drawn d;
    const ScreenRect button = level15->screen_rect();
    for (const Sample& s : Frame()) {
      if (!green(s)) continue;
      ++d.count;
      d.top = std::min(d.top, s.y);
      d.bottom = std::max(d.bottom, s.y);
      if (!Inside(button, s.x, s.y) || !Inside(viewport, s.x, s.y)) ++d.astray;
    }
    return d;
  };
  EXPECT_EQ(drawn().count, 0) << "level 15 lies below the viewport";

  list->scroll_by({0, -2000});
  const float end_offset = list->content_offset().y;
  EXPECT_FLOAT_EQ(end_offset, -800.0f) << "the content outgrows the viewport by 800 pixels";
  const Drawn at_end = drawn();
  EXPECT_GT(at_end.count, 200);
  EXPECT_EQ(at_end.astray, 0);
  EXPECT_NEAR(at_end.top, level15->rect().y + end_offset, step);
  // The button's select frame lies over its bottom edge.
  const float frame_top =
      level15->object().find_child("SelectFrame")->get_component<engine::UiImage>()->rect().y + end_offset;
  EXPECT_NEAR(at_end.bottom, frame_top, step);

  // 150 pixels back up the button straddles the viewport's bottom edge: only the part above it shows.
  list->scroll_by({0, 150});
  const Drawn cut = drawn();
  EXPECT_GT(cut.count, 50);
  EXPECT_EQ(cut.astray, 0);
  EXPECT_NEAR(cut.top, level15->rect().y + end_offset + 150, step);
  EXPECT_NEAR(cut.bottom, viewport.y + viewport.height, step);
}

// In a mission the fire button's region takes its image's colour while a weapon is held; with none
// the HUD hides the button and the region shows something else.
TEST_F(WindowUiTest, TheFireButtonShowsItsColourWhileAWeaponIsHeld) {
  LoadPlay("Survival", 0);
  world().run_frames(90);
  engine::SceneObject* button = world().find_object("FireButton");
  ASSERT_NE(button, nullptr);
  const Color colour = button->get_component<engine::UiImage>()->color();
  GameModel::EquipWeapon(WeaponType::None);
  world().run_frames(1);
  Draw();
  EXPECT_FALSE(Near(Pixel(1740, 725), colour)) << "no weapon";
  GameModel::EquipWeapon(WeaponType::Shotgun);
  world().run_frames(1);
  Draw();
  EXPECT_TRUE(Near(Pixel(1740, 725), colour));
  EXPECT_TRUE(Near(Pixel(1625, 705), colour)) << "its corner";
  EXPECT_FALSE(Near(Pixel(1610, 725), colour)) << "left of it";
}

// A second after the player dies in a level the game-over panel shows its title in its label's colour.
TEST_F(WindowUiTest, TheGameOverPanelShowsAfterThePlayerDies) {
  GameModel::LevelIndex = 1;
  LoadPlay("GameLevels", 0);
  world().run_frames(90);
  engine::SceneObject* title = world().find_object("GameOver");
  const auto* label =
      world().find_object("LevelsHud")->find_child("GameOver/Title")->get_component<engine::UiLabel>();
  ASSERT_NE(label, nullptr);
  const ScreenRect box = label->rect().empty() ? ScreenRect{0, 0, 1920, 1080} : label->rect();
  const auto titled = [&](const Sample& s) { return Inside(box, s.x, s.y) && Near(s.color, label->color()); };
  const int before = Count(Frame(), titled);
  ASSERT_EQ(title, nullptr) << "the panel is hidden in play";

  GameModel::DamagePlayer(2.0f);
  world().run_frames(70);
  ASSERT_NE(world().find_object("GameOver"), nullptr) << "the panel shows a second after the death";
  EXPECT_GT(Count(Frame(), titled), before + 20);
}

// A kill answered by the HUD shows its text on the screen under the time survived, in its colour,
// wherever the kill happened: the text is part of the HUD, not of the world.
TEST_F(WindowUiTest, AKillTextIsDrawnOnTheHudUnderTheTimeSurvived) {
  LoadPlay("Survival", 0);
  world().run_frames(90);
  const auto white = [](const Sample& s) { return s.color.r > 0.9f && s.color.g > 0.9f && s.color.b > 0.9f; };
  const std::vector<Sample> before = Frame();
  GameModel::OnEnemyKilled();
  world().run_frames(1);
  ASSERT_NE(world().find_object("GoodKill"), nullptr) << "the HUD answers the kill";
  const std::vector<Sample> after = Frame();
  int left = 1920;
  int right = 0;
  int top = 1080;
  int bottom = 0;
  int n = 0;
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (!white(after[i]) || white(before[i])) continue;
    left = std::min(left, after[i].x);
    right = std::max(right, after[i].x);
    top = std::min(top, after[i].y);
    bottom = std::max(bottom, after[i].y);
    ++n;
  }
  ASSERT_GT(n, 30);
  EXPECT_NEAR((left + right) / 2, 960, 60);
  EXPECT_NEAR((top + bottom) / 2, 340, 40);
  EXPECT_GE(top, 260);
  EXPECT_LE(bottom, 420);
}

}  // namespace
}  // namespace fivezones::testing
