/*
 * Follows a weapon pickup from the spot that places it to the player who takes it, and the spot
 * through its countdown to the next one. Contacts come either from physics, by moving a body into
 * the trigger, or from send_trigger_enter, which needs no movement. The results are read from
 * GameModel, recorded events and root effect objects, all of which the tests share. A new pickup
 * needs a frame before it hears contacts, and a destroyed one stays in memory until its frame
 * ends, so the ticks between steps matter.
 */
#include "gameplay/weapons/weapon_pickup.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gameplay/player/stickman_controller.h"
#include "gameplay/weapons/set_random_weapon_animation_time.h"
#include "gameplay/weapons/weapon_spawner.h"
#include "model/game_model.h"
#include "platform/anim/animator.h"
#include "platform/audio/audio.h"
#include "platform/base/log_capture.h"
#include "platform/base/random.h"
#include "platform/core/world.h"
#include "platform/physics/character_body.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "services/sounds_controller.h"
#include "support/game/pickup_fixture.h"

namespace fivezones {
namespace {

// The group holds a single clip, so whichever one it picks, the play can be counted under the name
// Collect1.
constexpr const char* kSoundBoard = R"({"objects": [{"name": "Board",
  "components": [{"type": "SoundsController", "_collectSound": "Board/Collect"}],
  "children": [
    {"name": "Collect", "components": [{"type": "SoundsGroup", "_soundClips": ["Collect1"],
       "_audioSource": ["Board/Collect"]}, {"type": "AudioSource", "play_on_create": false}]}]}]})";

class WeaponPickupTest : public testing::PickupFixture {
 protected:
  void SetUp() override {
    PickupFixture::SetUp();
    // Records, for each change, the weapon announced and the one GameModel still held at that
    // moment. The two lists grow together, so equal indexes describe the same change.
    GameModel::WeaponChanged.Subscribe(this, "test", [this](WeaponType weapon) {
      changes.push_back(weapon);
      weapon_when_changed.push_back(GameModel::CurrentWeapon);
    });
  }
  void TearDown() override {
    // The event belongs to GameModel and not to the fixture, and the handler captures this. Left
    // subscribed, it would write into a destroyed fixture when a later test changes weapon.
    GameModel::WeaponChanged.Unsubscribe(this, "test");
    PickupFixture::TearDown();
  }

  // A weapon spot at `position`, not yet started.
  WeaponSpawner& AddSpot(const engine::Vec3& position, bool allow_pistols = true) {
    auto* spot = Place("Game/WeaponSpot", position).get_component<WeaponSpawner>();
    EXPECT_NE(spot, nullptr);
    // Set before the spot's first frame, because that frame chooses the weapon.
    spot->_allowPistols = allow_pistols;
    return *spot;
  }
  // The live pickup under a spot, or null.
  static WeaponPickup* PickupOf(const WeaponSpawner& spot) { return ChildWith<WeaponPickup>(spot.object()); }
  int PickupEvents(const std::string& weapon) {
    return EventsNamed(GameModel::EventName("Pickup Weapon " + weapon));
  }

  std::vector<WeaponType> changes;
  // CurrentWeapon as WeaponChanged handlers saw it.
  std::vector<WeaponType> weapon_when_changed;
};

