// The spider and its lava balls, from the shipped templates: set-up, the sight that a chase waits
// for, the throw and its push, death, the ball's fuse and what its blast burns; and a spider of the
// shipped "GameLevels" scene burning the player.
#include "gameplay/enemies/enemy_spider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "gameplay/enemies/lava_ball.h"
#include "gameplay/enemies/level_enemy_spawner.h"
#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "model/spawn_factory.h"
#include "platform/anim/clip_animation.h"
#include "platform/core/world.h"
#include "platform/nav/nav_agent.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "support/game/play_fixture.h"
#include "support/game/play_scene_fixture.h"

namespace fivezones::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::vector<engine::SceneObject*> Named(engine::World& world, const std::string& name) {
  std::vector<engine::SceneObject*> found;
  for (const auto& object : world.objects())
    if (!object->is_destroyed() && object->name() == name) found.push_back(object.get());
  return found;
}

bool Registered(const EnemyBase& enemy) {
  if (!GameModel::Enemies) return false;
  for (const auto& entry : *GameModel::Enemies)
    if (entry.get() == &enemy) return true;
  return false;
}

class EnemySpiderTest : public PlayFixture {
 protected:
  EnemySpider& PlaceSpider(const engine::Vec3& position) {
    auto* spider = Place("Game/EnemySpider", position).get_component<EnemySpider>();
    EXPECT_NE(spider, nullptr);
    return *spider;
  }
  // A spider that stands where it is put: its walking is not what these cases look at.
  EnemySpider& PlaceRootedSpider(const engine::Vec3& position) {
    EnemySpider& spider = PlaceSpider(position);
    spider._agent.get()->set_enabled(false);
    return spider;
  }
  // Two frames: the first starts new spiders, the second runs their set-up.
  void SetUpPlaced() { world().run_frames(2); }
  std::vector<engine::SceneObject*> Balls() { return Named(world(), "LavaBall"); }
  std::vector<engine::SceneObject*> Blasts() { return Named(world(), "ExplosionLavaBall"); }
  // A panel that is part of another object, standing across the line of sight.
  engine::SceneObject& PlacePanel(const engine::Vec3& center) {
    auto& props = world().create_object("Props");
    auto& panel = world().create_object("Panel", &props);
    panel.transform().set_position(center);
    panel.add_component<engine::BoxCollider>()->set_size({6, 4, 0.2f});
    return props;
  }
};

TEST_F(EnemySpiderTest, SetsUpWithHealthThreeForgettingEarlierDamageAndDiesCountedInTheTotalOnly) {
  const StickmanController& player = PlacePlayer({0, 0, 40});
  EnemySpider& spider = PlaceSpider({0, 0, 0});
  // A row of others to show the spread of sizes drawn.
  std::vector<EnemySpider*> row{&spider};
  for (int i = 1; i < 20; ++i)
    row.push_back(&PlaceSpider({3.0f * static_cast<float>(i), 0, -20}));
  world().tick();
  EXPECT_FALSE(spider.IsSetUp());
  EXPECT_FALSE(Registered(spider));
  float largest = 0.0f;
  for (const EnemySpider* each : row) {
    const float scale = each->transform().local_scale().x;
    EXPECT_GE(scale, 1.0f);
    EXPECT_LE(scale, 1.4f);
    EXPECT_EQ(each->transform().local_scale(), engine::Vec3(scale));
    largest = std::max(largest, scale);
  }
  EXPECT_GT(largest, 1.3f);
  EXPECT_FLOAT_EQ(spider._characterAnimation.get()->clip("Walk")->speed(), 0.5f);
  // Before the set-up the template's health (1) counts: this hit does not kill.
  spider.GetDamage(0.9f, true);
  EXPECT_FLOAT_EQ(spider.Health(), 0.1f);

  world().tick();
  EXPECT_TRUE(spider.IsSetUp());
  EXPECT_TRUE(Registered(spider));
  EXPECT_FLOAT_EQ(spider.Health(), 3.0f);
  EXPECT_TRUE(spider.IsChasing());
  EXPECT_EQ(spider.Target(), &player.object());
  // Reaches drawn from 8 to 20 m.
  float nearest_reach = 100.0f;
  float farthest_reach = 0.0f;
  for (const EnemySpider* each : row) {
    EXPECT_GE(each->AttackDistance(), 8.0f);
    EXPECT_LE(each->AttackDistance(), 20.0f);
    nearest_reach = std::min(nearest_reach, each->AttackDistance());
    farthest_reach = std::max(farthest_reach, each->AttackDistance());
  }
  EXPECT_LT(nearest_reach, 10.0f);
  EXPECT_GT(farthest_reach, 18.0f);

  // Exactly 0 is alive; a little more kills, once.
  const engine::Vec3 spider_at = spider.transform().position();
  spider.GetDamage(3.0f, true);
  EXPECT_FALSE(spider.object().is_destroyed());
  spider.GetDamage(0.01f, true);
  spider.GetDamage(1.0f, true);
  EXPECT_TRUE(spider.object().is_destroyed());
  EXPECT_FALSE(Registered(spider));
  EXPECT_EQ(GameModel::KilledEnemiesCount, 1);
  for (const auto& [kind, kills] : GameModel::KillsByEnemyType)
    EXPECT_EQ(kills, 0);
  world().tick();
  ASSERT_EQ(Named(world(), "SpiderRagdoll").size(), 1u);
  EXPECT_LT(glm::distance(Named(world(), "SpiderRagdoll").front()->transform().position(), spider_at), 0.1f);
}

