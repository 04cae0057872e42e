#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <set>
#include <utility>

#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/services/application_stand_in.h"
#include "platform/services/services.h"
#include "platform/window/display_window.h"
#include "platform/window/frame_contents.h"
#include "platform/window/frame_renderer.h"
#include "platform/window/screenshot_writer.h"
#include "services/screen_shot_maker.h"
#include "support/engine/temp_dir.h"
#include "support/game/play_scene_fixture.h"

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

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
class WindowFrameTest : public PlaySceneFixture {
 protected:
  void SetUp() override {
    PlaySceneFixture::SetUp();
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

  // The virtual-screen pixel a world point is drawn at.
  std::pair<int, int> PixelOf(const engine::Vec3& point) {
    const engine::FrameContents frame = engine::FrameContents::gather(world());
    const glm::vec4 clip =
        frame.projection(static_cast<float>(width) / height) * frame.view * glm::vec4(point, 1.0f);
    const float x = clip.x / clip.w;
    const float y = clip.y / clip.w;
    return {static_cast<int>((x + 1.0f) * 0.5f * 1920.0f), static_cast<int>((1.0f - y) * 0.5f * 1080.0f)};
  }
  engine::Color PixelAt(const engine::Vec3& point) {
    const auto [x, y] = PixelOf(point);
    return Pixel(x, y);
  }
  // A camera at the origin looking along +Z at a black background, everything lit white by the
  // ambient light alone.
  void SetUpPlainView() {
    auto& settings = *world().system<engine::RenderSettings>();
    settings.set_fog(false);
    settings.set_ambient_light({1.0f, 1.0f, 1.0f, 1.0f});
    settings.set_ambient_intensity(1.0f);
    engine::SceneObject& eye = world().create_object("Eye");
    auto* camera = eye.add_component<engine::Camera>();
    camera->set_main(true);
    camera->set_clear_flags(engine::CameraClearFlags::solid_color);
    camera->set_background_color({0.0f, 0.0f, 0.0f, 1.0f});
  }
  engine::Renderer& AddShape(engine::RenderShape shape, const engine::Vec3& position, float size,
                             const engine::Color& color) {
    engine::SceneObject& object = world().create_object("Shape");
    object.transform().set_position(position);
    auto* renderer = object.add_component<engine::Renderer>();
    renderer->set_shape(shape);
    renderer->set_size(engine::Vec3(size));
    engine::Material material("Paint");
    material.set_color(color);
    renderer->set_materials({material});
    return *renderer;
  }
  // The PNG at `file`, decoded: its size and whether it holds more than one colour.
  struct Png {
    int width = 0;
    int height = 0;
    std::size_t colours = 0;
  };
  static Png Decode(const std::filesystem::path& file) {
    Png png;
    int channels = 0;
    unsigned char* data = stbi_load(file.string().c_str(), &png.width, &png.height, &channels, 4);
    if (data == nullptr) return png;
    std::set<unsigned> colours;
    const auto count = static_cast<std::size_t>(png.width) * static_cast<std::size_t>(png.height);
    for (std::size_t i = 0; i < count; i += 97) {
      const unsigned char* p = data + i * 4;
      colours.insert(static_cast<unsigned>(p[0]) << 16 | static_cast<unsigned>(p[1]) << 8 | p[2]);
    }
    stbi_image_free(data);
    png.colours = colours.size();
    return png;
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
  SetUpPlainView();
  auto& settings = *world().system<engine::RenderSettings>();
  settings.set_fog(true);
  settings.set_fog_mode(engine::FogMode::linear);
  settings.set_fog_start(10.0f);
  settings.set_fog_end(50.0f);
  settings.set_fog_color({0.8f, 0.2f, 0.6f, 1.0f});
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

// The exponential fogs keep exp(-density x distance) of a surface's colour, the squared one
// exp(-(density x distance)^2): a white wall 10 m ahead under black fog of density 0.05.
TEST_F(WindowFrameTest, ExponentialFogsThickenByTheirDensity) {
  SetUpPlainView();
  auto& settings = *world().system<engine::RenderSettings>();
  settings.set_fog(true);
  settings.set_fog_color({0.0f, 0.0f, 0.0f, 1.0f});
  settings.set_fog_density(0.05f);
  AddShape(engine::RenderShape::box, {0.0f, 0.0f, 11.0f}, 2.0f, {1.0f, 1.0f, 1.0f, 1.0f});
  const struct {
    engine::FogMode mode;
    float keep;
  } cases[] = {{engine::FogMode::exponential, std::exp(-0.5f)},
               {engine::FogMode::exponential_squared, std::exp(-0.25f)}};
  for (const auto& c : cases) {
    settings.set_fog_mode(c.mode);
    Draw();
    ExpectColour(Pixel(960, 540), {c.keep, c.keep, c.keep, 1.0f}, "the wall through the fog");
  }
}

// A red box straight ahead shows red at its projected centre; a ball of the same place shows the
// background at its bounding square's corner, where a box would still be.
TEST_F(WindowFrameTest, PrimitivesCoverTheirOwnShapeOnScreen) {
  SetUpPlainView();
  engine::Renderer& box =
      AddShape(engine::RenderShape::box, {0.0f, 0.0f, 5.0f}, 1.0f, {1.0f, 0.0f, 0.0f, 1.0f});
  Draw();
  ExpectColour(PixelAt({0.0f, 0.0f, 5.0f}), {1.0f, 0.0f, 0.0f, 1.0f}, "the box's centre");
  ExpectColour(PixelAt({0.45f, 0.45f, 4.5f}), {1.0f, 0.0f, 0.0f, 1.0f}, "near the box's corner");
  box.set_shape(engine::RenderShape::sphere);
  box.set_size(engine::Vec3(2.0f));
  Draw();
  ExpectColour(PixelAt({0.0f, 0.0f, 5.0f}), {1.0f, 0.0f, 0.0f, 1.0f}, "the ball's centre");
  // The ball's outline at 5 m is 1.02 m across from its centre in its plane; the corner is 1.13 m.
  ExpectColour(PixelAt({0.8f, 0.8f, 5.0f}), {0.0f, 0.0f, 0.0f, 1.0f}, "the ball's bounding corner");
  ExpectColour(PixelAt({0.6f, 0.6f, 5.0f}), {1.0f, 0.0f, 0.0f, 1.0f}, "inside the ball's outline");
  // From inside a solid only its far side's back is seen, and that is not drawn.
  AddShape(engine::RenderShape::box, {0.0f, 0.0f, 0.0f}, 4.0f, {0.0f, 1.0f, 0.0f, 1.0f});
  Draw();
  ExpectColour(PixelAt({0.0f, 0.0f, 5.0f}), {1.0f, 0.0f, 0.0f, 1.0f}, "the ball seen from inside a box");
}

// A material at alpha 0 leaves the frame as it was; at half alpha it blends half over what is behind.
TEST_F(WindowFrameTest, AlphaBlendsAndAtZeroLeavesTheFrameUnchanged) {
  SetUpPlainView();
  AddShape(engine::RenderShape::box, {0.0f, 0.0f, 20.0f}, 30.0f, {0.0f, 0.0f, 1.0f, 1.0f});
  AddShape(engine::RenderShape::box, {3.0f, 0.0f, 8.0f}, 1.0f, {0.0f, 1.0f, 0.0f, 1.0f});
  Draw();
  const std::pair<int, int> probes[] = {{960, 540}, {1300, 540}, {200, 100}, {1700, 900}};
  std::vector<engine::Color> before;
  for (const auto& [x, y] : probes)
    before.push_back(Pixel(x, y));
  engine::Renderer& glass =
      AddShape(engine::RenderShape::box, {0.0f, 0.0f, 3.0f}, 2.0f, {1.0f, 0.0f, 0.0f, 0.0f});
  Draw();
  for (std::size_t i = 0; i < before.size(); ++i)
    ExpectColour(Pixel(probes[i].first, probes[i].second), before[i], "under an invisible pane");
  glass.materials().front().set_color({1.0f, 0.0f, 0.0f, 0.5f});
  Draw();
  ExpectColour(Pixel(960, 540), {0.5f, 0.0f, 0.5f, 1.0f}, "half red over blue");
}

// A point light lights what lies within its range and nothing beyond; a spot light only inside its
// cone.
TEST_F(WindowFrameTest, PointAndSpotLightsLightWithinTheirReach) {
  SetUpPlainView();
  world().system<engine::RenderSettings>()->set_ambient_intensity(0.0f);
  AddShape(engine::RenderShape::box, {-2.0f, 0.0f, 10.0f}, 2.0f, {1.0f, 1.0f, 1.0f, 1.0f});
  AddShape(engine::RenderShape::box, {2.0f, 0.0f, 10.0f}, 2.0f, {1.0f, 1.0f, 1.0f, 1.0f});
  engine::SceneObject& lamp = world().create_object("Lamp");
  lamp.transform().set_position({-2.0f, 0.0f, 7.0f});
  auto* light = lamp.add_component<engine::Light>();
  light->set_light_type(engine::LightType::point);
  light->set_range(4.0f);
  light->set_intensity(3.0f);
  Draw();
  const engine::Color lit = PixelAt({-2.0f, 0.0f, 9.0f});
  EXPECT_GT(lit.r, 0.3f) << "the box 2 m from the lamp";
  ExpectColour(PixelAt({2.0f, 0.0f, 9.0f}), {0.0f, 0.0f, 0.0f, 1.0f}, "the box out of its range");

  // The same lamp as a narrow spot pointing away from the boxes lights neither.
  light->set_light_type(engine::LightType::spot);
  light->set_spot_angle(20.0f);
  lamp.transform().set_rotation(glm::angleAxis(glm::radians(180.0f), engine::Vec3{0.0f, 1.0f, 0.0f}));
  Draw();
  ExpectColour(PixelAt({-2.0f, 0.0f, 9.0f}), {0.0f, 0.0f, 0.0f, 1.0f}, "behind the spot");
  lamp.transform().set_rotation(engine::quat_identity);
  Draw();
  EXPECT_GT(PixelAt({-2.0f, 0.0f, 9.0f}).r, 0.3f) << "inside the spot's cone";
}

// In a mission of Detroit 2035 the far ground, beyond the fog's end, has the zone's fog colour, and
// the sky above the horizon its background.
TEST_F(WindowFrameTest, TheFarGroundOfAFoggyZoneHasItsFogColour) {
  LoadPlay("Survival", 3, std::pair{3, 0});
  // Past the HUD's white fade-in, which covers the screen for its first second.
  world().run_frames(90);
  ASSERT_EQ(world().content_error_count(), 0);
  Draw();
  const engine::FrameContents frame = engine::FrameContents::gather(world());
  ASSERT_TRUE(frame.has_camera);
  engine::Vec3 ahead = glm::inverse(frame.view)[2];
  ahead.y = 0.0f;
  ahead = glm::normalize(ahead);
  const engine::Vec3 eye = frame.camera_position;
  // 130 m along the ground ahead: past the fog's end (110 m), short of the boundary walls.
  const auto [x, y] = PixelOf({eye.x + ahead.x * 130.0f, 0.0f, eye.z + ahead.z * 130.0f});
  ASSERT_GT(y, 0);
  ASSERT_LT(y, 1080);
  const engine::Color fog{0.25f, 0.25f, 0.35f, 1.0f};
  int foggy = 0;
  for (int dx = -800; dx <= 800; dx += 200) {
    const engine::Color c = Pixel(960 + dx, y + 4);
    if (std::abs(c.r - fog.r) < 0.01f && std::abs(c.g - fog.g) < 0.01f && std::abs(c.b - fog.b) < 0.01f)
      ++foggy;
  }
  EXPECT_GE(foggy, 5) << "of 9 pixels along the far ground";
  ExpectColour(Pixel(960, 10), {0.2f, 0.22f, 0.35f, 1.0f}, "the sky");
}

// Screenshots asked while a frame is built are written once it is drawn: PNG files of the window's
// size times the size factor, showing the picture (not one flat colour). In a mission the developer's
// screenshot tool writes the next numbered file of the data folder.
TEST_F(WindowFrameTest, ScreenshotsOfTheMapAndAMissionAreWrittenAsPngs) {
  TempDir folder;
  engine::ScreenshotWriter writer;
  world().load_scene("Map");
  world().run_frames(3);
  EXPECT_TRUE(engine::capture_screen(folder.path() / "Map.png", 1));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "Map.png")) << "written once the frame is drawn";
  Draw();
  EXPECT_EQ(writer.write_pending(window_.width(), window_.height()), 1);
  const Png map = Decode(folder.path() / "Map.png");
  EXPECT_EQ(map.width, window_.width());
  EXPECT_EQ(map.height, window_.height());
  EXPECT_GT(map.colours, 1u);

  LoadPlay("Survival", 0, std::pair{0, 0});
  world().run_frames(60);
  auto& application = *world().services().application_stand_in();
  application.set_data_folder(folder.path());
  application.set_editor(true);
  ScreenShotMaker::ResetForTests();
  ScreenShotMaker::CaptureScreenshot();
  EXPECT_TRUE(engine::capture_screen(folder.path() / "Double.png", 2));
  Draw();
  EXPECT_EQ(writer.write_pending(window_.width(), window_.height()), 2);
  EXPECT_FALSE(writer.has_pending());
  const Png mission = Decode(folder.path() / "Screens0.png");
  EXPECT_EQ(mission.width, window_.width());
  EXPECT_EQ(mission.height, window_.height());
  EXPECT_GT(mission.colours, 3u);
  const Png doubled = Decode(folder.path() / "Double.png");
  EXPECT_EQ(doubled.width, 2 * window_.width());
  EXPECT_EQ(doubled.height, 2 * window_.height());
  EXPECT_GT(doubled.colours, 3u);
  application.set_editor(false);
  ScreenShotMaker::ResetForTests();
}

}  // namespace
}  // namespace fivezones::testing
