/*
 * Checks the health pickup and the spot that owns it. A spot keeps one pickup object for good:
 * taking it heals the player, hides the object and starts a countdown, and the spot shows the same
 * object again when that runs out. The tests deliver contacts by hand to a pickup that has had a
 * frame to start, with the player placed away from the spot. Unlike a food spot, this one refills
 * wherever the player is, or with no player at all.
 */
#include "gameplay/pickups/health_pickup.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "gameplay/pickups/health_spawner.h"
#include "gameplay/player/stickman_controller.h"
#include "model/game_model.h"
#include "platform/base/log_capture.h"
#include "platform/base/random.h"
#include "platform/core/world.h"
#include "platform/physics/character_body.h"
#include "platform/services/analytics_stand_in.h"
#include "support/game/pickup_fixture.h"

namespace fivezones {
namespace {

class HealthPickupTest : public testing::PickupFixture {
 protected:
  // A health spot at `position`, started, with its pickup hearing contacts.
  HealthSpawner& AddSpot(const engine::Vec3& position) {
    auto* spot = Place("Game/HealthSpot", position).get_component<HealthSpawner>();
    EXPECT_NE(spot, nullptr);
    world().tick();
    return *spot;
  }
  // Valid while the pickup is hidden too, since the spot keeps its reference; active_self tells
  // whether it can be taken.
  engine::SceneObject& PickupOf(const HealthSpawner& spot) {
    EXPECT_NE(spot._health.get(), nullptr);
    return *spot._health.get();
  }
  engine::Collider& BodyOf(StickmanController& player) {
    return *player.object().get_component<engine::CharacterBody>();
  }
  // Health from `from` after the player takes the spot's pickup.
  float HealthAfterTaking(HealthSpawner& spot, engine::Collider& player, float from) {
    // Health must be full before the drain, so that 1 - from leaves exactly `from`.
    GameModel::ResetPlayState();
    GameModel::DrainPlayerHealth(1.0f - from);
    // Brings the pickup back without waiting for the countdown, so one spot can be used again and
    // again.
    spot.ShowPickup();
    world().tick();
    world().send_trigger_enter(PickupOf(spot), player);
    return GameModel::PlayerHealth();
  }
};

TEST_F(HealthPickupTest, TakingHealsPointThreeToPointEightAndHidesThePickup) {
  engine::Collider& player = BodyOf(PlacePlayer({40, 0, 40}));
  HealthSpawner& spot = AddSpot({2, 0, 3});
  float least = 2.0f, most = -2.0f;
  for (int i = 0; i < 200; ++i) {
    // Starting from 0, the health afterwards is the amount healed, and at under 0.8 it never meets
    // the cap.
    const float gain = HealthAfterTaking(spot, player, 0.0f);
    least = std::min(least, gain);
    most = std::max(most, gain);
    EXPECT_FALSE(PickupOf(spot).active_self());
    // Hidden, not removed.
    EXPECT_FALSE(PickupOf(spot).is_destroyed());
  }
  // v * 0.5 + 0.3 for v in [0, 1), spread over the range.
  EXPECT_GE(least, 0.3f - 1e-5f);
  // The bottom 0.02 is 4% of the 0.5 range, so 200 even draws all miss it with a chance of about
  // 0.96^200, or 1 in 3,500.
  EXPECT_LT(least, 0.32f);
  EXPECT_LT(most, 0.8f);
  EXPECT_GT(most, 0.78f);
  // No sound board needed, no analytics event.
  EXPECT_EQ(EventsNamed(GameModel::EventName("Pickup Health")), 0);
  EXPECT_EQ(analytics().call_log().calls().size(), 0u);

  const auto effects = Roots("Pickup");
  ASSERT_FALSE(effects.empty());
  EXPECT_FLOAT_EQ(effects.back()->transform().position().y, 0.5f);
  EXPECT_FLOAT_EQ(effects.back()->transform().position().x, 2.0f);
}

TEST_F(HealthPickupTest, HealthNeverPassesFull) {
  engine::Collider& player = BodyOf(PlacePlayer({40, 0, 40}));
  HealthSpawner& spot = AddSpot({0, 0, 0});
  // The smallest heal is 0.3 and the lowest start 0.75, which makes 1.05, so every start reaches
  // the cap whatever is drawn.
  for (float from : {0.9f, 0.75f, 1.0f})
    EXPECT_FLOAT_EQ(HealthAfterTaking(spot, player, from), 1.0f) << from;
}

TEST_F(HealthPickupTest, SpotShowsTheSamePickupAgainAfter10To49WholeSeconds) {
  engine::Collider& player = BodyOf(PlacePlayer({40, 0, 40}));
  HealthSpawner& spot = AddSpot({0, 0, 0});
  engine::SceneObject& pickup = PickupOf(spot);
  EXPECT_TRUE(pickup.active_self());
  world().tick();
  world().send_trigger_enter(pickup, player);
  ASSERT_TRUE(spot.IsCountingDown());
  const float countdown = spot.Timer();
  EXPECT_GE(countdown, 10.0f);
  EXPECT_LE(countdown, 49.0f);
  // The cast to int drops any fraction, so the two sides are equal only for whole seconds.
  EXPECT_EQ(countdown, static_cast<float>(static_cast<int>(countdown)));

  float elapsed = 0.0f;
  while (!pickup.active_self() && elapsed < 60.0f) {
    world().tick();
    elapsed += world().time().delta();
  }
  EXPECT_TRUE(pickup.active_self());
  // The same object comes back, so references to the pickup stay good across refills.
  EXPECT_EQ(spot._health.get(), &pickup);
  EXPECT_GT(elapsed, countdown);
  // Together with the line above, this pins the return to the first frame past the countdown, with
  // a little room for summed rounding.
  EXPECT_LE(elapsed - world().time().delta(), countdown + 1e-3f);
  EXPECT_FALSE(spot.IsCountingDown());

  // Shown again, it can be taken again: even with no player left, the spot refills.
  world().tick();
  world().send_trigger_enter(pickup, player);
  EXPECT_FALSE(pickup.active_self());
  // From here on `player` refers to a destroyed collider and must not be used.
  world().destroy(&player.object());
  // One second more than the longest countdown of 49.
  RunSeconds(50.0f);
  EXPECT_TRUE(pickup.active_self());
}

TEST_F(HealthPickupTest, TwoContactsInOneFrameHealOnce) {
  engine::Collider& player = BodyOf(PlacePlayer({40, 0, 40}));
  HealthSpawner& spot = AddSpot({0, 0, 0});
  world().tick();
  // Leaves health at 0.1. One heal brings it to at most 0.9, so a second one would still show.
  GameModel::DrainPlayerHealth(0.9f);
  world().send_trigger_enter(PickupOf(spot), player);
  const float health = GameModel::PlayerHealth();
  const float timer = spot.Timer();
  // A copy taken after the first contact; equal next numbers at the end mean that the second
  // contact drew nothing.
  engine::Random untouched = world().random();
  // Goes straight to the handler of the now hidden pickup, so the pickup has to refuse the contact
  // itself.
  PickupOf(spot).get_component<HealthPickup>()->on_trigger_enter(player);
  EXPECT_FLOAT_EQ(GameModel::PlayerHealth(), health);
  EXPECT_FLOAT_EQ(spot.Timer(), timer);
  EXPECT_EQ(Roots("Pickup").size(), 1u);
  EXPECT_EQ(untouched.next_u32(), world().random().next_u32());
}

TEST_F(HealthPickupTest, BodyNotTaggedPlayerChangesNothing) {
  HealthSpawner& spot = AddSpot({0, 0, 0});
  world().tick();
  // At half health any heal, 0.3 at the least, would be visible.
  GameModel::DrainPlayerHealth(0.5f);
  AddBody("Enemy", {0, 1, 0});
  RunSeconds(0.2f);
  for (const char* tag : {"Untagged", "player"})
    world().send_trigger_enter(PickupOf(spot), AddBody(tag, {30, 5, 30}));
  EXPECT_TRUE(PickupOf(spot).active_self());
  EXPECT_FALSE(spot.IsCountingDown());
  EXPECT_FLOAT_EQ(GameModel::PlayerHealth(), 0.5f);
}

TEST_F(HealthPickupTest, SpotWithoutItsPickupSaysSoAndShowsNothing) {
  engine::LogCapture log;
  ASSERT_TRUE(world().load_objects(
      R"({"objects": [{"name": "BareSpot", "components": [{"type": "HealthSpawner"}]}]})", "bare"));
  world().tick();
  auto* spot = world().find_object("BareSpot")->get_component<HealthSpawner>();
  // Asks for the empty state directly; with no pickup to bring back, the spot must not start a
  // countdown.
  spot->StartEmpty();
  RunSeconds(50.0f);
  EXPECT_FALSE(spot->IsCountingDown());
  EXPECT_TRUE(log.contains("HealthSpawner on 'BareSpot' has no _health pickup")) << log.text();
}

}  // namespace
}  // namespace fivezones
