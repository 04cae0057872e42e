// The bodies the shipped enemies leave when they die, and the weapons the fighters drop, lie low on the
// ground, so the player walking into them steps over them and keeps going, however many fell in its way.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "gameplay/enemies/enemy_base.h"
#include "platform/core/world.h"
#include "platform/physics/character_body.h"
#include "platform/physics/rigidbody.h"
#include "support/game/play_fixture.h"

namespace fivezones::testing {
namespace {

struct Fallen {
  std::string path;
  engine::Vec3 position;
};

struct Field {
  const char* name;
  std::vector<Fallen> enemies;
};

// The player's walking speed in the shipped template, metres per second.
constexpr float kWalk = 6.0f;
constexpr int kFrames = 4 * 60;
// The player counts as held up when half a second of walking takes it less than this far.
constexpr int kWindow = 30;
constexpr float kLeastProgress = 1.0f;

const std::vector<Field>& Fields() {
  static const std::vector<Field> fields = {
      {"a row of one of each kind across the way",
       {{"Game/EnemyGun", {0.0f, 0.0f, -2.5f}},
        {"Game/EnemyMelee", {0.2f, 0.0f, -4.0f}},
        {"Game/EnemyMeleeKnight", {-0.2f, 0.0f, -5.5f}},
        {"Game/EnemyZombie", {0.0f, 0.0f, -7.0f}},
        {"Game/EnemySpider", {0.0f, 0.0f, -10.5f}}}},
      {"six gunmen fallen close together",
       {{"Game/EnemyGun", {-0.6f, 0.0f, -3.0f}},
        {"Game/EnemyGun", {0.6f, 0.0f, -3.0f}},
        {"Game/EnemyGun", {0.0f, 0.0f, -3.8f}},
        {"Game/EnemyGun", {-0.6f, 0.0f, -4.6f}},
        {"Game/EnemyGun", {0.6f, 0.0f, -4.6f}},
        {"Game/EnemyGun", {0.0f, 0.0f, -5.4f}}}},
      {"three fighters fallen on one spot",
       {{"Game/EnemyMelee", {0.0f, 0.0f, -3.0f}},
        {"Game/EnemyMeleeSword", {0.3f, 0.0f, -3.3f}},
        {"Game/EnemyMeleeKnight", {-0.3f, 0.0f, -3.6f}}}},
  };
  return fields;
}

class FallenBodiesTest : public PlayFixture, public ::testing::WithParamInterface<Field> {};

TEST_P(FallenBodiesTest, ThePlayerWalksOnThroughTheBodies) {
  engine::SceneObject& player = Place("Game/Player", {0.0f, 0.0f, 0.0f});
  auto* body = player.get_component<engine::CharacterBody>();
  ASSERT_NE(body, nullptr);
  std::vector<EnemyBase*> enemies;
  for (const Fallen& fallen : GetParam().enemies) {
    enemies.push_back(Place(fallen.path, fallen.position).get_component<EnemyBase>());
    ASSERT_NE(enemies.back(), nullptr) << fallen.path;
  }
  RunSeconds(0.05f);
  for (EnemyBase* enemy : enemies)
    enemy->GetDamage(1000.0f, true);
  // Fresh bodies, settled where they fell.
  RunSeconds(1.0f);
  std::size_t bodies = 0;
  for (const auto& object : world().objects()) {
    if (!object->is_destroyed() && object->get_component<engine::Rigidbody>() &&
        object->name().find("Ragdoll") != std::string::npos)
      ++bodies;
  }
  ASSERT_EQ(bodies, enemies.size()) << GetParam().name;
  const float far_body =
      std::min_element(GetParam().enemies.begin(), GetParam().enemies.end(),
                       [](const Fallen& a, const Fallen& b) { return a.position.z < b.position.z; })
          ->position.z;

  std::vector<float> z;
  for (int frame = 0; frame < kFrames; ++frame) {
    body->simple_move({0.0f, 0.0f, -kWalk});
    world().tick();
    z.push_back(player.transform().position().z);
  }
  float least = std::numeric_limits<float>::max();
  for (std::size_t i = kWindow; i < z.size(); ++i)
    least = std::min(least, z[i - kWindow] - z[i]);
  EXPECT_GT(least, kLeastProgress) << GetParam().name;
  EXPECT_LT(z.back(), far_body - 5.0f) << GetParam().name;
  EXPECT_LT(player.transform().position().y, 1.0f) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(ShippedEnemies, FallenBodiesTest, ::testing::ValuesIn(Fields()),
                         [](const ::testing::TestParamInfo<Field>& param) {
                           std::string name = param.param.name;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

}  // namespace
}  // namespace fivezones::testing