TEST_F(WeaponPickupTest, PlayerWalkingInTakesTheWeaponAndTheOldAmmoIsLost) {
  StickmanController& player = PlacePlayer({0, 0, 0});
  Place("Game/WeaponPickups/PickupUzi", {6, 0, 2});
  world().tick();
  // Writes the fields directly instead of equipping, so no change is announced and the recorded
  // list holds only the pickup's own.
  GameModel::CurrentWeapon = WeaponType::M16;
  GameModel::WeaponAmmo = 390.0f;

  // Only the position is set; the contact itself has to come out of physics during the following
  // frames.
  player.transform().set_position({6, 0, 2});
  RunSeconds(0.1f);

  EXPECT_EQ(changes, std::vector<WeaponType>{WeaponType::Uzi});
  // Handlers of the change still see the weapon being replaced.
  EXPECT_EQ(weapon_when_changed, std::vector<WeaponType>{WeaponType::M16});
  EXPECT_EQ(GameModel::CurrentWeapon, WeaponType::Uzi);
  // The Uzi's own load replaces the old ammo. Adding the two would give 640.
  EXPECT_FLOAT_EQ(GameModel::WeaponAmmo, 250.0f);
  EXPECT_EQ(PickupEvents("Uzi"), 1);
  EXPECT_TRUE(Roots("PickupUzi").empty());
  const auto effects = Roots("Pickup");
  ASSERT_EQ(effects.size(), 1u);
  const engine::Vec3 at = effects.front()->transform().position();
  EXPECT_FLOAT_EQ(at.x, 6.0f);
  EXPECT_FLOAT_EQ(at.y, 0.5f);
  EXPECT_FLOAT_EQ(at.z, 2.0f);
  // The take effect removes itself.
  RunSeconds(2.0f);
  EXPECT_TRUE(Roots("Pickup").empty());
}

TEST_F(WeaponPickupTest, EveryTemplateGivesItsOwnWeaponAndAmmo) {
  struct Case {
    const char* name;
    WeaponType weapon;
    float ammo;
  };
  // The pistols carry an ammo value of 0. None and the sniper have no row, as a spot never places
  // them either.
  const Case cases[] = {{"Pistol1", WeaponType::Pistol1, 0},
                        {"Pistol2", WeaponType::Pistol2, 0},
                        {"MachineGun", WeaponType::MachineGun, 350},
                        {"Shotgun", WeaponType::Shotgun, 40},
                        {"Ak47", WeaponType::Ak47, 300},
                        {"Uzi", WeaponType::Uzi, 250},
                        {"M16", WeaponType::M16, 400}};
  engine::Collider& player = *PlacePlayer({0, 0, 0}).object().get_component<engine::CharacterBody>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::SceneObject& pickup = Place(std::string("Game/WeaponPickups/Pickup") + c.name, {20, 0, 20});
    world().tick();
    // The player stays at the origin, far from the pickup at {20, 0, 20}, so this contact is the
    // only one.
    world().send_trigger_enter(pickup, player);
    EXPECT_EQ(GameModel::CurrentWeapon, c.weapon);
    EXPECT_FLOAT_EQ(GameModel::WeaponAmmo, c.ammo);
    EXPECT_EQ(PickupEvents(c.name), 1);
    EXPECT_TRUE(pickup.is_destroyed());
    // Lets the taken pickup leave the scene before the next one is placed at the same point.
    world().tick();
  }
}

TEST_F(WeaponPickupTest, BodyNotTaggedPlayerGetsNothingAndLeavesTheSpotHolding) {
  WeaponSpawner& spot = AddSpot({0, 0, 0});
  world().tick();
  WeaponPickup* pickup = PickupOf(spot);
  ASSERT_NE(pickup, nullptr);
  world().tick();
  // An enemy body drifting through the trigger volume, through physics.
  AddBody("Enemy", {0, 1, 0});
  RunSeconds(0.2f);
  // The tag test is exact.
  for (const char* tag : {"Untagged", "player", "Player "}) {
    // These bodies stand well away from the spot, so each tag is tried by exactly one contact,
    // sent by hand. "player" differs in case and "Player " by a trailing space.
    world().send_trigger_enter(pickup->object(), AddBody(tag, {30, 5, 30}));
  }
  RunSeconds(0.1f);
  EXPECT_EQ(PickupOf(spot), pickup);
  EXPECT_FALSE(pickup->IsTaken());
  EXPECT_FALSE(spot.IsCountingDown());
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(GameModel::CurrentWeapon, WeaponType::None);
  EXPECT_TRUE(Roots("Pickup").empty());
  // Idle through what would be any countdown: nothing is added.
  RunSeconds(50.0f);
  EXPECT_EQ(PickupOf(spot), pickup);
  EXPECT_EQ(LiveChildren(spot.object()), 1);
}

