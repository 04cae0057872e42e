/*
 * Checks that mission item spots place the item belonging to the current mission's objective,
 * once, when they start. A test sets GameModel::CurrentMission first, then places spots and ticks,
 * since a spot that starts without a mission places nothing. The items are found again by template
 * name or tag, and one test walks the player over them to follow the gold and animal counters.
 */
#include "gameplay/pickups/mission_item_spawner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "model/mission.h"
#include "model/mission_objective.h"
#include "model/objective_type.h"
#include "platform/base/enum_names.h"
#include "platform/core/world.h"
#include "support/game/pickup_fixture.h"

namespace fivezones {
namespace {

class MissionItemSpawnerTest : public testing::PickupFixture {
 protected:
  // CurrentMission points at a mission that is local to a test body and already gone here, so it
  // is cleared before the base teardown runs.
  void TearDown() override {
    GameModel::CurrentMission = nullptr;
    PickupFixture::TearDown();
  }
  // Spots in a row along x, started.
  std::vector<engine::SceneObject*> AddSpots(int count) {
    std::vector<engine::SceneObject*> spots;
    // Spots stand 10 apart, so four of them have x of 0, 10, 20 and 30, all at z 20.
    for (int i = 0; i < count; ++i)
      spots.push_back(&Place("Game/MissionItemSpot", {static_cast<float>(i) * 10.0f, 0, 20}));
    world().tick();
    return spots;
  }
  // Live top-level objects carrying `tag`.
  std::vector<engine::SceneObject*> Tagged(const std::string& tag) {
    return world().find_objects_with_tag(tag);
  }
};

TEST_F(MissionItemSpawnerTest, EveryObjectiveTypePlacesItsItemAtEverySpot) {
  struct Case {
    ObjectiveType type;
    const char* item;  // template name, or "" for none
    const char* tag;
  };
  const Case cases[] = {
      {ObjectiveType::KillEnemyStickmenMelee, "", ""},
      {ObjectiveType::KillEnemyStickmenGun, "", ""},
      {ObjectiveType::KillEnemyStickmenZombie, "", ""},
      {ObjectiveType::CollectGold, "GoldCoins", "Coins"},
      {ObjectiveType::SaveKittens, "Kitten", "Kitten"},
      {ObjectiveType::EatFood, "", ""},
      {ObjectiveType::SurviveForTime, "", ""},
      {ObjectiveType::SaveHamsters, "Hamster", "Kitten"},
      {ObjectiveType::SavePenguins, "Penguin", "Kitten"},
      {ObjectiveType::KillEnemyStickmenMeleeSword, "", ""},
      {ObjectiveType::KillEnemyStickmenMeleeKnight, "", ""},
      {ObjectiveType::KillAlien, "", ""},
      {ObjectiveType::SaveAlienKittens, "AlienKitten", "Kitten"},
  };
  // Ties the table to the list of objective types: adding a type without adding a row here stops
  // the test.
  ASSERT_EQ(std::size(cases), std::size(kAllObjectiveTypes));
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.type));
    const std::string item = c.item;
    // SaveHamsters, for example, gives Game/Hamster, while an objective with nothing to place
    // gives an empty path.
    EXPECT_EQ(MissionItemSpawner::ItemPath(c.type), item.empty() ? "" : "Game/" + item);
    const Mission mission("9_9", 0, MissionObjective::WithCount(c.type, 3), {EnemyType::Gun});
    // Must be set before AddSpots, whose tick starts the spots.
    GameModel::CurrentMission = &mission;
    const auto spots = AddSpots(4);
    world().tick();
    const auto items = item.empty() ? std::vector<engine::SceneObject*>{} : Roots(item);
    EXPECT_EQ(items.size(), item.empty() ? 0u : 4u);
    // Items and spots are paired by index, which relies on Roots returning the items in the order
    // of their spots. With spots 10 apart, the tolerance of 0.5 cannot accept a neighbour's item.
    for (std::size_t i = 0; i < items.size(); ++i) {
      EXPECT_EQ(items[i]->tag(), c.tag);
      // Placed where its spot stands (an animal has since set off, but only just).
      EXPECT_NEAR(items[i]->transform().position().x, spots[i]->transform().position().x, 0.5f);
      EXPECT_NEAR(items[i]->transform().position().z, 20.0f, 0.5f);
    }
    // Once per scene start: nothing more comes.
    RunSeconds(1.0f);
    EXPECT_EQ((item.empty() ? std::vector<engine::SceneObject*>{} : Roots(item)).size(), items.size());
    for (engine::SceneObject* spot : spots)
      world().destroy(spot);
    // Leftover items would share the world with the next case, and several animals even share the
    // tag Kitten.
    for (engine::SceneObject* placed : items)
      world().destroy(placed);
    world().tick();
    // The mission ends with this pass of the loop, so the pointer is dropped first.
    GameModel::CurrentMission = nullptr;
  }
}

TEST_F(MissionItemSpawnerTest, WithoutAMissionNothingIsPlaced) {
  AddSpots(3);
  RunSeconds(0.5f);
  EXPECT_TRUE(Tagged("Coins").empty());
  EXPECT_TRUE(Tagged("Kitten").empty());
}

TEST_F(MissionItemSpawnerTest, ThePlayerCollectsThePlacedGoldAndAnimals) {
  // About 58 away from the nearest spot, so nothing is collected before the player is moved.
  StickmanController& player = PlacePlayer({-30, 0, -30});
  const Mission gold("0_1", 1, MissionObjective::WithAmount(ObjectiveType::CollectGold, 2.1f),
                     {EnemyType::Melee});
  GameModel::CurrentMission = &gold;
  const auto spots = AddSpots(2);
  world().tick();
  // The player is put straight onto each spot, and the short run afterwards gives the pickup time
  // to notice the contact.
  for (engine::SceneObject* spot : spots) {
    player.transform().set_position(spot->transform().position());
    RunSeconds(0.2f);
  }
  EXPECT_TRUE(Tagged("Coins").empty());
  // The total from two piles is checked as a range from 1 up to but not including 3, not as an
  // exact amount.
  EXPECT_GE(GameModel::GoldCollected, 1.0f);
  EXPECT_LT(GameModel::GoldCollected, 3.0f);

  const Mission hamsters("2_0", 0, MissionObjective::WithCount(ObjectiveType::SaveHamsters, 5),
                         {EnemyType::Gun});
  // The two older spots have already started, so the new mission gets its single hamster from the
  // spot placed next.
  GameModel::CurrentMission = &hamsters;
  engine::SceneObject& spot = Place("Game/MissionItemSpot", {-20, 0, -20});
  world().tick();
  ASSERT_EQ(Roots("Hamster").size(), 1u);
  // No waypoints here: the hamster stands where it was placed, and the player walks into it.
  player.transform().set_position(spot.transform().position());
  RunSeconds(0.2f);
  EXPECT_TRUE(Roots("Hamster").empty());
  EXPECT_EQ(GameModel::AnimalsSaved, 1);
}

}  // namespace
}  // namespace fivezones