TEST_F(EnemySpiderTest, AKillByAnotherHandCountsNothing) {
  PlacePlayer({0, 0, 40});
  EnemySpider& spider = PlaceSpider({0, 0, 0});
  SetUpPlaced();
  spider.GetDamage(4.0f, false);
  world().tick();
  EXPECT_EQ(GameModel::KilledEnemiesCount, 0);
  EXPECT_EQ(Named(world(), "SpiderRagdoll").size(), 1u);
}

TEST_F(EnemySpiderTest, SetUpWithoutAPlayerItStaysIdleForGood) {
  EnemySpider& spider = PlaceSpider({0, 0, 0});
  SetUpPlaced();
  EXPECT_TRUE(spider.IsSetUp());
  EXPECT_TRUE(Registered(spider));
  EXPECT_TRUE(spider.IsIdle());
  PlacePlayer({0, 0, 6});
  RunSeconds(4.0f);
  EXPECT_TRUE(spider.IsIdle());
  EXPECT_EQ(spider.Target(), nullptr);
  EXPECT_TRUE(Balls().empty());
}

TEST_F(EnemySpiderTest, AChaseStopsOnlyAfterUnbrokenSightAndAPartOfAnotherObjectBlocksIt) {
  PlacePlayer({0, 0, 6});
  EnemySpider& spider = PlaceRootedSpider({0, 0, 0});
  engine::SceneObject& props = PlacePanel({0, 2, 3});
  SetUpPlaced();
  ASSERT_LE(6.0f, spider.AttackDistance());
  RunSeconds(2.0f);
  EXPECT_FALSE(spider.CanSeeTarget());
  EXPECT_EQ(spider.TimeSeeingTarget(), 0.0f);
  EXPECT_TRUE(spider.IsChasing());

  world().destroy(&props);
  world().tick();
  const float cleared_at = world().time().time_since_level_load();
  // Sight for most of the time needed, then one blocked frame starts the count again.
  RunSeconds(1.0f);
  EXPECT_TRUE(spider.IsChasing());
  engine::SceneObject& again = PlacePanel({0, 2, 3});
  world().tick();
  EXPECT_EQ(spider.TimeSeeingTarget(), 0.0f);
  world().destroy(&again);
  world().tick();
  const float seen_from = world().time().time_since_level_load();
  EXPECT_GT(seen_from - cleared_at, 1.0f);
  while (spider.IsChasing() && world().time().time_since_level_load() < seen_from + 3.0f)
    world().tick();
  const float stopped_after = world().time().time_since_level_load() - seen_from;
  EXPECT_GE(stopped_after, 1.3f - kFrame);
  EXPECT_LE(stopped_after, 1.3f + 2.0f * kFrame);
  EXPECT_TRUE(spider.IsIdle());
  // The idle step starts the attack in the next frame.
  world().tick();
  EXPECT_TRUE(spider.IsAttacking());
  EXPECT_EQ(Balls().size(), 1u);
}

