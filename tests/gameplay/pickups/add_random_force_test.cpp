#include "gameplay/pickups/add_random_force.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/base/random.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"
#include "support/game/play_fixture.h"

namespace fivezones {
namespace {

TEST(AddRandomForce, PushesSidewaysAndAlwaysBackwardsWithinTheScale) {
  struct Case {
    int force;
    engine::Vec3 least, most;
  };
  const Case cases[] = {
      {10, {-10, -10, -19}, {9, 9, -10}},
      {1, {-1, -1, -1}, {0, 0, -1}},
      // No scale, or a negative one, gives no push at all.
      {0, {0, 0, 0}, {0, 0, 0}},
      {-3, {0, 0, 0}, {0, 0, 0}},
  };
  engine::Random random(11);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.force);
    engine::Vec3 least(1e9f), most(-1e9f);
    for (int i = 0; i < 2000; ++i) {
      const engine::Vec3 push = AddRandomForce::DrawForce(c.force, random);
      least = glm::min(least, push);
      most = glm::max(most, push);
      EXPECT_EQ(push, glm::round(push));
    }
    EXPECT_EQ(least, c.least);
    EXPECT_EQ(most, c.most);
  }
}

class AddRandomForceTest : public testing::PlayFixture {};

TEST_F(AddRandomForceTest, ThePushIsInTheBodysOwnAxes) {
  // A body turned to face +x: its backward push goes towards -x.
  ASSERT_TRUE(
      world().load_objects(R"({"objects": [{"name": "Shell", "position": [0, 20, 0], "rotation": [0, 90, 0],
    "components": [{"type": "SphereCollider", "radius": 0.2},
                   {"type": "Rigidbody", "mass": 1, "use_gravity": false},
                   {"type": "AddRandomForce", "_rigidbody": "Shell", "_force": 50}]}]})",
                           "shell"));
  world().run_frames(3);
  const engine::Vec3 velocity = world().find_object("Shell")->get_component<engine::Rigidbody>()->velocity();
  // One force of 50 to 99 backwards over one step of 0.02 s on 1 kg, and at most 50 sideways.
  EXPECT_LE(velocity.x, -1.0f + 1e-4f);
  EXPECT_GE(velocity.x, -1.98f - 1e-4f);
  EXPECT_LE(std::abs(velocity.z), 1.0f + 1e-4f);
  EXPECT_LE(std::abs(velocity.y), 1.0f + 1e-4f);
}

TEST_F(AddRandomForceTest, CollectedGoldSendsACoinFlyingBackwards) {
  engine::SceneObject& fx = Place("Game/GoldCoinsFx", {0, 0, 0});
  world().run_frames(3);
  engine::SceneObject* coin = fx.find_child("FlyingCoin");
  ASSERT_NE(coin, nullptr);
  const engine::Vec3 velocity = coin->get_component<engine::Rigidbody>()->velocity();
  // 3 to 5 backwards over one step on 0.05 kg: 1.2 to 2 m/s.
  EXPECT_LE(velocity.z, -1.2f + 1e-3f);
  EXPECT_GE(velocity.z, -2.0f - 1e-3f);
}

}  // namespace
}  // namespace fivezones
