// The shipped content, gathered for drawing: every shown renderer of a mission in play yields a
// shape in the world's units, and every kind of enemy, pickup and animal has a figure to be seen by.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gameplay/enemies/enemy_base.h"
#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "platform/window/frame_contents.h"
#include "platform/window/renderer_shapes.h"
#include "support/game/play_scene_fixture.h"

namespace fivezones::testing {
namespace {

bool Finite(const glm::mat4& m) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      if (!std::isfinite(m[c][r])) return false;
  return true;
}

// The renderers shown under an object, with their own shapes (not a collider's stand-in).
int ShapedRenderers(const engine::SceneObject& object) {
  int count = 0;
  for (const engine::Renderer* r : object.get_components_in_children<engine::Renderer>())
    if (r->shape() != engine::RenderShape::collider || r->object().get_component<engine::Collider>()) ++count;
  return count;
}

class FrameContentsScene : public PlaySceneFixture, public ::testing::WithParamInterface<int> {};

TEST_P(FrameContentsScene, EveryShownRendererOfAMissionInPlayYieldsAShape) {
  const int zone = GetParam();
  LoadPlay("Survival", zone, std::pair{zone, 0});
  world().run_frames(600);  // the spawner has put its first enemies in play
  ASSERT_EQ(world().content_error_count(), 0);

  int renderers = 0;
  for (const engine::Renderer* renderer : world().find_all<engine::Renderer>()) {
    std::vector<engine::FrameContents::Shape> shapes;
    engine::RendererShapes::append(*renderer, engine::Color{}, shapes);
    EXPECT_FALSE(shapes.empty()) << renderer->object().path();
    for (const auto& shape : shapes)
      EXPECT_TRUE(Finite(shape.model)) << renderer->object().path();
    ++renderers;
  }
  const engine::FrameContents frame = engine::FrameContents::gather(world());
  EXPECT_TRUE(frame.has_camera);
  EXPECT_GE(frame.shapes.size(), static_cast<std::size_t>(renderers) / 2);
  for (const auto& shape : frame.shapes)
    EXPECT_TRUE(Finite(shape.model));
  EXPECT_FALSE(frame.directional_lights.empty()) << "the zone's sun";

  const StickmanController* player = GameModel::Player.get();
  ASSERT_NE(player, nullptr);
  EXPECT_GE(ShapedRenderers(player->object()), 6) << "head, body, arms and legs";
  const auto enemies = world().find_all<EnemyBase>();
  EXPECT_FALSE(enemies.empty());
  for (const EnemyBase* enemy : enemies)
    EXPECT_GE(ShapedRenderers(enemy->object()), 3) << enemy->object().path();
}

INSTANTIATE_TEST_SUITE_P(Zones, FrameContentsScene, ::testing::Values(0, 1, 2, 3, 4));

// Each template the play places stands on the ground as shapes of its own colours.
class TemplateFigures : public GameFixture {};

TEST_F(TemplateFigures, EveryKindOfEnemyPickupAndAnimalHasAFigure) {
  world().load_scene("Arena");
  world().run_frames(2);
  const char* templates[] = {
      "Game/EnemyGun",
      "Game/EnemyMelee",
      "Game/EnemyMeleeSword",
      "Game/EnemyMeleeKnight",
      "Game/EnemyZombie",
      "Game/EnemyAlien",
      "Game/EnemySpider",
      "Game/GoldCoins",
      "Game/HealthSpot",
      "Game/Kitten",
      "Game/AlienKitten",
      "Game/Hamster",
      "Game/Penguin",
      "Game/Bird",
      "Game/Ragdoll",
      "Game/SpiderRagdoll",
      "Game/WeaponPickups/PickupAk47",
      "Game/WeaponPickups/PickupPistol1",
      "Game/FoodPickups/PickupPizza",
  };
  for (const char* path : templates) {
    engine::SceneObject* object = world().instantiate(path, {0.0f, 0.0f, 0.0f}, engine::quat_identity);
    ASSERT_NE(object, nullptr) << path;
    EXPECT_GE(ShapedRenderers(*object), 1) << path;
    for (const engine::Renderer* r : object->get_components_in_children<engine::Renderer>()) {
      ASSERT_FALSE(r->materials().empty()) << r->object().path() << " has no colour";
      EXPECT_NE(r->materials().front().color(), engine::Color{}) << r->object().path() << " is plain white";
    }
    world().destroy(object);
  }
  EXPECT_EQ(world().content_error_count(), 0);
}

}  // namespace
}  // namespace fivezones::testing