TEST_F(WeaponPickupTest, TwoPlayerContactsInOneFrameTakeItOnce) {
  engine::Collider& player = *PlacePlayer({40, 0, 40}).object().get_component<engine::CharacterBody>();
  WeaponSpawner& spot = AddSpot({0, 0, 0});
  world().tick();
  WeaponPickup* pickup = PickupOf(spot);
  ASSERT_NE(pickup, nullptr);
  engine::SceneObject& pickup_object = pickup->object();
  world().tick();  // the new pickup starts hearing contacts

  world().send_trigger_enter(pickup_object, player);
  ASSERT_TRUE(spot.IsCountingDown());
  const float timer = spot.Timer();
  // Copies the generator's state. If nothing draws from the live one in the meantime, both give
  // the same next number, which the last check compares.
  engine::Random untouched = world().random();
  // A second contact in the same frame, through the engine and straight to the component.
  world().send_trigger_enter(pickup_object, player);
  // Calls the handler directly, so the pickup's own guard is tested even if the engine were to
  // withhold a contact from an object already marked destroyed.
  pickup->on_trigger_enter(player);

  EXPECT_EQ(changes.size(), 1u);
  EXPECT_EQ(PickupEvents(std::string(engine::enum_name(pickup->_weaponType))), 1);
  EXPECT_EQ(Roots("Pickup").size(), 1u);
  EXPECT_FLOAT_EQ(spot.Timer(), timer);
  // Nothing drew a second countdown (or anything else).
  EXPECT_EQ(untouched.next_u32(), world().random().next_u32());
}

TEST_F(WeaponPickupTest, ContactFromABodyDestroyedThisFrameIsIgnored) {
  StickmanController& player = PlacePlayer({40, 0, 40});
  engine::Collider& body = *player.object().get_component<engine::CharacterBody>();
  engine::SceneObject& pickup = Place("Game/WeaponPickups/PickupAk47", {0, 0, 0});
  world().tick();
  world().destroy(&player.object());
  // The destroyed body is still in memory until the frame ends; a contact from it takes nothing.
  pickup.get_component<WeaponPickup>()->on_trigger_enter(body);
  EXPECT_TRUE(changes.empty());
  EXPECT_FALSE(pickup.is_destroyed());
  // Runs the frame out, so a removal that was merely delayed would show as well.
  world().tick();
  EXPECT_FALSE(pickup.is_destroyed());
}

TEST_F(WeaponPickupTest, ContactAfterThePickupWasRemovedThisFrameIsIgnored) {
  engine::Collider& player = *PlacePlayer({40, 0, 40}).object().get_component<engine::CharacterBody>();
  WeaponSpawner& spot = AddSpot({0, 0, 0});
  RunSeconds(0.1f);
  WeaponPickup* pickup = PickupOf(spot);
  ASSERT_NE(pickup, nullptr);
  // Removed by something else (its spot's scene going, say) before the contact arrives.
  world().destroy(&pickup->object());
  pickup->on_trigger_enter(player);
  EXPECT_TRUE(changes.empty());
  // Being removed is not being taken: only a player's contact empties the spot and starts its
  // countdown.
  EXPECT_FALSE(spot.IsCountingDown());
  EXPECT_TRUE(Roots("Pickup").empty());
}

TEST_F(WeaponPickupTest, TakingPlaysTheCollectSoundWhenTheSceneHasABoard) {
  ASSERT_TRUE(world().load_objects(kSoundBoard, "board"));
  engine::Collider& player = *PlacePlayer({40, 0, 40}).object().get_component<engine::CharacterBody>();
  // The board has to be registered by now; otherwise a count of 0 below would say nothing about
  // the pickup.
  ASSERT_NE(GameModel::Sounds.get(), nullptr);
  engine::SceneObject& pickup = Place("Game/WeaponPickups/PickupShotgun", {0, 0, 0});
  world().tick();
  world().send_trigger_enter(pickup, player);
  EXPECT_EQ(world().system<engine::Audio>()->play_count("Collect1"), 1);
}

