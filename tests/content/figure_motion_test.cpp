// The figures of the shipped characters move with their clips: legs stride while a run plays and come
// back to a standing pose at rest, with the feet on the ground.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "game/game_components.h"
#include "gameplay/player/stickman_controller.h"
#include "platform/anim/clip_animation.h"
#include "platform/base/log_capture.h"
#include "platform/core/world.h"
#include "platform/engine_components.h"
#include "platform/render/renderer.h"

namespace fivezones {
namespace {

using engine::Vec3;

struct FigureCase {
  const char* path;
  // From the template's root: the object whose animation plays the run ("" for the root itself).
  const char* legs_animation;
  const char* run_clip;
  std::vector<std::string> legs;  // left first, then its partner on the other side
};

void PrintTo(const FigureCase& c, std::ostream* os) {
  *os << c.path;
}

const FigureCase kFigures[] = {
    {"Game/Player", "Model/Legs", "Run", {"LegLeft", "LegRight"}},
    {"Game/EnemyGun", "Model", "Run", {"LegLeft", "LegRight"}},
    {"Game/EnemyMelee", "", "Run", {"LegLeft", "LegRight"}},
    {"Game/EnemyMeleeSword", "", "Run", {"LegLeft", "LegRight"}},
    {"Game/EnemyMeleeKnight", "", "Run", {"LegLeft", "LegRight"}},
    {"Game/EnemyZombie", "", "Walk0", {"LegLeft", "LegRight"}},
    {"Game/EnemyAlien", "", "Run", {"LegLeft", "LegRight"}},
    {"Game/EnemySpider", "", "Walk", {"LegLeft0", "LegRight0"}},
};

class FigureMotion : public ::testing::TestWithParam<FigureCase> {
 protected:
  void SetUp() override {
    RegisterGameComponents(world->registry());
    root = world->instantiate(GetParam().path, {0, 0, 0}, engine::quat_identity);
    ASSERT_NE(root, nullptr);
    figure = root->find_child("Figure");
    ASSERT_NE(figure, nullptr);
    engine::SceneObject* animated =
        *GetParam().legs_animation ? root->find_child(GetParam().legs_animation) : root;
    ASSERT_NE(animated, nullptr);
    animation = animated->get_component<engine::ClipAnimation>();
    ASSERT_NE(animation, nullptr);
    // The player's controller picks its clips from the stick; here the test picks them.
    if (auto* controller = root->get_component<StickmanController>()) controller->set_enabled(false);
  }

  // The two ends of a leg's capsule, in the world.
  std::pair<Vec3, Vec3> ends(const std::string& leg) const {
    const engine::SceneObject* part = figure->find_child(leg);
    const auto* renderer = part->get_component<engine::Renderer>();
    const Vec3 half{0.0f, renderer->size().y / 2.0f, 0.0f};
    return {part->transform().transform_point(renderer->offset() - half),
            part->transform().transform_point(renderer->offset() + half)};
  }
  // How far forward (+z) the leg's lower end stands from its upper end.
  float reach(const std::string& leg) const {
    const auto [low, high] = ends(leg);
    return (low.y < high.y ? low : high).z - (low.y < high.y ? high : low).z;
  }

  std::unique_ptr<engine::World> world = engine::make_world();
  engine::SceneObject* root = nullptr;
  engine::SceneObject* figure = nullptr;
  engine::ClipAnimation* animation = nullptr;
};

TEST_P(FigureMotion, LegsStrideWhileTheRunPlaysAndStandAgainAtRest) {
  const FigureCase& c = GetParam();
  engine::LogCapture log;
  const std::string& left = c.legs[0];
  const std::string& right = c.legs[1];
  // Past the enemies' set-up, which (without a player about) leaves them standing.
  world->run_frames(5);
  const float left_at_rest = reach(left);
  const float right_at_rest = reach(right);
  if (c.path != std::string("Game/EnemySpider")) {
    // A standing stickman's feet touch the ground.
    for (const std::string& leg : c.legs) {
      const auto [low, high] = ends(leg);
      EXPECT_NEAR(std::min(low.y, high.y), root->transform().position().y, 0.03f) << leg;
    }
  }

  ASSERT_TRUE(animation->play(c.run_clip));
  // In the clip's own time: the spider walks its clip at half speed.
  const float length = animation->clip(c.run_clip)->length() / animation->clip(c.run_clip)->speed();
  world->tick(length / 4.0f);
  const float left_stride = reach(left) - left_at_rest;
  const float right_stride = reach(right) - right_at_rest;
  // A quarter of the way through the stride the legs are apart, one forward and one back.
  EXPECT_GT(std::fabs(left_stride), 0.1f);
  EXPECT_LT(left_stride * right_stride, 0.0f) << left_stride << " " << right_stride;
  world->tick(length / 2.0f);
  EXPECT_LT((reach(left) - left_at_rest) * left_stride, 0.0f) << "half a stride later the legs swap";

  animation->stop();
  world->tick();
  EXPECT_NEAR(reach(left), left_at_rest, 1e-4f);
  EXPECT_NEAR(reach(right), right_at_rest, 1e-4f);
  EXPECT_FALSE(log.contains("which is not there")) << log.text();
}

INSTANTIATE_TEST_SUITE_P(Characters, FigureMotion, ::testing::ValuesIn(kFigures));

}  // namespace
}  // namespace fivezones
