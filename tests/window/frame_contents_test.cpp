#include "platform/window/frame_contents.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/core/scene_object.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/character_body.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"
#include "scenefx/billboard.h"
#include "support/game/game_fixture.h"

namespace fivezones::testing {
namespace {

using engine::FrameContents;
using engine::Primitive;

// Where a shape's mesh point `local` lands in the world.
engine::Vec3 At(const FrameContents::Shape& shape, const engine::Vec3& local) {
  return engine::Vec3(shape.model * glm::vec4(local, 1.0f));
}

void ExpectNear(const engine::Vec3& got, const engine::Vec3& wanted, const char* what) {
  EXPECT_NEAR(got.x, wanted.x, 1e-4f) << what;
  EXPECT_NEAR(got.y, wanted.y, 1e-4f) << what;
  EXPECT_NEAR(got.z, wanted.z, 1e-4f) << what;
}

class FrameContentsTest : public GameFixture {
 protected:
  engine::Renderer& AddShape(const char* name, engine::RenderShape shape, const engine::Vec3& size,
                             const engine::Vec3& offset = engine::Vec3(0.0f)) {
    auto* renderer = world().create_object(name).add_component<engine::Renderer>();
    renderer->set_shape(shape);
    renderer->set_size(size);
    renderer->set_offset(offset);
    return *renderer;
  }
  void SetAlpha(engine::Renderer& renderer, float alpha) {
    engine::Material material("Tinted");
    material.set_color({0.2f, 0.4f, 0.6f, alpha});
    renderer.set_materials({material});
  }
  engine::Light& AddLight(engine::LightType type, const engine::Vec3& position, float intensity = 1.0f) {
    engine::SceneObject& object = world().create_object("Lamp");
    object.transform().set_position(position);
    auto* light = object.add_component<engine::Light>();
    light->set_light_type(type);
    light->set_intensity(intensity);
    return *light;
  }
  engine::Camera& AddCamera(engine::CameraClearFlags flags) {
    engine::SceneObject& object = world().create_object("Camera");
    object.set_tag(std::string(engine::Camera::main_camera_tag));
    auto* camera = object.add_component<engine::Camera>();
    camera->set_clear_flags(flags);
    camera->set_background_color({0.1f, 0.2f, 0.3f, 0.0f});
    return *camera;
  }
};

// The map clears to its camera's background.
TEST_F(FrameContentsTest, TheMapShowsItsBackground) {
  world().load_scene("Map");
  world().run_frames(3);
  ASSERT_EQ(world().content_error_count(), 0);
  const FrameContents frame = FrameContents::gather(world());
  ASSERT_TRUE(frame.has_camera);
  EXPECT_NEAR(frame.clear_color.r, 0x3A / 255.0f, 1e-4f);
  EXPECT_NEAR(frame.clear_color.g, 0x6E / 255.0f, 1e-4f);
  EXPECT_NEAR(frame.clear_color.b, 0xA5 / 255.0f, 1e-4f);
  EXPECT_EQ(frame.clear_color.a, 1.0f);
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

// A primitive fills its size round its offset, both in its object's axes, and turns and scales with
// the object.
TEST_F(FrameContentsTest, APrimitiveIsPlacedByItsSizeOffsetAndObject) {
  engine::Renderer& ball =
      AddShape("Ball", engine::RenderShape::sphere, {1.0f, 2.0f, 3.0f}, {0.0f, 1.0f, 0.0f});
  engine::Transform& t = ball.transform();
  t.set_position({5.0f, 0.0f, 0.0f});
  t.set_local_scale({2.0f, 2.0f, 2.0f});
  t.set_rotation(glm::angleAxis(glm::radians(90.0f), engine::Vec3{0.0f, 1.0f, 0.0f}));
  const FrameContents frame = FrameContents::gather(world());
  ASSERT_EQ(frame.shapes.size(), 1u);
  EXPECT_EQ(frame.shapes[0].primitive, Primitive::sphere);
  ExpectNear(At(frame.shapes[0], {0.0f, 0.5f, 0.0f}), {5.0f, 4.0f, 0.0f}, "top: (offset 1 + half of 2) x 2");
  // Its depth (3 x 2) now runs along the world's X axis.
  const engine::Vec3 front = At(frame.shapes[0], {0.0f, 0.0f, 0.5f});
  EXPECT_NEAR(std::abs(front.x - 5.0f), 3.0f, 1e-4f);
  EXPECT_NEAR(front.z, 0.0f, 1e-4f);
}

// A capsule is a cylinder between two balls as wide as it is, the whole as tall as its size; one
// shorter than its width is a single ball of its height.
TEST_F(FrameContentsTest, ACapsuleIsACylinderBetweenTwoBalls) {
  AddShape("Limb", engine::RenderShape::capsule, {0.2f, 1.0f, 0.2f}, {0.0f, 2.0f, 0.0f});
  FrameContents frame = FrameContents::gather(world());
  ASSERT_EQ(frame.shapes.size(), 3u);
  EXPECT_EQ(frame.shapes[0].primitive, Primitive::cylinder);
  ExpectNear(At(frame.shapes[0], {0.5f, 0.5f, 0.0f}), {0.1f, 2.4f, 0.0f}, "body top edge");
  EXPECT_EQ(frame.shapes[1].primitive, Primitive::sphere);
  EXPECT_EQ(frame.shapes[2].primitive, Primitive::sphere);
  ExpectNear(At(frame.shapes[1], {0.0f, -0.5f, 0.0f}), {0.0f, 1.5f, 0.0f}, "bottom of the lower cap");
  ExpectNear(At(frame.shapes[2], {0.0f, 0.5f, 0.0f}), {0.0f, 2.5f, 0.0f}, "top of the upper cap");
  ExpectNear(At(frame.shapes[2], {0.5f, 0.0f, 0.0f}), {0.1f, 2.4f, 0.0f}, "the cap is as wide as the body");

  world().find_object("Limb")->get_component<engine::Renderer>()->set_size({1.0f, 0.6f, 1.0f});
  frame = FrameContents::gather(world());
  ASSERT_EQ(frame.shapes.size(), 1u);
  EXPECT_EQ(frame.shapes[0].primitive, Primitive::sphere);
  ExpectNear(At(frame.shapes[0], {0.0f, 0.5f, 0.0f}), {0.0f, 2.3f, 0.0f}, "a short capsule's top");
}

// A renderer that takes its collider shows the collider's own solid: a ball, a capsule.
TEST_F(FrameContentsTest, ColliderRenderersShowTheColliderSolid) {
  engine::SceneObject& ball = world().create_object("Ball");
  ball.transform().set_position({0.0f, 0.0f, 3.0f});
  auto* sphere = ball.add_component<engine::SphereCollider>();
  sphere->set_radius(0.5f);
  sphere->set_center({0.0f, 1.0f, 0.0f});
  ball.add_component<engine::Renderer>();
  engine::SceneObject& pill = world().create_object("Pill");
  auto* capsule = pill.add_component<engine::CapsuleCollider>();
  capsule->set_radius(0.4f);
  capsule->set_height(2.0f);
  capsule->set_center({0.0f, 1.0f, 0.0f});
  pill.add_component<engine::Renderer>();

  const FrameContents frame = FrameContents::gather(world());
  ASSERT_EQ(frame.shapes.size(), 4u);
  EXPECT_EQ(frame.shapes[0].primitive, Primitive::sphere);
  ExpectNear(At(frame.shapes[0], {0.5f, 0.0f, 0.0f}), {0.5f, 1.0f, 3.0f}, "ball's side");
  EXPECT_EQ(frame.shapes[1].primitive, Primitive::cylinder);
  ExpectNear(At(frame.shapes[3], {0.0f, 0.5f, 0.0f}), {0.0f, 2.0f, 0.0f}, "capsule's top");
  ExpectNear(At(frame.shapes[2], {0.0f, -0.5f, 0.0f}), {0.0f, 0.0f, 0.0f}, "capsule's bottom");
}

// Every directional light lights the frame, towards the light and at its colour times its
// intensity; point and spot lights too, the spot with half its angle; a light at 0 lights nothing,
// and past the most a frame takes the local lights nearest the camera stay.
TEST_F(FrameContentsTest, EveryLightIsGathered) {
  AddLight(engine::LightType::directional, {0.0f, 0.0f, 0.0f}, 2.0f).set_color({0.5f, 0.25f, 1.0f, 1.0f});
  engine::Light& moon = AddLight(engine::LightType::directional, {0.0f, 0.0f, 0.0f});
  moon.transform().set_rotation(glm::angleAxis(glm::radians(90.0f), engine::Vec3{1.0f, 0.0f, 0.0f}));
  AddLight(engine::LightType::point, {1.0f, 2.0f, 3.0f}).set_range(6.0f);
  AddLight(engine::LightType::spot, {0.0f, 5.0f, 0.0f}).set_spot_angle(60.0f);
  AddLight(engine::LightType::point, {0.0f, 1.0f, 0.0f}, 0.0f);

  FrameContents frame = FrameContents::gather(world());
  ASSERT_EQ(frame.directional_lights.size(), 2u);
  ExpectNear(frame.directional_lights[0].to_light, {0.0f, 0.0f, -1.0f}, "towards the first sun");
  ExpectNear(frame.directional_lights[0].color, {1.0f, 0.5f, 2.0f}, "colour times intensity");
  ExpectNear(frame.directional_lights[1].to_light, -moon.transform().forward(), "towards the second");
  ASSERT_EQ(frame.local_lights.size(), 2u);
  ExpectNear(frame.local_lights[0].position, {1.0f, 2.0f, 3.0f}, "point light");
  EXPECT_FLOAT_EQ(frame.local_lights[0].range, 6.0f);
  EXPECT_FLOAT_EQ(frame.local_lights[0].cos_half_angle, -1.0f) << "a point light shines all round";
  EXPECT_NEAR(frame.local_lights[1].cos_half_angle, std::cos(glm::radians(30.0f)), 1e-5f);

  AddCamera(engine::CameraClearFlags::solid_color).transform().set_position({100.0f, 0.0f, 0.0f});
  for (int i = 0; i < 10; ++i)
    AddLight(engine::LightType::point, {100.0f + static_cast<float>(i), 0.0f, 0.0f});
  frame = FrameContents::gather(world());
  ASSERT_EQ(frame.local_lights.size(), FrameContents::max_local_lights);
  for (const auto& light : frame.local_lights)
    EXPECT_LT(light.position.x, 100.0f + static_cast<float>(FrameContents::max_local_lights))
        << "a far one kept";
}

// Opaque shapes come first in object order, then the transparent ones from the farthest to the
// nearest; a shape at alpha 0 is not there at all.
TEST_F(FrameContentsTest, TransparentShapesFollowTheOpaqueOnesFarthestFirst) {
  AddCamera(engine::CameraClearFlags::solid_color);
  engine::Renderer& near_glass =
      AddShape("NearGlass", engine::RenderShape::box, engine::Vec3(1.0f), {0.0f, 0.0f, 2.0f});
  SetAlpha(near_glass, 0.5f);
  engine::Renderer& far_glass =
      AddShape("FarGlass", engine::RenderShape::box, engine::Vec3(1.0f), {0.0f, 0.0f, 9.0f});
  SetAlpha(far_glass, 0.5f);
  engine::Renderer& ghost =
      AddShape("Ghost", engine::RenderShape::box, engine::Vec3(1.0f), {0.0f, 0.0f, 5.0f});
  SetAlpha(ghost, 0.0f);
  AddShape("Wall", engine::RenderShape::box, engine::Vec3(1.0f), {0.0f, 0.0f, 20.0f});

  const FrameContents frame = FrameContents::gather(world());
  ASSERT_EQ(frame.shapes.size(), 3u);
  EXPECT_FLOAT_EQ(frame.shapes[0].color.a, 1.0f);
  EXPECT_NEAR(At(frame.shapes[1], engine::Vec3(0.0f)).z, 9.0f, 1e-4f) << "the far glass before the near";
  EXPECT_NEAR(At(frame.shapes[2], engine::Vec3(0.0f)).z, 2.0f, 1e-4f);
}

// A quad faces along its object's forward axis, so a billboard's quad faces the camera wherever the
// camera goes.
TEST_F(FrameContentsTest, ABillboardsQuadFacesTheCamera) {
  engine::Camera& camera = AddCamera(engine::CameraClearFlags::solid_color);
  engine::Renderer& flame = AddShape("Flame", engine::RenderShape::quad, {0.7f, 0.9f, 1.0f});
  flame.transform().set_position({5.0f, 1.0f, 5.0f});
  flame.object().add_component<Billboard>();
  for (const engine::Vec3& eye : {engine::Vec3{0.0f, 1.0f, 0.0f}, engine::Vec3{12.0f, 4.0f, -3.0f}}) {
    camera.transform().set_position(eye);
    world().run_frames(1);
    const FrameContents frame = FrameContents::gather(world());
    ASSERT_EQ(frame.shapes.size(), 1u);
    EXPECT_EQ(frame.shapes[0].primitive, Primitive::quad);
    const engine::Vec3 facing =
        glm::normalize(engine::Vec3(frame.shapes[0].model * glm::vec4(0.0f, 0.0f, 1.0f, 0.0f)));
    ExpectNear(facing, glm::normalize(eye - engine::Vec3{5.0f, 1.0f, 5.0f}), "the quad's face");
  }
}

// Each living particle is a small square facing the camera near its emitter, in the colour of the
// emitter's renderer, up to the most drawn for one emitter.
TEST_F(FrameContentsTest, ParticlesAreSquaresRoundTheirEmitter) {
  AddCamera(engine::CameraClearFlags::solid_color).transform().set_position({0.0f, 0.0f, -10.0f});
  engine::SceneObject& sparks = world().create_object("Sparks");
  sparks.transform().set_position({2.0f, 1.0f, 3.0f});
  auto* system = sparks.add_component<engine::ParticleSystem>();
  system->stop(true);
  system->emit(5);
  FrameContents frame = FrameContents::gather(world());
  ASSERT_EQ(frame.shapes.size(), 5u);
  for (const FrameContents::Shape& square : frame.shapes) {
    EXPECT_EQ(square.primitive, Primitive::quad);
    EXPECT_EQ(square.color, engine::Color{});
    EXPECT_LT(glm::distance(At(square, engine::Vec3(0.0f)), engine::Vec3{2.0f, 1.0f, 3.0f}), 1.0f);
    const engine::Vec3 facing =
        glm::normalize(engine::Vec3(square.model * glm::vec4(0.0f, 0.0f, 1.0f, 0.0f)));
    EXPECT_NEAR(facing.z, -1.0f, 1e-4f) << "towards the camera behind";
  }

  SetAlpha(*sparks.add_component<engine::Renderer>(), 1.0f);
  system->emit(200);
  frame = FrameContents::gather(world());
  // The emitter's own renderer is drawn too (a unit box on its transform), first.
  ASSERT_EQ(frame.shapes.size(), 1u + static_cast<std::size_t>(FrameContents::max_particles_drawn));
  EXPECT_EQ(frame.shapes.back().color, (engine::Color{0.2f, 0.4f, 0.6f, 1.0f}));
}

// Particles fly out from their emitter at its start speed, fall by its gravity and fade as they age;
// with more than can be drawn, the newest are the ones drawn.
TEST_F(FrameContentsTest, ParticlesFlyOutFallAndFade) {
  AddCamera(engine::CameraClearFlags::solid_color).transform().set_position({0.0f, 0.0f, -10.0f});
  struct Case {
    float gravity_modifier;
    float fall;  // metres below the way out, after half a second
  };
  const Case cases[] = {{0.0f, 0.0f},
                        {1.0f, 0.5f * FrameContents::earth_gravity * 0.25f},
                        {-0.5f, -0.25f * FrameContents::earth_gravity * 0.25f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gravity_modifier);
    engine::SceneObject& sparks = world().create_object("Sparks");
    sparks.transform().set_position({2.0f, 1.0f, 3.0f});
    auto* system = sparks.add_component<engine::ParticleSystem>();
    system->stop(true);
    system->set_lifetime(2.0f);
    system->set_start_speed(2.0f);
    system->set_gravity_modifier(c.gravity_modifier);
    system->emit(6);
    world().tick(0.5f);
    const FrameContents frame = FrameContents::gather(world());
    ASSERT_EQ(frame.shapes.size(), 6u);
    for (const FrameContents::Shape& square : frame.shapes) {
      const engine::Vec3 unfallen = At(square, engine::Vec3(0.0f)) + engine::Vec3{0.0f, c.fall, 0.0f};
      EXPECT_NEAR(glm::distance(unfallen, engine::Vec3{2.0f, 1.0f, 3.0f}),
                  FrameContents::particle_spread + 2.0f * 0.5f, 1e-4f);
      EXPECT_GE(unfallen.y, 1.0f) << "out over the upper half";
      EXPECT_NEAR(square.color.a, 0.75f, 1e-4f) << "a quarter of its life gone";
    }
    world().destroy(&sparks);
    world().run_frames(1);
  }

  engine::SceneObject& sparks = world().create_object("Sparks");
  auto* system = sparks.add_component<engine::ParticleSystem>();
  system->stop(true);
  system->set_lifetime(2.0f);
  system->emit(FrameContents::max_particles_drawn);
  world().tick(1.0f);
  system->emit(10);
  const FrameContents frame = FrameContents::gather(world());
  ASSERT_EQ(frame.shapes.size(), static_cast<std::size_t>(FrameContents::max_particles_drawn));
  EXPECT_EQ(std::count_if(frame.shapes.begin(), frame.shapes.end(),
                          [](const FrameContents::Shape& s) { return s.color.a == 1.0f; }),
            10)
      << "the ten newborn are all drawn";
}

// A character's shadow lies on the ground below it, as wide as the character and a little more,
// fading as it rises and gone out of reach; it comes after the opaque shapes and before the glass.
TEST_F(FrameContentsTest, ACharacterCastsARoundShadowOnTheGroundBelowIt) {
  AddCamera(engine::CameraClearFlags::solid_color);
  engine::SceneObject& ground = world().create_object("Ground");
  ground.transform().set_position({0.0f, -0.5f, 0.0f});
  ground.add_component<engine::BoxCollider>()->set_size({40.0f, 1.0f, 40.0f});
  engine::SceneObject& walker = world().create_object("Walker");
  walker.transform().set_position({2.0f, 0.0f, 3.0f});
  auto* body = walker.add_component<engine::CharacterBody>();
  engine::Renderer& glass =
      AddShape("Glass", engine::RenderShape::box, engine::Vec3(1.0f), {0.0f, 1.0f, 8.0f});
  SetAlpha(glass, 0.5f);
  world().run_frames(1);
  const float width = 2.0f * body->radius() * FrameContents::shadow_spread;

  struct Case {
    float height;
    float alpha;  // 0: no shadow
  };
  const Case cases[] = {{0.0f, FrameContents::shadow_alpha},
                        {3.0f, FrameContents::shadow_alpha * 0.5f},
                        {FrameContents::shadow_reach + 1.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    walker.transform().set_position({2.0f, c.height, 3.0f});
    const FrameContents frame = FrameContents::gather(world());
    const auto shadow =
        std::find_if(frame.shapes.begin(), frame.shapes.end(), [](const FrameContents::Shape& s) {
          return s.primitive == Primitive::cylinder && s.color.r == 0.0f && s.color.a < 1.0f;
        });
    if (c.alpha == 0.0f) {
      EXPECT_EQ(shadow, frame.shapes.end());
      continue;
    }
    ASSERT_NE(shadow, frame.shapes.end());
    EXPECT_NEAR(shadow->color.a, c.alpha, 1e-3f);
    ExpectNear(At(*shadow, engine::Vec3(0.0f)), {2.0f, 0.02f, 3.0f}, "on the ground under the feet");
    ExpectNear(At(*shadow, {0.5f, 0.0f, 0.0f}), {2.0f + width / 2.0f, 0.02f, 3.0f},
               "as wide as the character");
    EXPECT_LT(shadow - frame.shapes.begin(), frame.shapes.end() - 1 - frame.shapes.begin())
        << "before the glass";
    EXPECT_NEAR(frame.shapes.back().color.a, 0.5f, 1e-6f);
  }
  body->set_enabled(false);
  walker.transform().set_position({2.0f, 0.0f, 3.0f});
  const FrameContents frame = FrameContents::gather(world());
  EXPECT_EQ(std::count_if(frame.shapes.begin(), frame.shapes.end(),
                          [](const FrameContents::Shape& s) { return s.primitive == Primitive::cylinder; }),
            0)
      << "a character switched off casts none";
}

}  // namespace
}  // namespace fivezones::testing