TEST_F(WeaponPickupTest, PickupWithoutASpotIsSimplyConsumed) {
  engine::Collider& player = *PlacePlayer({40, 0, 40}).object().get_component<engine::CharacterBody>();
  // The parent carries no WeaponSpawner, so taking the pickup finds no spot to notify and must
  // still work.
  engine::SceneObject& holder = world().create_object("Holder");
  engine::SceneObject& pickup = Place("Game/WeaponPickups/PickupM16", {0, 0, 0});
  pickup.set_parent(&holder);
  world().tick();
  world().send_trigger_enter(pickup, player);
  EXPECT_EQ(GameModel::CurrentWeapon, WeaponType::M16);
  // Sixty seconds exceed the longest countdown of 49, so nothing can still be waiting to refill
  // the holder.
  RunSeconds(60.0f);
  EXPECT_TRUE(holder.children().empty() || holder.children().front()->is_destroyed());
  EXPECT_TRUE(Roots("PickupM16").empty());
}

TEST_F(WeaponPickupTest, SpotPlacesItsPickupAsAChildWithTheAppearEffect) {
  WeaponSpawner& spot = AddSpot({3, 0, 4});
  // A spot is empty until its first frame, when it places a weapon at once, without a countdown.
  EXPECT_EQ(PickupOf(spot), nullptr);
  world().tick();
  WeaponPickup* pickup = PickupOf(spot);
  ASSERT_NE(pickup, nullptr);
  EXPECT_NE(pickup->_weaponType, WeaponType::None);
  // The object's name comes from the template, so this ties the template chosen to the weapon it
  // gives.
  EXPECT_EQ(pickup->object().name(), "Pickup" + std::string(engine::enum_name(pickup->_weaponType)));
  const engine::Vec3 at = pickup->transform().position();
  EXPECT_FLOAT_EQ(at.x, 3.0f);
  EXPECT_FLOAT_EQ(at.y, 0.0f);
  EXPECT_FLOAT_EQ(at.z, 4.0f);
  const auto effects = Roots("SpawnPickup");
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_FLOAT_EQ(effects.front()->transform().position().x, 3.0f);
  EXPECT_FLOAT_EQ(effects.front()->transform().position().z, 4.0f);
  EXPECT_FALSE(spot.IsCountingDown());
  RunSeconds(3.0f);
  EXPECT_TRUE(Roots("SpawnPickup").empty());
}

TEST_F(WeaponPickupTest, SpotRefillsOnTheFirstFrameTheCountdownFallsBelowZero) {
  engine::Collider& player = *PlacePlayer({40, 0, 40}).object().get_component<engine::CharacterBody>();
  // The seeds vary the weapon and the countdown while keeping each run repeatable. They also place
  // the spots at x = -9, -3 and 13, clear of the player at 40.
  for (std::uint64_t seed : {1u, 7u, 23u}) {
    SCOPED_TRACE(seed);
    world().set_random(std::make_unique<engine::Random>(seed));
    WeaponSpawner& spot = AddSpot({-10.0f + static_cast<float>(seed), 0, 0});
    world().tick();
    ASSERT_NE(PickupOf(spot), nullptr);
    RunSeconds(2.0f);  // the first appear effect has gone
    ASSERT_TRUE(Roots("SpawnPickup").empty());

    world().send_trigger_enter(PickupOf(spot)->object(), player);
    const float countdown = spot.Timer();
    EXPECT_GE(countdown, 10.0f);
    EXPECT_LE(countdown, 49.0f);
    // Casting to int and back changes any value with a fraction, so equality proves a whole number
    // of seconds.
    EXPECT_EQ(countdown, static_cast<float>(static_cast<int>(countdown)));
    world().tick();  // the taken pickup goes at the end of its frame
    ASSERT_EQ(PickupOf(spot), nullptr);

    // The tick that removed the taken pickup already ran the countdown, so the sum starts with one
    // frame instead of zero.
    float elapsed = world().time().delta();
    int frames = 1;
    // The cap of 3600 frames is 60 s, beyond the longest countdown, so a spot that never refills
    // fails the check below instead of looping forever.
    while (!PickupOf(spot) && frames < 60 * 60) {
      EXPECT_TRUE(Roots("SpawnPickup").empty());
      world().tick();
      elapsed += world().time().delta();
      ++frames;
    }
    ASSERT_NE(PickupOf(spot), nullptr);
    // Refilled on the frame that took the countdown below 0, not a frame earlier or later.
    EXPECT_GT(elapsed, countdown);
    // One frame earlier the countdown must not yet have passed, with a small allowance for
    // rounding in the sum. With a countdown of 10 s, 600 frames only reach 10, and frame 601
    // refills the spot at about 10.017 s.
    EXPECT_LE(elapsed - world().time().delta(), countdown + 1e-3f);
    EXPECT_EQ(Roots("SpawnPickup").size(), 1u);
    EXPECT_FALSE(spot.IsCountingDown());
    // Takes the new pickup along as its child. The appear effect is a root object and remains, but
    // the two seconds run at the start of the next round outlast it.
    world().destroy(&spot.object());
    world().tick();
  }
}

