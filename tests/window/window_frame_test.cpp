#include <gtest/gtest.h>

#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/window/display_window.h"
#include "platform/window/frame_contents.h"
#include "platform/window/frame_renderer.h"
#include "support/game/game_fixture.h"

namespace fivezones::testing {
namespace {

// Drawn at half the virtual screen: a virtual pixel (x, y) is the window's (x / 2, y / 2).
constexpr int width = 960;
constexpr int height = 540;

// One 8-bit step either way, for the rounding of the frame buffer.
void ExpectColour(const engine::Color& drawn, const engine::Color& wanted, const char* where) {
  constexpr float step = 1.5f / 255.0f;
  EXPECT_NEAR(drawn.r, wanted.r, step) << where;
  EXPECT_NEAR(drawn.g, wanted.g, step) << where;
  EXPECT_NEAR(drawn.b, wanted.b, step) << where;
}

// Frames drawn into a real window (a virtual display under the test's xvfb-run); skipped where no
// display or no OpenGL 3.3 can be had.
class WindowFrameTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    if (!window_.open("fivezones test", width, height, false))
      GTEST_SKIP() << "no window: " << window_.error();
    ASSERT_TRUE(renderer_.init()) << renderer_.error();
  }

  void Draw() {
    window_.poll();
    renderer_.draw(engine::FrameContents::gather(world()), window_.width(), window_.height());
  }
  // At virtual-screen pixel (x, y).
  engine::Color Pixel(int x, int y) const {
    return renderer_.read_pixel(x * window_.width() / 1920, y * window_.height() / 1080, window_.height());
  }

  engine::DisplayWindow window_;
  engine::FrameRenderer renderer_;
};

// The map: its camera's background where nothing is drawn, the arrow's white image inside its button,
// the dark mission panel nowhere while it is closed.
TEST_F(WindowFrameTest, TheMapDrawsItsBackgroundAndItsArrowButtons) {
  world().load_scene("Map");
  world().run_frames(3);
  ASSERT_EQ(world().content_error_count(), 0);
  Draw();
  const engine::Color background{0x3A / 255.0f, 0x6E / 255.0f, 0xA5 / 255.0f, 1.0f};
  ExpectColour(Pixel(960, 40), background, "top middle");
  ExpectColour(Pixel(1775, 495), {1.0f, 1.0f, 1.0f, 1.0f}, "inside NextZone");
  ExpectColour(Pixel(55, 495), {1.0f, 1.0f, 1.0f, 1.0f}, "inside PreviousZone");
  ExpectColour(Pixel(1700, 540), background, "left of NextZone");
}

// A box beyond the end of linear fog is drawn in the fog colour, over a different background; a box
// before the fog starts keeps its own (lit) colour.
TEST_F(WindowFrameTest, BoxesFadeIntoTheFog) {
  auto& settings = *world().system<engine::RenderSettings>();
  settings.set_fog(true);
  settings.set_fog_mode(engine::FogMode::linear);
  settings.set_fog_start(10.0f);
  settings.set_fog_end(50.0f);
  settings.set_fog_color({0.8f, 0.2f, 0.6f, 1.0f});
  settings.set_ambient_light({1.0f, 1.0f, 1.0f, 1.0f});
  settings.set_ambient_intensity(1.0f);
  engine::SceneObject& eye = world().create_object("Eye");
  auto* camera = eye.add_component<engine::Camera>();
  camera->set_main(true);
  camera->set_clear_flags(engine::CameraClearFlags::solid_color);
  camera->set_background_color({0.0f, 0.0f, 0.0f, 1.0f});
  const auto add_wall = [&](float x, float z) {
    engine::SceneObject& wall = world().create_object("Wall");
    wall.transform().set_position({x, 0.0f, z});
    wall.transform().set_local_scale({4.0f, 4.0f, 1.0f});
    engine::Material green("Green");
    green.set_color({0.0f, 1.0f, 0.0f, 1.0f});
    wall.add_component<engine::Renderer>()->set_materials({green});
  };
  add_wall(-20.0f, 80.0f);
  add_wall(1.0f, 5.0f);
  Draw();
  ExpectColour(Pixel(10, 10), {0.0f, 0.0f, 0.0f, 1.0f}, "background");
  // Seen at 60 degrees high on 16:9, the far wall's centre falls at x 726, the near one's at 1168.
  ExpectColour(Pixel(726, 540), {0.8f, 0.2f, 0.6f, 1.0f}, "far wall");
  ExpectColour(Pixel(1168, 540), {0.0f, 1.0f, 0.0f, 1.0f}, "near wall");
}

}  // namespace
}  // namespace fivezones::testing
