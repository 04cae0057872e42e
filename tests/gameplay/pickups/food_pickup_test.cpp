/*
 * Checks food from both sides: what eating it does to energy, health and the counters, and how a
 * spot places and refills it. Most tests hand a contact to the food with send_trigger_enter while
 * the player stands far off, so physics adds no contact of its own. New food needs a frame before
 * it hears contacts, which is why ticks stand between placing and eating. Eating starts the
 * countdown of the spot that holds the food, and the spot refills when that has run out and the
 * player is far enough away. Energy, health and FoodEaten are static state in GameModel, shared by
 * the whole process.
 */
#include "gameplay/pickups/food_pickup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/game_components.h"
#include "gameplay/pickups/food_spawner.h"
#include "gameplay/player/stickman_controller.h"
#include "model/food_type.h"
#include "model/game_model.h"
#include "model/game_world.h"
#include "platform/base/log_capture.h"
#include "platform/base/random.h"
#include "platform/core/world.h"
#include "platform/physics/character_body.h"
#include "support/engine/test_world.h"
#include "support/game/pickup_fixture.h"

namespace fivezones {
namespace {

class FoodPickupTest : public testing::PickupFixture {
 protected:
  // Places the spot without running a frame. The spot puts out its food in its first frame, so
  // tick before calling FoodOf.
  FoodSpawner& AddSpot(const engine::Vec3& position) {
    auto* spot = Place("Game/FoodSpot", position).get_component<FoodSpawner>();
    EXPECT_NE(spot, nullptr);
    return *spot;
  }
  // Null while the spot is empty, so the tests also use it to see whether a refill has happened.
  static FoodPickup* FoodOf(const FoodSpawner& spot) { return ChildWith<FoodPickup>(spot.object()); }
  engine::Collider& BodyOf(StickmanController& player) {
    return *player.object().get_component<engine::CharacterBody>();
  }
  int FoodEvents() { return EventsNamed(GameModel::EventName("Pickup Food")); }
};

// Energy and health after one serving r, from the energy and health before it.
TEST(FoodPickup, ServingRaisesEnergyAndOnlyTheServingsOverflowHeals) {
  struct Case {
    float energy, health, r;
    float energy_after, health_after;
  };
  // Energy becomes min(1, energy + r + 0.1) and health gains max(0, energy + r - 1), up to 1. In
  // the first row 0.95 + 0.6 - 1 = 0.55 is healed, which takes health from 0.2 to 0.75.
  const Case cases[] = {
      // The overflow heals; the 0.1 bonus is not part of it.
      {0.95f, 0.2f, 0.6f, 1.0f, 0.75f},
      // Below the top: energy + r + 0.1, no healing.
      {0.3f, 0.2f, 0.5f, 0.9f, 0.2f},
      // Capped by the bonus alone: r + energy - 1 = -0.05 heals nothing.
      {0.45f, 0.2f, 0.5f, 1.0f, 0.2f},
      {1.0f, 0.2f, 0.4f, 1.0f, 0.6f},
      {0.25f, 0.2f, 0.8f, 1.0f, 0.25f},
      // Healing is capped at full health.
      {0.95f, 0.9f, 0.6f, 1.0f, 1.0f},
      // Energy has no lower bound.
      {-0.5f, 0.2f, 0.8f, 0.4f, 0.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "energy " << c.energy << ", r " << c.r);
    // Puts health back to 1 and FoodEaten back to 0, which both the drain on the next line and the
    // count of 1 at the end of each case rely on.
    GameModel::ResetPlayState();
    GameModel::DrainPlayerHealth(1.0f - c.health);
    GameModel::SetPlayerEnergy(c.energy);
    FoodPickup::Eat(c.r);
    EXPECT_NEAR(GameModel::PlayerEnergy(), c.energy_after, 1e-5f);
    EXPECT_NEAR(GameModel::PlayerHealth(), c.health_after, 1e-5f);
    EXPECT_EQ(GameModel::FoodEaten, 1);
  }
}

TEST_F(FoodPickupTest, EatingGivesAServingOf04To08PlusTheBonusLogsAndGoes) {
  StickmanController& player = PlacePlayer({40, 0, 40});
  float least = 2.0f, most = -2.0f;
  for (int i = 0; i < 200; ++i) {
    engine::SceneObject& food = Place("Game/FoodPickups/PickupPizza", {3, 0, 4});
    world().tick();
    GameModel::SetPlayerEnergy(-1.0f);  // no cap, no overflow
    world().send_trigger_enter(food, BodyOf(player));
    // From -1 even the largest gain, just under 0.9, ends below 0, far from the cap at 1, so the
    // difference is the whole gain.
    const float gain = GameModel::PlayerEnergy() + 1.0f;
    least = std::min(least, gain);
    most = std::max(most, gain);
    // The food is marked destroyed during the contact itself, before the next frame runs.
    EXPECT_TRUE(food.is_destroyed());
    world().tick();
  }
  // r + 0.1 with r = v * 0.4 + 0.4, v in [0, 1): 0.5 up to below 0.9, and spread over it.
  EXPECT_GE(least, 0.5f - 1e-5f);
  // The bottom 0.02 is a twentieth of the 0.4 range, so the chance that 200 even draws all miss it
  // is about 0.95^200, or 1 in 28,000. The check near the top works the same way.
  EXPECT_LT(least, 0.52f);
  EXPECT_LT(most, 0.9f);
  EXPECT_GT(most, 0.88f);
  EXPECT_EQ(GameModel::FoodEaten, 200);
  EXPECT_EQ(FoodEvents(), 200);
  EXPECT_FLOAT_EQ(GameModel::PlayerHealth(), 1.0f);

  // The take effect stands half a unit over the item.
  engine::SceneObject& food = Place("Game/FoodPickups/PickupTaco", {3, 0, 4});
  world().tick();
  world().send_trigger_enter(food, BodyOf(player));
  const auto effects = Roots("Pickup");
  ASSERT_FALSE(effects.empty());
  EXPECT_FLOAT_EQ(effects.back()->transform().position().y, 0.5f);
  EXPECT_FLOAT_EQ(effects.back()->transform().position().x, 3.0f);
}

TEST_F(FoodPickupTest, TwoContactsInOneFrameCountOneFood) {
  StickmanController& player = PlacePlayer({40, 0, 40});
  FoodSpawner& spot = AddSpot({0, 0, 0});
  world().tick();
  FoodPickup* food = FoodOf(spot);
  ASSERT_NE(food, nullptr);
  // The spot made the food during the tick before; this one lets the food start hearing contacts.
  world().tick();
  GameModel::SetPlayerEnergy(0.2f);

  world().send_trigger_enter(food->object(), BodyOf(player));
  ASSERT_TRUE(spot.IsCountingDown());
  const float energy = GameModel::PlayerEnergy();
  const float timer = spot.Timer();
  // A copy of the generator in its present state. If the repeated contacts draw nothing, it and
  // the world's own generator still give the same next number.
  engine::Random untouched = world().random();
  world().send_trigger_enter(food->object(), BodyOf(player));
  // Calls the handler directly, so the food itself has to turn down the repeat even if the world
  // would not deliver it.
  food->on_trigger_enter(BodyOf(player));

  EXPECT_EQ(GameModel::FoodEaten, 1);
  EXPECT_EQ(FoodEvents(), 1);
  EXPECT_FLOAT_EQ(GameModel::PlayerEnergy(), energy);
  EXPECT_FLOAT_EQ(spot.Timer(), timer);
  EXPECT_EQ(Roots("Pickup").size(), 1u);
  EXPECT_EQ(untouched.next_u32(), world().random().next_u32());
}

TEST_F(FoodPickupTest, BodyNotTaggedPlayerChangesNothing) {
  FoodSpawner& spot = AddSpot({0, 0, 0});
  world().tick();
  FoodPickup* food = FoodOf(spot);
  ASSERT_NE(food, nullptr);
  world().tick();
  GameModel::SetPlayerEnergy(0.3f);
  // An enemy drifting through the trigger volume, through physics; then near-miss tags.
  AddBody("Enemy", {0, 1, 0});
  // Gives physics time to report the overlap between the enemy and the food's trigger.
  RunSeconds(0.2f);
  // The last two differ from "Player" only in case or by a trailing space, so the tag has to match
  // exactly.
  for (const char* tag : {"Untagged", "player", "Player "})
    world().send_trigger_enter(food->object(), AddBody(tag, {30, 5, 30}));
  // Longer than any countdown, so a spot started by mistake would have replaced its food by now
  // and the pointer check would notice.
  RunSeconds(60.0f);
  EXPECT_EQ(FoodOf(spot), food);
  EXPECT_EQ(LiveChildren(spot.object()), 1);
  EXPECT_FALSE(spot.IsCountingDown());
  EXPECT_EQ(GameModel::FoodEaten, 0);
  EXPECT_FLOAT_EQ(GameModel::PlayerEnergy(), 0.3f);
  EXPECT_EQ(FoodEvents(), 0);
  EXPECT_TRUE(Roots("Pickup").empty());
}

TEST_F(FoodPickupTest, FoodWithoutASpotIsSimplyEaten) {
  StickmanController& player = PlacePlayer({40, 0, 40});
  engine::SceneObject& holder = world().create_object("Holder");
  engine::SceneObject& food = Place("Game/FoodPickups/PickupRice", {0, 0, 0});
  // The holder is a plain object with no FoodSpawner, so eating must work with a parent that has
  // no countdown to start.
  food.set_parent(&holder);
  world().tick();
  world().send_trigger_enter(food, BodyOf(player));
  EXPECT_EQ(GameModel::FoodEaten, 1);
  RunSeconds(60.0f);
  EXPECT_EQ(LiveChildren(holder), 0);
}

TEST_F(FoodPickupTest, EveryFoodTemplateIsAnEdibleTriggerUnderItsName) {
  StickmanController& player = PlacePlayer({40, 0, 40});
  // Walks the enum by value and builds each template path from the enumerator's name, so a new
  // FoodType needs a template called Pickup plus that name. The values must run from 0 without
  // gaps.
  for (int i = 0; i < kFoodTypeCount; ++i) {
    const std::string name(engine::enum_name(static_cast<FoodType>(i)));
    SCOPED_TRACE(name);
    engine::SceneObject& food = Place("Game/FoodPickups/Pickup" + name, {0, 0, 0});
    EXPECT_EQ(food.name(), "Pickup" + name);
    world().tick();
    world().send_trigger_enter(food, BodyOf(player));
    // The count is not reset between foods, so it also shows that each one was eaten exactly once.
    EXPECT_EQ(GameModel::FoodEaten, i + 1);
    world().tick();
  }
}

TEST_F(FoodPickupTest, SpotPlacesItsFoodAsAChildWithTheAppearEffect) {
  FoodSpawner& spot = AddSpot({3, 0, 4});
  world().tick();
  FoodPickup* food = FoodOf(spot);
  ASSERT_NE(food, nullptr);
  // rfind with position 0 can match only at the start, so this is a prefix test; which food was
  // drawn is left open.
  EXPECT_EQ(food->object().name().rfind("Pickup", 0), 0u);
  EXPECT_FLOAT_EQ(food->transform().position().x, 3.0f);
  EXPECT_FLOAT_EQ(food->transform().position().z, 4.0f);
  const auto effects = Roots("SpawnPickup");
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_FLOAT_EQ(effects.front()->transform().position().x, 3.0f);
  EXPECT_FALSE(spot.IsCountingDown());
}

TEST_F(FoodPickupTest, SpotsDrawTheirFoodFromTheWorldsSeededSource) {
  // Spots started in one frame differ, and the same seed places the same foods again.
  auto place_row = [this](std::uint64_t seed) {
    // Has to come before the tick below, since the spots draw their food in their first frame.
    world().set_random(std::make_unique<engine::Random>(seed));
    std::vector<FoodSpawner*> spots;
    for (int i = 0; i < 10; ++i)
      spots.push_back(&AddSpot({static_cast<float>(i) * 3, 0, 0}));
    world().tick();
    std::vector<std::string> names;
    for (FoodSpawner* spot : spots) {
      names.push_back(FoodOf(*spot) ? FoodOf(*spot)->object().name() : "");
      // Clears the row so that the next call starts without old spots; the tick after the loop
      // completes the removal.
      world().destroy(&spot->object());
    }
    world().tick();
    return names;
  };
  const std::vector<std::string> first = place_row(5);
  // Ten spots that all drew from a freshly seeded source of their own would show a single name.
  EXPECT_GT(std::set<std::string>(first.begin(), first.end()).size(), 3u);
  EXPECT_EQ(place_row(5), first);
  // Holds for these two seeds. A change in the number or order of draws changes both rows and
  // could in principle make them equal.
  EXPECT_NE(place_row(6), first);
}

// The spot and the player `apart` metres from each other along x, at the player's own height.
class FoodRefillTest : public FoodPickupTest {
 protected:
  // The ground has to exist before a test places its player, who would otherwise fall and change
  // the distance to the spot.
  void SetUp() override {
    FoodPickupTest::SetUp();
    BuildGround(200.0f);
  }
  FoodSpawner& SpotAndPlayer(StickmanController& player, float apart) {
    RunSeconds(0.5f);  // the player settles on the ground
    // Read after the player has settled, so the spot gets the same height and z and the distance
    // is exactly `apart` along x.
    const engine::Vec3 at = player.transform().position();
    FoodSpawner& spot = AddSpot({at.x - apart, at.y, at.z});
    world().tick();
    world().tick();  // the new food starts hearing contacts
    return spot;
  }
  // Eats the spot's food and runs past the longest countdown.
  void EatAndWait(FoodSpawner& spot, StickmanController& player) {
    ASSERT_NE(FoodOf(spot), nullptr);
    world().send_trigger_enter(FoodOf(spot)->object(), BodyOf(player));
    ASSERT_TRUE(spot.IsCountingDown());
    RunSeconds(50.0f);
  }
};

TEST_F(FoodRefillTest, RefillsOnlyOnceThePlayerIsFartherThan120) {
  StickmanController& player = PlacePlayer({100, 0, 0});
  FoodSpawner& spot = SpotAndPlayer(player, 120.0f);
  // The player's body sits at the spot's height, 120 away: not far enough, however long it waits.
  EatAndWait(spot, player);
  EXPECT_EQ(FoodOf(spot), nullptr);
  // An expired countdown that waits for the player still counts as counting down; the timer merely
  // stays below zero.
  EXPECT_TRUE(spot.IsCountingDown());
  EXPECT_LT(spot.Timer(), 0.0f);
  RunSeconds(60.0f);
  EXPECT_EQ(FoodOf(spot), nullptr);
  EXPECT_EQ(Roots("SpawnPickup").size(), 0u);

  // One metre farther: the spot refills on the next frame.
  const engine::Vec3 at = player.transform().position();
  // 121 away now, just over the limit. The comparison is strict, as exactly 120 was not enough.
  player.transform().set_position({at.x + 1.0f, at.y, at.z});
  world().tick();
  EXPECT_NE(FoodOf(spot), nullptr);
  EXPECT_FALSE(spot.IsCountingDown());
  EXPECT_EQ(Roots("SpawnPickup").size(), 1u);
}

TEST_F(FoodRefillTest, FarPlayerSeesTheRefillOnTheFirstFrameBelowZero) {
  StickmanController& player = PlacePlayer({100, 0, 0});
  FoodSpawner& spot = SpotAndPlayer(player, 150.0f);
  world().send_trigger_enter(FoodOf(spot)->object(), BodyOf(player));
  // Read straight after the contact, before any frame has taken time off it.
  const float countdown = spot.Timer();
  // The eaten food object lasts until its frame is over, so one frame runs before the loop starts
  // looking for new food.
  world().tick();
  float elapsed = world().time().delta();
  // The 60 s bound ends the loop when no refill comes, and the assertion after it then reports the
  // failure.
  while (!FoodOf(spot) && elapsed < 60.0f) {
    world().tick();
    elapsed += world().time().delta();
  }
  ASSERT_NE(FoodOf(spot), nullptr);
  EXPECT_GT(elapsed, countdown);
  // Without its last frame the elapsed time must not pass the countdown, so no frame was wasted.
  // The margin of 1e-3 takes up the rounding from adding many small steps.
  EXPECT_LE(elapsed - world().time().delta(), countdown + 1e-3f);
}

TEST_F(FoodRefillTest, WithoutAPlayerTheSpotNeverRefills) {
  StickmanController& player = PlacePlayer({100, 0, 0});
  FoodSpawner& spot = SpotAndPlayer(player, 150.0f);
  world().send_trigger_enter(FoodOf(spot)->object(), BodyOf(player));
  // With no player there is no distance to measure, and the spot treats that as not far enough: it
  // keeps waiting, however long the countdown has been over.
  world().destroy(&player.object());
  RunSeconds(120.0f);
  EXPECT_EQ(FoodOf(spot), nullptr);
  EXPECT_TRUE(spot.IsCountingDown());
}

TEST(FoodSpawner, MissingFoodTemplatePlacesNothingAndSaysWhich) {
  testing::TestContent content;
  // Only the spot and the appear effect get templates, so whichever food the spot draws cannot be
  // found.
  content.template_file("Game/FoodSpot", R"({"name": "FoodSpot", "components": [{"type": "FoodSpawner"}]})");
  content.template_file("Game/WeaponPickups/SpawnPickup", R"({"name": "SpawnPickup"})");
  auto world = content.make_world();
  RegisterGameComponents(world->registry());
  GameWorld::Bind(world.get());
  // Must be in place before the spot's first frame, when the message is written.
  engine::LogCapture log;
  engine::SceneObject* spot = world->instantiate("Game/FoodSpot", {1, 0, 2}, engine::quat_identity);
  ASSERT_NE(spot, nullptr);
  world->run_frames(3);
  EXPECT_TRUE(spot->children().empty());
  EXPECT_EQ(world->find_object("SpawnPickup"), nullptr);
  EXPECT_TRUE(log.contains("FoodSpawner on 'FoodSpot' found no template for")) << log.text();
  // A failed placement starts no countdown, so the spot does not try again later.
  EXPECT_FALSE(spot->get_component<FoodSpawner>()->IsCountingDown());
  // GameWorld holds a process-wide pointer. It is cleared here because the world dies at the end
  // of this test and later tests would see a dangling one.
  GameWorld::Bind(nullptr);
}

}  // namespace
}  // namespace fivezones