TEST_F(WeaponPickupTest, CountdownIsAWholeNumberFrom10To49) {
  WeaponSpawner& spot = AddSpot({0, 0, 0});
  world().tick();
  std::set<float> seen;
  // StartEmpty draws anew on every call, even during a countdown. Over 2000 calls each of the 40
  // values is expected about 50 times, so one left out by chance is practically impossible.
  for (int i = 0; i < 2000; ++i) {
    spot.StartEmpty();
    seen.insert(spot.Timer());
  }
  std::set<float> expected;
  for (int s = 10; s <= 49; ++s)
    expected.insert(static_cast<float>(s));
  // Comparing whole sets catches a value outside the range, a fraction, and an end of the range
  // that is never drawn.
  EXPECT_EQ(seen, expected);
}

// PlacedWeapon is static and depends only on its arguments, so this needs no world or fixture. It
// maps the weapon drawn to the weapon actually placed.
TEST(WeaponSpawner, PlacedWeaponReplacesTheSniperNoneAndDisallowedPistols) {
  struct Case {
    WeaponType drawn;
    WeaponType with_pistols;
    WeaponType without_pistols;
  };
  const Case cases[] = {
      {WeaponType::None, WeaponType::M16, WeaponType::M16},
      {WeaponType::Pistol1, WeaponType::Pistol1, WeaponType::Ak47},
      {WeaponType::Pistol2, WeaponType::Pistol2, WeaponType::Ak47},
      {WeaponType::MachineGun, WeaponType::MachineGun, WeaponType::MachineGun},
      {WeaponType::Sniper, WeaponType::M16, WeaponType::M16},
      {WeaponType::Shotgun, WeaponType::Shotgun, WeaponType::Shotgun},
      {WeaponType::Ak47, WeaponType::Ak47, WeaponType::Ak47},
      {WeaponType::Uzi, WeaponType::Uzi, WeaponType::Uzi},
      {WeaponType::M16, WeaponType::M16, WeaponType::M16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::enum_name(c.drawn));
    EXPECT_EQ(WeaponSpawner::PlacedWeapon(c.drawn, true), c.with_pistols);
    EXPECT_EQ(WeaponSpawner::PlacedWeapon(c.drawn, false), c.without_pistols);
  }
}

