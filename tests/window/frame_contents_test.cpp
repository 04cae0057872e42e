#include "platform/window/frame_contents.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_panel.h"
#include "support/game/game_fixture.h"

namespace fivezones::testing {
namespace {

using engine::FrameContents;

const FrameContents::Rect* RectAt(const FrameContents& frame, const engine::ScreenRect& rect) {
  const auto found = std::find_if(frame.rects.begin(), frame.rects.end(),
                                  [&](const FrameContents::Rect& r) { return r.rect == rect; });
  return found == frame.rects.end() ? nullptr : &*found;
}

class FrameContentsTest : public GameFixture {
 protected:
  engine::Camera& AddCamera(engine::CameraClearFlags flags) {
    engine::SceneObject& object = world().create_object("Camera");
    object.set_tag(std::string(engine::Camera::main_camera_tag));
    auto* camera = object.add_component<engine::Camera>();
    camera->set_clear_flags(flags);
    camera->set_background_color({0.1f, 0.2f, 0.3f, 0.0f});
    return *camera;
  }
};

// The map clears to its camera's background and shows its zone arrows where their buttons sit.
TEST_F(FrameContentsTest, TheMapShowsItsBackgroundAndItsArrows) {
  world().load_scene("Map");
  world().run_frames(3);
  ASSERT_EQ(world().content_error_count(), 0);
  const FrameContents frame = FrameContents::gather(world());
  ASSERT_TRUE(frame.has_camera);
  EXPECT_NEAR(frame.clear_color.r, 0x3A / 255.0f, 1e-4f);
  EXPECT_NEAR(frame.clear_color.g, 0x6E / 255.0f, 1e-4f);
  EXPECT_NEAR(frame.clear_color.b, 0xA5 / 255.0f, 1e-4f);
  EXPECT_EQ(frame.clear_color.a, 1.0f);
  EXPECT_NE(RectAt(frame, {1760, 480, 120, 120}), nullptr) << "NextZone";
  EXPECT_NE(RectAt(frame, {40, 480, 120, 120}), nullptr) << "PreviousZone";
}

// A sky is not drawn: under fog the frame starts from the fog colour, else from the background;
// a solid colour stays the background whatever the fog.
TEST_F(FrameContentsTest, ClearColourFollowsTheCameraAndTheFog) {
  auto& settings = *world().system<engine::RenderSettings>();
  settings.set_fog_color({0.6f, 0.5f, 0.4f, 1.0f});
  engine::Camera& camera = AddCamera(engine::CameraClearFlags::skybox);
  const auto red = [&] { return FrameContents::gather(world()).clear_color.r; };
  settings.set_fog(true);
  EXPECT_FLOAT_EQ(red(), 0.6f);
  settings.set_fog(false);
  EXPECT_FLOAT_EQ(red(), 0.1f);
  settings.set_fog(true);
  camera.set_clear_flags(engine::CameraClearFlags::solid_color);
  EXPECT_FLOAT_EQ(red(), 0.1f);
}

// A renderer's box is its collider's bounds; without one its transform's; a hidden one is not drawn.
TEST_F(FrameContentsTest, RenderersBecomeBoxesOfTheirColliderOrTransform) {
  engine::SceneObject& crate = world().create_object("Crate");
  crate.transform().set_position({2.0f, 0.0f, 5.0f});
  crate.add_component<engine::BoxCollider>()->set_size({2.0f, 4.0f, 6.0f});
  auto* renderer = crate.add_component<engine::Renderer>();
  engine::Material red("Red");
  red.set_color({1.0f, 0.0f, 0.0f, 1.0f});
  renderer->set_materials({red});
  engine::SceneObject& post = world().create_object("Post");
  post.transform().set_position({-3.0f, 1.0f, 0.0f});
  post.transform().set_local_scale({0.5f, 3.0f, 0.5f});
  post.add_component<engine::Renderer>();

  FrameContents frame = FrameContents::gather(world());
  ASSERT_EQ(frame.shapes.size(), 2u);
  const glm::vec4 crate_corner = frame.shapes[0].model * glm::vec4(0.5f, 0.5f, 0.5f, 1.0f);
  EXPECT_NEAR(crate_corner.x, 3.0f, 1e-4f);
  EXPECT_NEAR(crate_corner.y, 2.0f, 1e-4f);
  EXPECT_NEAR(crate_corner.z, 8.0f, 1e-4f);
  EXPECT_EQ(frame.shapes[0].color, (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
  const glm::vec4 post_top = frame.shapes[1].model * glm::vec4(0.0f, 0.5f, 0.0f, 1.0f);
  EXPECT_NEAR(post_top.x, -3.0f, 1e-4f);
  EXPECT_NEAR(post_top.y, 2.5f, 1e-4f);

  renderer->set_enabled(false);
  frame = FrameContents::gather(world());
  EXPECT_EQ(frame.shapes.size(), 1u);
}

// A widget shows its image's colour at its panels' alpha, cut to its fill; at alpha 0 it is gone.
TEST_F(FrameContentsTest, WidgetsShowTheirImageUnderTheirPanels) {
  engine::SceneObject& panel_object = world().create_object("Panel");
  auto* panel = panel_object.add_component<engine::UiPanel>();
  engine::SceneObject& button_object = world().create_object("Button", &panel_object);
  auto* image = button_object.add_component<engine::UiImage>();
  image->set_color({0.0f, 1.0f, 0.0f, 0.8f});
  image->set_fill_amount(0.25f);
  button_object.add_component<engine::UiButton>()->set_rect({100, 200, 400, 50});
  world().create_object("Bare").add_component<engine::UiButton>()->set_rect({0, 0, 10, 10});

  panel->set_alpha(0.5f);
  FrameContents frame = FrameContents::gather(world());
  ASSERT_EQ(frame.rects.size(), 1u) << "a widget without an image draws nothing";
  EXPECT_EQ(frame.rects[0].rect, (engine::ScreenRect{100, 200, 100, 50}));
  EXPECT_FLOAT_EQ(frame.rects[0].color.a, 0.4f);
  EXPECT_FLOAT_EQ(frame.rects[0].color.g, 1.0f);

  panel->set_alpha(0.0f);
  EXPECT_TRUE(FrameContents::gather(world()).rects.empty());
  panel->set_alpha(1.0f);
  image->set_enabled(false);
  EXPECT_TRUE(FrameContents::gather(world()).rects.empty());
}

}  // namespace
}  // namespace fivezones::testing
