/*
 * Builds the ground, walls and player of a play from JSON scenes handed to the world, and places
 * templates in it. SetUp needs the base fixture's world before it can build the ground. The nav
 * mesh is rebuilt only in BuildGround.
 */
#include "support/game/play_fixture.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "platform/core/world.h"
#include "platform/nav/navigation.h"

namespace fivezones::testing {

void PlayFixture::SetUp() {
  GameFixture::SetUp();
  GameModel::ResetPlayState();
  BuildGround();
}

void PlayFixture::BuildGround(float half_size) {
  // The first call finds no old ground and only builds.
  if (engine::SceneObject* old = world().find_object("Ground")) world().destroy(old);
  world().tick();
  // One metre thick and centred at y -0.5, the box has its top at y 0; a half_size of 100 makes it
  // 200 by 200.
  const nlohmann::json scene = {
      {"objects",
       {{{"name", "Ground"},
         {"position", {0.0f, -0.5f, 0.0f}},
         {"components",
          {{{"type", "BoxCollider"}, {"size", {2.0f * half_size, 1.0f, 2.0f * half_size}}}}}}}}};
  ASSERT_FALSE(world().build_objects(scene, "ground").empty());
  auto* navigation = world().system<engine::Navigation>();
  ASSERT_NE(navigation, nullptr);
  ASSERT_TRUE(navigation->rebuild());
}

engine::SceneObject& PlayFixture::AddWall(const engine::Vec3& center, const engine::Vec3& size,
                                          const std::string& name) {
  const nlohmann::json scene = {
      {"objects",
       {{{"name", name},
         {"position", {center.x, center.y, center.z}},
         {"components", {{{"type", "BoxCollider"}, {"size", {size.x, size.y, size.z}}}}}}}}};
  const auto roots = world().build_objects(scene, "wall");
  // The ASSERT macros return without a value, so functions that return a reference use EXPECT.
  EXPECT_EQ(roots.size(), 1u);
  return *roots.front();
}

StickmanController& PlayFixture::PlacePlayer(const engine::Vec3& position) {
  // A height of 2 centred at y 1 spans 0 to 2 above `position`, which is therefore where the feet
  // are.
  const nlohmann::json scene = {
      {"objects",
       {{{"name", "Player"},
         {"tag", "Player"},
         {"position", {position.x, position.y, position.z}},
         {"components",
          {{{"type", "CharacterBody"}, {"radius", 0.4f}, {"height", 2.0f}, {"center", {0.0f, 1.0f, 0.0f}}},
           {{"type", "StickmanController"}}}}}}}};
  const auto roots = world().build_objects(scene, "player");
  EXPECT_EQ(roots.size(), 1u);
  auto* player = roots.front()->get_component<StickmanController>();
  // This frame lets the controller start before its registration is checked.
  world().tick();
  EXPECT_EQ(GameModel::Player.get(), player);
  return *player;
}

engine::SceneObject& PlayFixture::Place(const std::string& path, const engine::Vec3& position) {
  engine::SceneObject* object = world().instantiate(path, position, engine::quat_identity);
  EXPECT_NE(object, nullptr) << path;
  return *object;
}

void PlayFixture::RunSeconds(float seconds) {
  // Part frames round up: 0.11 s is 6.6 frames and runs 7. The small subtraction keeps a product
  // rounded just above a whole number from adding a frame.
  const int frames = static_cast<int>(std::ceil(seconds * 60.0f - 1e-3f));
  world().run_frames(frames);
}

}  // namespace fivezones::testing
