/*
 * Checks how an enemy takes damage, chooses its target and places its blood, using a small
 * subclass that records the calls it receives. Enemies are built in the fixture's world and,
 * unless a test asks otherwise, registered with GameModel, where the target search finds its
 * candidates. Targets are refreshed only when a test calls FindClosestTarget, so positions, teams
 * and friendliness must be set before that call.
 */
#include "gameplay/enemies/enemy_base.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "platform/core/world.h"
#include "support/game/play_fixture.h"

namespace fivezones::testing {
namespace {

// An enemy that journals its overridable operations and removes its object on death, as every
// kind does.
class JournalEnemy : public EnemyBase {
 public:
  void OnGetDamage(bool byPlayer) override { journal.push_back(byPlayer ? "damage by player" : "damage"); }
  void OnDie(bool byPlayer) override {
    journal.push_back(byPlayer ? "die by player" : "die");
    world().destroy(&object());
  }
  // Gives the tests a way to set the base class's own team and friendliness, which decide who
  // counts as hostile.
  void SetTeam(int team) { Team = team; }
  void SetFriendly(bool friendly) { isFriendly = friendly; }
  std::vector<std::string> journal;
};

class EnemyBaseTest : public PlayFixture {
 protected:
  // The world's object owns the returned enemy, so the reference is good only until that object is
  // destroyed. With `registered` false the enemy stands in the world but the search does not see
  // it.
  JournalEnemy& AddEnemy(const engine::Vec3& position, int team = 0, bool registered = true) {
    auto& object = world().create_object("Enemy");
    object.transform().set_position(position);
    auto* enemy = object.add_component<JournalEnemy>();
    enemy->SetTeam(team);
    if (registered) GameModel::AddEnemy(enemy);
    return *enemy;
  }
};

// The first hit takes health from 1 to exactly 0, which still counts as alive. The next 0.25 goes
// below zero and kills, recording the damage before the death; the third hit must add nothing to
// the journal.
TEST_F(EnemyBaseTest, HealthAtExactlyZeroLivesAndTheHitBelowKillsOnce) {
  JournalEnemy& enemy = AddEnemy({0, 0, 0});
  enemy.GetDamage(1.0f, true);
  EXPECT_EQ(enemy.Health(), 0.0f);
  EXPECT_FALSE(enemy.IsDying());
  enemy.GetDamage(0.25f, false);
  enemy.GetDamage(0.25f, true);  // same frame: the object is not gone yet
  EXPECT_EQ(enemy.journal, (std::vector<std::string>{"damage by player", "damage", "die"}));
  EXPECT_TRUE(enemy.IsDying());
}

TEST_F(EnemyBaseTest, ClosestTargetByTeamDistanceAndFriendliness) {
  struct Case {
    const char* name;
    int seeker_team;
    bool friendly;
    int other_team;
    float other_distance;
    float player_distance;  // negative: no player
    const char* expected;   // "player", "enemy" or "none"
  };
  // The seeker stands at the origin, the other enemy on the z axis and the player on the x axis,
  // so each distance is set on its own. In the first case the other enemy is nearer, 5 against 50,
  // yet the player is chosen because two team 0 enemies are not hostile.
  const Case cases[] = {
      {"team 0 pair ignore each other", 0, false, 0, 5.0f, 50.0f, "player"},
      {"friend among team 0 gets nothing", 0, true, 0, 5.0f, 50.0f, "none"},
      {"non-zero team is hostile to team 0", 0, false, 3, 5.0f, 50.0f, "enemy"},
      {"own non-zero team is hostile too", 2, false, 2, 5.0f, 50.0f, "enemy"},
      {"closer player wins", 1, false, 1, 20.0f, 10.0f, "player"},
      {"equal distance goes to the enemy", 1, false, 1, 10.0f, 10.0f, "enemy"},
      {"friend never targets the player", 1, true, 1, 20.0f, 10.0f, "enemy"},
      {"player beyond the search range", 0, false, 0, 5.0f, 10001.0f, "none"},
      {"no player and no hostile enemy", 0, false, 0, 5.0f, -1.0f, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set up anew for each case, since enemies left registered by an earlier one would be further
    // candidates.
    SetUp();
    if (c.player_distance >= 0.0f) PlacePlayer({c.player_distance, 0, 0});
    JournalEnemy& seeker = AddEnemy({0, 0, 0}, c.seeker_team);
    seeker.SetFriendly(c.friendly);
    JournalEnemy& other = AddEnemy({0, 0, c.other_distance}, c.other_team);
    seeker.FindClosestTarget();
    const std::string expected = c.expected;
    if (expected == "player") {
      EXPECT_TRUE(seeker.TargetIsPlayer());
      EXPECT_EQ(seeker.Target(), &GameModel::Player.get()->object());
    } else if (expected == "enemy") {
      EXPECT_FALSE(seeker.TargetIsPlayer());
      EXPECT_EQ(seeker.Target(), &other.object());
      EXPECT_EQ(seeker.TargetEnemyBase(), &other);
    } else {
      EXPECT_FALSE(seeker.TargetIsPlayer());
      EXPECT_EQ(seeker.Target(), nullptr);
    }
    TearDown();
  }
}

TEST_F(EnemyBaseTest, SearchTakesTheEarlierOfEqualEnemiesAndSkipsDestroyedOrUnregisteredOnes) {
  JournalEnemy& seeker = AddEnemy({0, 0, 0}, 1);
  JournalEnemy& first = AddEnemy({0, 0, 8}, 1);
  AddEnemy({8, 0, 0}, 1);
  // The nearest of all at distance 2, but unregistered, so the search must still settle on the
  // first of the two at distance 8.
  AddEnemy({0, 0, 2}, 1, /*registered=*/false);
  seeker.FindClosestTarget();
  EXPECT_EQ(seeker.Target(), &first.object());

  JournalEnemy& nearest = AddEnemy({0, 0, 1}, 1);
  world().destroy(&nearest.object());
  // The tick lets the destruction take effect before the next search; at distance 1 this enemy
  // would otherwise win.
  world().tick();
  seeker.FindClosestTarget();
  EXPECT_EQ(seeker.Target(), &first.object());
}

TEST_F(EnemyBaseTest, BloodPositionFallsBackToTheEnemyItself) {
  JournalEnemy& enemy = AddEnemy({3, 0, 4});
  EXPECT_EQ(enemy.BloodPosition(), (engine::Vec3{3, 0, 4}));
  auto& point = world().create_object("BloodPoint", &enemy.object());
  // The offset is local to the enemy: (3, 0, 4) plus (0, 1.5, 0) gives (3, 1.5, 4).
  point.transform().set_local_position({0, 1.5f, 0});
  enemy.BloodPoint = &point;
  EXPECT_EQ(enemy.BloodPosition(), (engine::Vec3{3, 1.5f, 4}));
}

}  // namespace
}  // namespace fivezones::testing