TEST_F(WeaponPickupTest, ManySpotsPlaceOnlyAllowedWeaponsAtTheirOdds) {
  // Thirty spots for each of the nine weapon types, so a weapon with one draw is expected 30 times
  // and one with three draws 90 times.
  constexpr int kSpots = 270;
  struct Case {
    bool allow_pistols;
    std::set<WeaponType> placed;
  };
  const Case cases[] = {
      {true,
       {WeaponType::Pistol1, WeaponType::Pistol2, WeaponType::MachineGun, WeaponType::Shotgun,
        WeaponType::Ak47, WeaponType::Uzi, WeaponType::M16}},
      {false,
       {WeaponType::MachineGun, WeaponType::Shotgun, WeaponType::Ak47, WeaponType::Uzi, WeaponType::M16}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.allow_pistols);
    std::vector<WeaponSpawner*> spots;
    for (int i = 0; i < kSpots; ++i) {
      // Lays the spots out in 18 columns and 15 rows, 4 units apart, with x from -36 to 32 and z
      // from -30 to 26.
      spots.push_back(&AddSpot({static_cast<float>(i % 18) * 4 - 36, 0, static_cast<float>(i / 18) * 4 - 30},
                               c.allow_pistols));
    }
    world().tick();
    std::map<WeaponType, int> tally;
    for (WeaponSpawner* spot : spots) {
      ASSERT_NE(PickupOf(*spot), nullptr);
      ++tally[PickupOf(*spot)->_weaponType];
    }
    // Collected before the lookups below, because operator[] on the map would add a missing weapon
    // with a count of 0.
    std::set<WeaponType> placed;
    for (const auto& [weapon, count] : tally)
      placed.insert(weapon);
    EXPECT_EQ(placed, c.placed);
    // M16 takes three of nine draws (expected 90 of 270), and Ak47 as many without pistols.
    EXPECT_GT(tally[WeaponType::M16], 60);
    if (!c.allow_pistols) {
      EXPECT_GT(tally[WeaponType::Ak47], 60);
    }
    EXPECT_LT(tally[WeaponType::Uzi], 60);
    for (WeaponSpawner* spot : spots)
      world().destroy(&spot->object());
    world().tick();
  }
}

TEST_F(WeaponPickupTest, SpotsStartedInOneFrameDoNotAllPlaceTheSameWeapon) {
  for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    // Fixed seeds, set before the spots have their first frame, make each round repeatable.
    world().set_random(std::make_unique<engine::Random>(seed));
    std::vector<WeaponSpawner*> spots;
    for (int i = 0; i < 8; ++i)
      spots.push_back(&AddSpot({static_cast<float>(i) * 3, 0, 0}));
    world().tick();
    std::set<WeaponType> placed;
    for (WeaponSpawner* spot : spots) {
      ASSERT_NE(PickupOf(*spot), nullptr);
      placed.insert(PickupOf(*spot)->_weaponType);
    }
    // Eight spots that each reused the same draw would all place one weapon. Two different ones
    // are enough to show that they draw separately.
    EXPECT_GT(placed.size(), 1u);
    for (WeaponSpawner* spot : spots)
      world().destroy(&spot->object());
    world().tick();
  }
}

TEST_F(WeaponPickupTest, PickupsFloatFromRandomPhasesBelowOne) {
  world().time().set_time_scale(0.0f);  // the animators hold still, so the start phase stays readable
  std::vector<engine::Animator*> animators;
  for (int i = 0; i < 12; ++i) {
    engine::SceneObject& pickup = Place("Game/WeaponPickups/PickupAk47", {static_cast<float>(i) * 3, 0, 0});
    animators.push_back(pickup.get_component<engine::Animator>());
    ASSERT_NE(animators.back(), nullptr);
  }
  // Even with time stopped, this frame starts the components, and that is when each pickup sets
  // its phase.
  world().tick();
  std::set<float> phases;
  for (engine::Animator* animator : animators) {
    EXPECT_EQ(animator->current_state(0), SetRandomWeaponAnimationTime::FloatState);
    const float phase = animator->current_normalized_time(0);
    EXPECT_GE(phase, 0.0f);
    // The upper end is excluded, because a phase of 1 is the same point of the loop as 0.
    EXPECT_LT(phase, 1.0f);
    phases.insert(phase);
  }
  // At least two of the twelve pickups must differ; a constant phase would pass the range checks
  // above and fail here.
  EXPECT_GT(phases.size(), 1u);
}

TEST_F(WeaponPickupTest, PhaseWithoutAnAnimatorIsLoggedAndSkipped) {
  engine::SceneObject& bare = world().create_object("BarePickup");
  bare.add_component<SetRandomWeaponAnimationTime>();
  // Opened before the tick, since the component looks for its Animator and logs the message in its
  // first frame.
  engine::LogCapture log;
  world().tick();
  EXPECT_TRUE(
      log.contains("SetRandomWeaponAnimationTime on 'BarePickup' has no Animator; the float phase is left "
                   "alone"))
      << log.text();
}

}  // namespace
}  // namespace fivezones