// It looks from 2 m above its feet at the player's feet, 6 m off.
struct SightCase {
  const char* name;
  engine::Vec3 center;
  engine::Vec3 size;
  bool blocks;
};

class SpiderSight : public EnemySpiderTest, public ::testing::WithParamInterface<SightCase> {};

TEST_P(SpiderSight, ItLooksFromTwoMetresUp) {
  const SightCase& c = GetParam();
  PlacePlayer({0, 0, 6});
  EnemySpider& spider = PlaceRootedSpider({0, 0, 0});
  AddWall(c.center, c.size, "Blocker");
  SetUpPlaced();
  RunSeconds(0.5f);
  EXPECT_EQ(spider.CanSeeTarget(), !c.blocks);
}

INSTANTIATE_TEST_SUITE_P(
    Blockers, SpiderSight,
    ::testing::Values(SightCase{"ABarAtHeadHeightJustAhead", {0, 1.5f, 1.5f}, {4, 0.4f, 0.2f}, true},
                      SightCase{"AKerbHalfway", {0, 0.15f, 3}, {4, 0.3f, 0.2f}, false}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(EnemySpiderTest, IdleAndBlindItWaitsUntilThePlayerIsTwoMetresBeyondItsReach) {
  StickmanController& player = PlacePlayer({0, 0, 6});
  EnemySpider& spider = PlaceRootedSpider({0, 0, 0});
  SetUpPlaced();
  while (spider.IsChasing() && world().time().time_since_level_load() < 3.0f)
    world().tick();
  ASSERT_TRUE(spider.IsIdle());
  PlacePanel({0, 2, 3});
  const float reach = spider.AttackDistance();
  player.transform().set_position({0, 0, reach + 1.5f});
  world().run_frames(3);
  EXPECT_TRUE(spider.IsIdle());
  player.transform().set_position({0, 0, reach + 2.5f});
  world().tick();
  EXPECT_TRUE(spider.IsChasing());
}

TEST_F(EnemySpiderTest, ThrowsFromItsThrowPointOnceEachTimeTheShootClipEndsWhileItSees) {
  PlacePlayer({0, 0, 7});
  EnemySpider& spider = PlaceRootedSpider({0, 0, 0});
  SetUpPlaced();
  while (!spider.IsAttacking() && world().time().time_since_level_load() < 4.0f)
    world().tick();
  ASSERT_TRUE(spider.IsAttacking());
  ASSERT_EQ(Balls().size(), 1u);
  const engine::Vec3 from = spider._lavaBallPos.get()->transform().position();
  EXPECT_NEAR(glm::distance(Balls().front()->transform().position(), from), 0.0f, 0.05f);
  // The shoot clip lasts 1 s: three more within 3.2 s, whatever the distance.
  RunSeconds(3.2f);
  EXPECT_EQ(Balls().size(), 4u);
  EXPECT_TRUE(spider.IsAttacking());

  // Blocked while the clip is at rest: back to the chase, and no more balls.
  PlacePanel({0, 2, 3.5f});
  RunSeconds(1.5f);
  EXPECT_TRUE(spider.IsChasing());
  const std::size_t thrown = Balls().size();
  RunSeconds(1.0f);
  EXPECT_EQ(Balls().size(), thrown);
}

TEST_F(EnemySpiderTest, WithoutItsShootClipItThrowsOnceAndStillFollowsATargetThatHides) {
  PlacePlayer({0, 0, 7});
  EnemySpider& spider = PlaceRootedSpider({0, 0, 0});
  spider._characterAnimation = nullptr;
  SetUpPlaced();
  while (!spider.IsAttacking() && world().time().time_since_level_load() < 4.0f)
    world().tick();
  ASSERT_TRUE(spider.IsAttacking());
  RunSeconds(2.0f);
  EXPECT_EQ(Balls().size(), 1u) << "nothing times a next throw";
  PlacePanel({0, 2, 3.5f});
  RunSeconds(0.5f);
  EXPECT_TRUE(spider.IsChasing()) << "stuck in its attack behind a wall";
}

// Where a ball is pushed, and how hard: along the spider's facing, 300 N for one physics step at a
// target up to 10 m away, 1000 N beyond it or with no target at all.
struct PushCase {
  const char* name;
  float target_distance;  // negative: no target
  float push;
};

class SpiderPush : public EnemySpiderTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(SpiderPush, PushesTheBallByTheDistanceToItsTarget) {
  const PushCase& c = GetParam();
  StickmanController& player = PlacePlayer({0, 0, c.target_distance < 0.0f ? 30.0f : c.target_distance});
  EnemySpider& spider = PlaceRootedSpider({0, 0, 0});
  SetUpPlaced();
  if (c.target_distance < 0.0f) {
    world().destroy(&player.object());
    world().tick();
  }
  // Faces +z, as placed.
  spider.CreateLavaBall();
  ASSERT_EQ(Balls().size(), 1u);
  auto* body = Balls().front()->get_component<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  while (body->velocity() == engine::Vec3(0.0f))
    world().tick();
  const engine::Vec3 v = body->velocity();
  // One step of the push over a mass of 1 kg, then one step of the ball's drag (0.6 per second).
  const float expected = c.push * 0.02f / (1.0f + 0.6f * 0.02f);
  EXPECT_NEAR(v.z, expected, 0.05f * expected);
  EXPECT_NEAR(v.x, 0.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Distances, SpiderPush,
                         ::testing::Values(PushCase{"AtTen", 10.0f, 300.0f},
                                           PushCase{"JustBeyondTen", 10.01f, 1000.0f},
                                           PushCase{"NoTarget", -1.0f, 1000.0f}),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST_F(EnemySpiderTest, WithoutAThrowPointTheBallStartsAtTheSpider) {
  PlacePlayer({0, 0, 12});
  EnemySpider& spider = PlaceRootedSpider({3, 0, 0});
  SetUpPlaced();
  spider._lavaBallPos = nullptr;
  spider.CreateLavaBall();
  ASSERT_EQ(Balls().size(), 1u);
  EXPECT_EQ(Balls().front()->transform().position(), engine::Vec3(3, 0, 0));
}

TEST_F(EnemySpiderTest, ALostTargetSendsItIdleAndItLooksForNoOther) {
  StickmanController& player = PlacePlayer({0, 0, 30});
  EnemySpider& spider = PlaceSpider({0, 0, 0});
  SetUpPlaced();
  ASSERT_TRUE(spider.IsChasing());
  world().destroy(&player.object());
  world().run_frames(2);
  EXPECT_TRUE(spider.IsIdle());
  PlacePlayer({0, 0, 10});
  RunSeconds(3.0f);
  EXPECT_TRUE(spider.IsIdle());
  EXPECT_EQ(spider.Target(), nullptr);
}

TEST_F(EnemySpiderTest, ThrownBallsOutliveTheirSpider) {
  PlacePlayer({0, 0, 12});
  EnemySpider& spider = PlaceRootedSpider({0, 0, 0});
  SetUpPlaced();
  spider.CreateLavaBall();
  spider.GetDamage(10.0f, true);
  RunSeconds(1.0f);
  EXPECT_EQ(Balls().size(), 1u);
}

TEST_F(EnemySpiderTest, ABallExplodesInTheFirstFramePastSevenSecondsAndTheBlastBurnsOnlyThePlayer) {
  PlacePlayer({1.5f, 0, 0});
  // A gunman in the blast too: it takes nothing from it, and neither does the player through it.
  Place("Game/EnemyGun", {-1.5f, 0, 0}).get_component<EnemyBase>()->set_enabled(false);
  engine::SceneObject* ball = SpawnFactory::SpawnLavaBall({0, 0.3f, 0});
  ASSERT_NE(ball, nullptr);
  ball->get_component<engine::Rigidbody>()->set_kinematic(true);
  auto* fuse = ball->get_component<LavaBall>();
  ASSERT_NE(fuse, nullptr);
  int frames = 0;
  float before = 0.0f;
  while (Blasts().empty() && frames < 600) {
    before = fuse->Timer();
    world().tick();
    ++frames;
    if (Blasts().empty()) {
      EXPECT_LE(fuse->Timer(), 7.0f);
      EXPECT_FALSE(ball->is_destroyed());
    }
  }
  ASSERT_EQ(Blasts().size(), 1u);
  EXPECT_LE(before, 7.0f);
  EXPECT_TRUE(Balls().empty());
  EXPECT_NEAR(static_cast<float>(frames), 7.0f * 60.0f + 0.5f, 1.0f);
  EXPECT_FLOAT_EQ(GameModel::PlayerHealth(), 1.0f);

  // Half a second of burning, one physics step's worth at each of its steps.
  RunSeconds(0.6f);
  EXPECT_TRUE(Blasts().empty());
  EXPECT_NEAR(GameModel::PlayerHealth(), 1.0f - 0.52f, 0.03f);
}

TEST_F(EnemySpiderTest, ABallStillStandsInTheFrameItsFuseReachesExactlySevenSeconds) {
  engine::SceneObject* ball = SpawnFactory::SpawnLavaBall({0, 0.3f, 0});
  ASSERT_NE(ball, nullptr);
  // Frames of an eighth of a second add up to 7 s exactly.
  for (int frame = 0; frame < 56; ++frame)
    world().tick(0.125f);
  ASSERT_EQ(ball->get_component<LavaBall>()->Timer(), 7.0f);
  EXPECT_TRUE(Blasts().empty());
  EXPECT_FALSE(ball->is_destroyed());
  world().tick(0.125f);
  EXPECT_EQ(Blasts().size(), 1u);
}

TEST_F(EnemySpiderTest, ABlastAwayFromThePlayerBurnsNothing) {
  PlacePlayer({6, 0, 0});
  SpawnFactory::SpawnLavaExplosion({0, 0.3f, 0});
  RunSeconds(1.0f);
  EXPECT_TRUE(Blasts().empty());
  EXPECT_FLOAT_EQ(GameModel::PlayerHealth(), 1.0f);
}

// The shipped levels scene: its spiders wait at the far side of the plateau; one that has the
// player within its reach throws, and the balls burn.
class LevelSpiders : public PlaySceneFixture {
 protected:
  void RunSeconds(float seconds) { world().run_frames(static_cast<int>(std::lround(seconds / kFrame))); }
};

TEST_F(LevelSpiders, ASpiderOfTheLevelsSceneThrowsBallsThatBurnThePlayer) {
  GameModel::LevelIndex = 1;
  LoadPlay("GameLevels", 0);
  for (LevelEnemySpawner* spawner : world().find_all<LevelEnemySpawner>())
    spawner->set_enabled(false);
  std::vector<EnemySpider*> spiders;
  for (EnemyBase* enemy : world().find_all<EnemyBase>()) {
    if (auto* spider = dynamic_cast<EnemySpider*>(enemy)) {
      spiders.push_back(spider);
    } else {
      world().destroy(&enemy->object());
    }
  }
  ASSERT_EQ(spiders.size(), 2u);
  world().tick();
  EnemySpider& spider = *spiders.front();
  ASSERT_TRUE(spider.IsSetUp());
  StickmanController* player = GameModel::Player.get();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(spider.Target(), &player->object());
  // The player waits 9 m from it, in the open.
  player->transform().set_position(spider.transform().position() + engine::Vec3{0, 0, 9});
  float thrown_at = -1.0f;
  for (int frame = 0; frame < 600 && thrown_at < 0.0f; ++frame) {
    world().tick();
    if (!Named(world(), "LavaBall").empty()) thrown_at = world().time().time_since_level_load();
  }
  ASSERT_GE(thrown_at, 0.0f) << "no ball thrown";
  const float health_at_throw = GameModel::PlayerHealth();
  // The balls roll to the player and burn it when their fuses end.
  RunSeconds(6.5f);
  EXPECT_FLOAT_EQ(GameModel::PlayerHealth(), health_at_throw);
  RunSeconds(3.0f);
  EXPECT_LT(GameModel::PlayerHealth(), health_at_throw - 0.2f);
}

}  // namespace
}  // namespace fivezones::testing
