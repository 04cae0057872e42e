/*
 * Covers the static GameModel: the state of a play, the events it raises, the enemy list, the
 * progress kept in the settings store and the naming of analytics events. Play state is
 * process-wide, so tests first bring it to a known value through ResetPlayState, a clear or a
 * direct write. Stored progress is checked from both sides, through the accessor and through the
 * store key. Event tests subscribe handlers that journal each raise or read the model while the
 * raise is running, which fixes the order of state change and notification.
 */
#include "model/game_model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <fstream>
#include <string>
#include <vector>

#include "game/process_state.h"
#include "model/game_world.h"
#include "model/mission.h"
#include "model/weapon_tables.h"
#include "platform/base/log_capture.h"
#include "platform/core/scene_object.h"
#include "platform/core/world.h"
#include "platform/services/analytics_stand_in.h"
#include "platform/services/settings_store.h"
#include "support/engine/test_world.h"
#include "support/game/game_fixture.h"

namespace fivezones {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class GameModelTest : public testing::GameFixture {
 protected:
  // An enemy-list entry for a fresh scene object. The list only compares and resolves handles, so
  // any handled target stands in for an enemy here (enemies themselves are built above this layer).
  engine::Ref<EnemyBase> NewEnemy(const std::string& name) {
    engine::SceneObject& object = world().create_object(name);
    // Copies the bits of the reference, so the handle stays that of the scene object. The object
    // is no EnemyBase, so the result must not be used to reach enemy members.
    return std::bit_cast<engine::Ref<EnemyBase>>(engine::Ref<engine::SceneObject>(&object));
  }

  // The handles of the enemy list, for comparing it with expected entries.
  static std::vector<engine::Handle> Handles(const GameModel::EnemyList& list) {
    std::vector<engine::Handle> handles;
    for (const auto& e : list)
      handles.push_back(e.handle());
    return handles;
  }
  // Lets a test write the expected list in place, as in Handles({a, b, a}).
  static std::vector<engine::Handle> Handles(std::initializer_list<engine::Ref<EnemyBase>> refs) {
    std::vector<engine::Handle> handles;
    for (const auto& e : refs)
      handles.push_back(e.handle());
    return handles;
  }
};

TEST_F(GameModelTest, FreshProcessHoldsTheStartValues) {
  // These three lines move state away from its start values; otherwise the checks would pass even
  // if the process reset did nothing.
  GameModel::ResetPlayState();
  GameModel::AddKill(EnemyType::Gun);
  GameModel::LaunchLogged = true;
  ResetProcessStateForTests();

  EXPECT_FALSE(GameModel::IsPlayerActive);
  EXPECT_EQ(GameModel::PlayerHealth(), 0.0f);
  EXPECT_EQ(GameModel::PlayerEnergy(), 0.0f);
  EXPECT_EQ(GameModel::CurrentWeapon, WeaponType::None);
  // The list is absent, not merely empty, until a reset or a list operation creates it.
  EXPECT_FALSE(GameModel::Enemies.has_value());
  EXPECT_TRUE(GameModel::KillsByEnemyType.empty());
  EXPECT_FALSE(GameModel::LaunchLogged);
  EXPECT_EQ(GameModel::LevelIndexMax, 15);
}

TEST_F(GameModelTest, KillsBeforeTheFirstResetReadZeroAndCountOnAdd) {
  for (EnemyType kind : kAllEnemyTypes)
    EXPECT_EQ(GameModel::GetKills(kind), 0);
  // The kill map has no entry yet, so the first add has to create one and the second raise it to
  // 2.
  GameModel::AddKill(EnemyType::Zombie);
  GameModel::AddKill(EnemyType::Zombie);
  EXPECT_EQ(GameModel::GetKills(EnemyType::Zombie), 2);
  EXPECT_EQ(GameModel::GetKills(EnemyType::Gun), 0);
}

TEST_F(GameModelTest, ResetPlayStateResetsThePlayAndKeepsTheRest) {
  Mission mission("1_2", 0, MissionObjective::WithCount(ObjectiveType::KillAlien, 3), {EnemyType::Alien});
  int handler_calls = 0;
  GameModel::PlayerDied.Subscribe(this, "OnPlayerDied", [&] { ++handler_calls; });
  // Gives the play a known base, with full health and an existing list, before the values below
  // are changed.
  GameModel::ResetPlayState();
  // From here each field gets a value other than its reset value, so one that the second reset
  // misses shows up, and one that it should keep can be told apart.
  GameModel::CurrentWeapon = WeaponType::Uzi;
  GameModel::DamagePlayer(0.6f);
  GameModel::SetPlayerEnergy(0.2f);
  GameModel::TimeSurvived = 12.0f;
  GameModel::OnEnemyKilled();
  GameModel::IsNewRecord = true;
  const engine::Ref<EnemyBase> enemy = NewEnemy("Enemy");
  GameModel::AddEnemy(enemy);
  GameModel::AddKill(EnemyType::Alien);
  GameModel::GoldCollected = 3.5f;
  GameModel::AnimalsSaved = 2;
  GameModel::FoodEaten = 4;
  GameModel::IsPlayerActive = false;
  GameModel::WeaponAmmo = 77.0f;
  // Held as a plain pointer, so the check after the reset compares addresses and not mission
  // contents.
  GameModel::CurrentMission = &mission;
  GameModel::SelectedMissionIcon = "ObjectiveIcons/KillAlien";
  GameModel::LevelIndex = 7;
  GameModel::PlayedLevelIndex = 6;
  GameModel::GameOverAdShown = true;
  GameModel::EnemySpawnCounter = 41;
  GameModel::LaunchLogged = true;

  GameModel::ResetPlayState();

  // Reset:
  EXPECT_EQ(GameModel::CurrentWeapon, WeaponType::None);
  EXPECT_EQ(GameModel::PlayerHealth(), 1.0f);
  EXPECT_EQ(GameModel::PlayerEnergy(), 1.0f);
  EXPECT_EQ(GameModel::TimeSurvived, 0.0f);
  EXPECT_EQ(GameModel::KilledEnemiesCount, 0);
  EXPECT_FALSE(GameModel::IsNewRecord);
  ASSERT_TRUE(GameModel::Enemies.has_value());
  EXPECT_TRUE(GameModel::Enemies->empty());
  // The reset writes a zero entry for each enemy type, unlike a fresh process, where the map is
  // empty although GetKills also reads 0.
  EXPECT_EQ(GameModel::KillsByEnemyType.size(), std::size(kAllEnemyTypes));
  for (EnemyType kind : kAllEnemyTypes)
    EXPECT_EQ(GameModel::GetKills(kind), 0);
  EXPECT_EQ(GameModel::GoldCollected, 0.0f);
  EXPECT_EQ(GameModel::AnimalsSaved, 0);
  EXPECT_EQ(GameModel::FoodEaten, 0);
  EXPECT_TRUE(GameModel::IsPlayerActive);
  // Kept:
  EXPECT_EQ(GameModel::WeaponAmmo, 77.0f);
  EXPECT_EQ(GameModel::CurrentMission, &mission);
  EXPECT_EQ(GameModel::SelectedMissionIcon, "ObjectiveIcons/KillAlien");
  EXPECT_EQ(GameModel::LevelIndex, 7);
  EXPECT_EQ(GameModel::PlayedLevelIndex, 6);
  EXPECT_TRUE(GameModel::GameOverAdShown);
  EXPECT_EQ(GameModel::EnemySpawnCounter, 41);
  EXPECT_TRUE(GameModel::LaunchLogged);
  // The subscription was made before both resets, so a count of 1 shows that they left the
  // handlers in place.
  GameModel::RaisePlayerDied();
  EXPECT_EQ(handler_calls, 1);
}

struct HealthCase {
  float start_loss;  // taken from full health before the heal
  float heal;
  float expected;
};

TEST_F(GameModelTest, HealthIsCappedAtOneWithNoLowerBound) {
  // The cap applies after the heal: 1 - 0.2 + 0.5 = 1.3 becomes 1. Health below zero is kept and
  // healed from there: 1 - 1.2 = -0.2, then +0.5 gives 0.3. In the last row a heal of 0 leaves -2
  // as it is.
  const HealthCase cases[] = {
      {0.2f, 0.5f, 1.0f}, {1.2f, 0.5f, 0.3f}, {0.0f, 0.0f, 1.0f}, {3.0f, 0.0f, -2.0f}};
  for (const HealthCase& c : cases) {
    GameModel::ResetPlayState();
    GameModel::DrainPlayerHealth(c.start_loss);
    GameModel::HealPlayer(c.heal);
    // The sums are not exact in binary floating point, so this compares within a few units in the
    // last place.
    EXPECT_FLOAT_EQ(GameModel::PlayerHealth(), c.expected) << "loss " << c.start_loss << " heal " << c.heal;
  }
}

TEST_F(GameModelTest, EnergyIsCappedAtOneWithNoLowerBound) {
  // Pairs of the value written and the value read back. Only 1.7 changes, to 1; negative energy is
  // stored as given.
  const std::pair<float, float> cases[] = {{1.7f, 1.0f}, {1.0f, 1.0f}, {0.4f, 0.4f}, {-0.3f, -0.3f}};
  for (const auto& [written, stored] : cases) {
    GameModel::SetPlayerEnergy(written);
    EXPECT_EQ(GameModel::PlayerEnergy(), stored) << "written " << written;
  }
}

TEST_F(GameModelTest, AreHostileIsTheBitwiseOrOfTheTeams) {
  struct Case {
    int a, b;
    bool hostile;
  };
  // The result is true when a | b is not zero. Two members of team 1 or of team 2 are therefore
  // hostile to each other, and only 0 with 0 is not.
  const Case cases[] = {{0, 0, false}, {0, 1, true}, {1, 0, true}, {1, 1, true}, {2, 2, true}, {1, 2, true}};
  for (const Case& c : cases)
    EXPECT_EQ(GameModel::AreHostile(c.a, c.b), c.hostile) << c.a << " vs " << c.b;
}

// Subscribes a journaling handler to all ten events, so a test sees which ones an operation raised.
class GameModelEventsTest : public GameModelTest {
 protected:
  void SetUp() override {
    GameModelTest::SetUp();
    GameModel::WeaponChanged.Subscribe(this, "Journal", [this](WeaponType w) {
      journal_.push_back("WeaponChanged " + std::string(engine::enum_name(w)));
    });
    // Both DamagePlayer and DrainPlayerHealth raise this event; the flag, true for the first and
    // false for the second, is what tells them apart.
    GameModel::PlayerDamaged.Subscribe(this, "Journal", [this](bool with_sound) {
      journal_.push_back(with_sound ? "PlayerDamaged withSound" : "PlayerDamaged silent");
    });
    // Holds pointers so that Subscribe acts on GameModel's own events and not on copies.
    const std::pair<GameModel::SimpleEvent*, const char*> simple[] = {
        {&GameModel::PlayerHitByEnemy, "PlayerHitByEnemy"},
        {&GameModel::EnemyKilled, "EnemyKilled"},
        {&GameModel::PlayerDied, "PlayerDied"},
        {&GameModel::FinishReached, "FinishReached"},
        {&GameModel::GunStickmanKilled, "GunStickmanKilled"},
        {&GameModel::ZombieKilled, "ZombieKilled"},
        {&GameModel::FriendlySpeech, "FriendlySpeech"},
        {&GameModel::LocationPressed, "LocationPressed"},
    };
    for (const auto& [event, name] : simple) {
      // The name is copied into the handler, which keeps its own text for as long as it is
      // subscribed.
      event->Subscribe(this, "Journal", [this, n = std::string(name)] { journal_.push_back(n); });
    }
  }

  // One entry per raise, in the order raised, with the argument spelled out for the two events
  // that carry one.
  std::vector<std::string> journal_;
};

TEST_F(GameModelEventsTest, EachOperationRaisesOnlyItsEvent) {
  struct Case {
    const char* operation;
    // A plain function pointer takes both the static operations and the lambdas, as long as those
    // capture nothing.
    void (*run)();
    const char* raised;
  };
  const Case cases[] = {
      {"RaisePlayerHitByEnemy", &GameModel::RaisePlayerHitByEnemy, "PlayerHitByEnemy"},
      {"RaisePlayerDied", &GameModel::RaisePlayerDied, "PlayerDied"},
      {"RaiseFinishReached", &GameModel::RaiseFinishReached, "FinishReached"},
      {"RaiseGunStickmanKilled", &GameModel::RaiseGunStickmanKilled, "GunStickmanKilled"},
      {"RaiseZombieKilled", &GameModel::RaiseZombieKilled, "ZombieKilled"},
      {"RaiseFriendlySpeech", &GameModel::RaiseFriendlySpeech, "FriendlySpeech"},
      {"RaiseLocationPressed", &GameModel::RaiseLocationPressed, "LocationPressed"},
      {"OnEnemyKilled", &GameModel::OnEnemyKilled, "EnemyKilled"},
      {"DamagePlayer(0)", [] { GameModel::DamagePlayer(0.0f); }, "PlayerDamaged withSound"},
      {"DrainPlayerHealth(0)", [] { GameModel::DrainPlayerHealth(0.0f); }, "PlayerDamaged silent"},
      {"EquipWeapon(Uzi)", [] { GameModel::EquipWeapon(WeaponType::Uzi); }, "WeaponChanged Uzi"},
  };
  for (const Case& c : cases) {
    journal_.clear();
    // An amount of 0 still raises the event: DamagePlayer(0) must journal "PlayerDamaged
    // withSound" although health does not change.
    c.run();
    // Matching the whole journal against one entry also proves that no other event was raised.
    EXPECT_THAT(journal_, ElementsAre(c.raised)) << c.operation;
  }
  journal_.clear();
  GameModel::ResetPlayState();
  GameModel::HealPlayer(0.5f);
  GameModel::AddKill(EnemyType::Gun);
  EXPECT_TRUE(journal_.empty()) << "reset, heal and AddKill raise nothing";
}

TEST_F(GameModelEventsTest, DamageLowersHealthBeforeHandlersRun) {
  GameModel::ResetPlayState();
  float seen = 0.0f;
  // Runs inside the raise, so it records the health that a handler finds: 1 - 0.25 = 0.75, already
  // lowered.
  GameModel::PlayerDamaged.Subscribe(this, "Read", [&](bool) { seen = GameModel::PlayerHealth(); });
  GameModel::DamagePlayer(0.25f);
  EXPECT_FLOAT_EQ(seen, 0.75f);
  GameModel::DrainPlayerHealth(1.0f);
  // Carries on from 0.75: draining 1 leaves -0.25, and the handler sees the negative value.
  EXPECT_FLOAT_EQ(seen, -0.25f);
}

TEST_F(GameModelEventsTest, EquipWeaponRaisesBeforeTheAmmoChanges) {
  GameModel::CurrentWeapon = WeaponType::Pistol1;
  GameModel::WeaponAmmo = 12.0f;
  WeaponType argument = WeaponType::None;
  WeaponType current_seen = WeaponType::None;
  float ammo_seen = -1.0f;
  // Notes the argument and the model side by side: while handlers run, the new weapon is known
  // only from the argument, and the ammo is still the old weapon's 12.
  GameModel::WeaponChanged.Subscribe(this, "Read", [&](WeaponType w) {
    argument = w;
    current_seen = GameModel::CurrentWeapon;
    ammo_seen = GameModel::WeaponAmmo;
  });

  GameModel::EquipWeapon(WeaponType::Shotgun);  // no WeaponTables::Init yet: the tables build on read

  EXPECT_EQ(argument, WeaponType::Shotgun);
  EXPECT_EQ(current_seen, WeaponType::Pistol1);
  EXPECT_EQ(ammo_seen, 12.0f);
  // Set after the handlers have returned, from the Shotgun's table entry. A handler that needs the
  // new ammo cannot read it from WeaponAmmo.
  EXPECT_EQ(GameModel::WeaponAmmo, 40.0f);
  EXPECT_EQ(GameModel::CurrentWeapon, WeaponType::Pistol1) << "callers set CurrentWeapon themselves";
}

TEST_F(GameModelEventsTest, EnemyKilledHandlersSeeTheNewTotal) {
  GameModel::ResetPlayState();
  int total_seen = -1;
  GameModel::EnemyKilled.Subscribe(this, "Read", [&] { total_seen = GameModel::KilledEnemiesCount; });
  GameModel::OnEnemyKilled();
  GameModel::OnEnemyKilled();
  // The count goes up before the event is raised; in the other order the handler would have read 1
  // at the second kill.
  EXPECT_EQ(total_seen, 2);
}

TEST_F(GameModelTest, EnemyListKeepsDuplicatesAndRemovesTheFirstMatch) {
  const auto a = NewEnemy("A");
  const auto b = NewEnemy("B");
  EXPECT_FALSE(GameModel::Enemies.has_value());
  // Removing from an absent list is allowed: it finds nothing but leaves an empty list behind.
  GameModel::RemoveEnemy(a);
  ASSERT_TRUE(GameModel::Enemies.has_value()) << "RemoveEnemy creates the list";

  GameModel::AddEnemy(a);
  GameModel::AddEnemy(b);
  GameModel::AddEnemy(a);
  EXPECT_EQ(Handles(*GameModel::Enemies), Handles({a, b, a}));
  // One call removes one entry. The list a, b, a becomes b, a, so the later duplicate stays and
  // the order of the rest is kept.
  GameModel::RemoveEnemy(a);
  EXPECT_EQ(Handles(*GameModel::Enemies), Handles({b, a}));
  // An enemy that was never added matches no entry, and the list stays as it was.
  GameModel::RemoveEnemy(NewEnemy("NotListed"));
  EXPECT_EQ(Handles(*GameModel::Enemies), Handles({b, a}));

  GameModel::ClearEnemies();
  ASSERT_TRUE(GameModel::Enemies.has_value());
  EXPECT_TRUE(GameModel::Enemies->empty());
}

TEST_F(GameModelTest, AddEnemySkipsAndReportsAnEnemyAlreadyDestroyed) {
  const auto live = NewEnemy("Live");
  engine::SceneObject& doomed_object = world().create_object("Doomed");
  // Built by hand and not through NewEnemy, because the test needs the object itself to destroy
  // it.
  const auto doomed = std::bit_cast<engine::Ref<EnemyBase>>(engine::Ref<engine::SceneObject>(&doomed_object));
  world().destroy(&doomed_object);
  world().tick();
  engine::LogCapture log;

  GameModel::AddEnemy(doomed);
  // An empty reference is treated like a destroyed enemy: it is skipped with the same message,
  // which is why the count below is 2.
  GameModel::AddEnemy(engine::Ref<EnemyBase>());
  GameModel::AddEnemy(live);

  EXPECT_EQ(Handles(*GameModel::Enemies), Handles({live}));
  EXPECT_EQ(log.count("AddEnemy: skipped an enemy that is already destroyed"), 2) << log.text();
}

TEST_F(GameModelTest, PurgeDropsEveryDestroyedEntryAndKeepsTheOrder) {
  // 'L' a live enemy, 'D' one destroyed after it was listed.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"LLL", "LLL"}, {"DDL", "L"}, {"LDDL", "LL"}, {"DLDL", "LL"}, {"DDD", ""}, {"LD", "L"},
  };
  for (const auto& [listed, kept] : cases) {
    // The list is static and would otherwise carry the survivors of the previous row into this
    // one.
    GameModel::ClearEnemies();
    std::vector<engine::Handle> expected;
    std::vector<engine::SceneObject*> doomed;
    for (const char* c = listed; *c; ++c) {
      engine::SceneObject& object = world().create_object(std::string(1, *c));
      const auto enemy = std::bit_cast<engine::Ref<EnemyBase>>(engine::Ref<engine::SceneObject>(&object));
      GameModel::AddEnemy(enemy);
      if (*c == 'D') {
        doomed.push_back(&object);
      } else {
        // Gathers the handles of the survivors in listing order. For "LDDL" these are the first
        // and the fourth, so the check catches a wrong survivor as well as a wrong count.
        expected.push_back(enemy.handle());
      }
    }
    // Destruction waits until the whole row is listed, since AddEnemy would skip an enemy that is
    // already destroyed.
    for (engine::SceneObject* object : doomed)
      world().destroy(object);

    // Called before the world ticks: an entry counts as destroyed from the destroy call on, not
    // from the next tick.
    GameModel::PurgeDestroyedEnemies();

    EXPECT_EQ(Handles(*GameModel::Enemies), expected) << "listed " << listed;
    // Compares only the length of `kept`; which enemies remain, and in what order, is checked
    // above.
    EXPECT_EQ(GameModel::Enemies->size(), std::string(kept).size()) << "listed " << listed;
    world().tick();
  }
}

TEST_F(GameModelTest, PurgeCreatesAnAbsentList) {
  GameModel::PurgeDestroyedEnemies();
  ASSERT_TRUE(GameModel::Enemies.has_value());
  EXPECT_TRUE(GameModel::Enemies->empty());
}

TEST_F(GameModelTest, EnemyTypeValuesAndNames) {
  const std::pair<EnemyType, const char*> expected[] = {
      {EnemyType::Gun, "Gun"},
      {EnemyType::Melee, "Melee"},
      {EnemyType::Zombie, "Zombie"},
      {EnemyType::MeleeSword, "MeleeSword"},
      {EnemyType::MeleeKnight, "MeleeKnight"},
      {EnemyType::Alien, "Alien"},
  };
  int value = 0;
  for (const auto& [type, name] : expected) {
    // Fixes the numbers as well as the order, from Gun = 0 up to Alien = 5, so inserting or moving
    // a type fails here.
    EXPECT_EQ(static_cast<int>(type), value++);
    EXPECT_EQ(engine::enum_name(type), name);
  }
  EXPECT_THAT(kAllEnemyTypes, ElementsAre(EnemyType::Gun, EnemyType::Melee, EnemyType::Zombie,
                                          EnemyType::MeleeSword, EnemyType::MeleeKnight, EnemyType::Alien));
}

// Stored progress.

struct IntAccessor {
  const char* key;
  int (*get)();
  void (*set)(int);
  // What the getter returns while the key is absent from the store.
  int fresh;
};

TEST_F(GameModelTest, IntAccessorsReadTheirDefaultAndRoundTrip) {
  const IntAccessor accessors[] = {
      {"LEVEL_UNLOCKED", &GameModel::LevelUnlocked, &GameModel::SetLevelUnlocked, 1},
      {"STICKMEN_KILLED", &GameModel::StickmenKilled, &GameModel::SetStickmenKilled, 0},
      {"ZOMBIES_KILLED", &GameModel::ZombiesKilled, &GameModel::SetZombiesKilled, 0},
      {"LAST_PLAYED_ZONE", &GameModel::LastPlayedZone, &GameModel::SetLastPlayedZone, 0},
      {"APP_LAUNCH_COUNT", &GameModel::AppLaunchCount, &GameModel::SetAppLaunchCount, 1},
  };
  for (const IntAccessor& a : accessors) {
    SCOPED_TRACE(a.key);
    EXPECT_EQ(a.get(), a.fresh);
    a.set(7);
    // The fallback of -1 differs from the 7 just set, so a setter that wrote nothing or used
    // another key is caught.
    EXPECT_EQ(store().get_int(a.key, -1), 7);
    EXPECT_EQ(a.get(), 7);
    // Goes around the setter; a getter that kept its own copy would still answer 7.
    store().set_int(a.key, 9);
    EXPECT_EQ(a.get(), 9) << "read from the store on every call";
  }
}

// The bool counterpart of IntAccessor: the store holds an int, and the accessors convert.
struct BoolAccessor {
  const char* key;
  bool (*get)();
  void (*set)(bool);
  bool fresh;
};

TEST_F(GameModelTest, BoolAccessorsStoreOneOrZeroAndReadTrueOnlyForOne) {
  const BoolAccessor accessors[] = {
      {"LOGGED_INSTALLED_APP", &GameModel::LoggedInstalledApp, &GameModel::SetLoggedInstalledApp, false},
      {"EASY_MODE", &GameModel::EasyMode, &GameModel::SetEasyMode, false},
      {"DIFFICULTY_MODE_SET", &GameModel::DifficultyModeSet, &GameModel::SetDifficultyModeSet, false},
      {"FIRST_LAUNCH", &GameModel::FirstLaunch, &GameModel::SetFirstLaunch, true},
      {"FIRST_MISSION_PRESSED", &GameModel::FirstMissionPressed, &GameModel::SetFirstMissionPressed, false},
  };
  for (const BoolAccessor& a : accessors) {
    SCOPED_TRACE(a.key);
    EXPECT_EQ(a.get(), a.fresh);
    a.set(true);
    EXPECT_EQ(store().get_int(a.key, -1), 1);
    EXPECT_TRUE(a.get());
    // Matters most for FIRST_LAUNCH, whose default is true: a stored 0 has to win over the
    // default.
    a.set(false);
    EXPECT_EQ(store().get_int(a.key, -1), 0);
    EXPECT_FALSE(a.get());
    // Only 1 counts as true here, unlike the tracking opt-out, where any stored value but 0 takes
    // effect.
    store().set_int(a.key, 2);
    EXPECT_FALSE(a.get()) << "2 is not true";
  }
}

TEST_F(GameModelTest, HighScoreIsAFloatWithDefaultZero) {
  EXPECT_EQ(GameModel::HighScore(), 0.0f);
  GameModel::SetHighScore(83.25f);
  // 83.25 is exact in binary, so the round trip can be compared without a tolerance.
  EXPECT_EQ(store().get_float("HIGH_SCORE", -1.0f), 83.25f);
  EXPECT_EQ(GameModel::HighScore(), 83.25f);
}

// Build identity and analytics event naming.

TEST_F(GameModelTest, GooglePlayBuildIdentity) {
  EXPECT_FALSE(GameModel::IsAmazonBuild());
  EXPECT_EQ(GameModel::VersionPrefix, "v1.01 ");
  EXPECT_EQ(GameModel::VersionText(), "v1.01 GooglePlay");
  // Six characters of prefix, with its trailing space, and ten of "GooglePlay".
  EXPECT_EQ(GameModel::VersionText().size(), 16u);
}

TEST_F(GameModelTest, AmazonBuildIdentityComesFromTheBuildSettings) {
  testing::TestContent content;
  std::ofstream(content.root() / "build.json") << R"({"is_amazon_build": true})";
  auto amazon = content.make_world();
  // The build identity is read through the bound world, so from here the settings written above
  // replace those of the fixture's world.
  GameWorld::Bind(amazon.get());
  EXPECT_TRUE(GameModel::IsAmazonBuild());
  EXPECT_EQ(GameModel::VersionText(), "v1.01 Amazon");
}

// One send with the stored difficulty it runs under, the service call it must produce and the line
// it must log.
struct NamingCase {
  const char* name;
  int easy_mode;  // stored under "EASY_MODE"; -1 leaves it absent
  void (*send)();
  const char* method;
  std::vector<std::string> args;
  const char* log_line;
};

TEST_F(GameModelTest, EventOperationsComposeTheNameAndLogIt) {
  // The name is the version prefix "v1.01 ", then " ( Hard ) " or " ( Easy ) ", then the event.
  // The two spaces after the version are therefore part of it. Easy needs a stored 1; an absent
  // key, 0 and 2 all give Hard.
  const NamingCase cases[] = {
      {"LogEvent, easy mode absent",
       -1,
       [] { GameModel::LogEvent("StartGame"); },
       "log_event",
       {"v1.01  ( Hard ) StartGame"},
       "Log event = v1.01  ( Hard ) StartGame"},
      {"LogEvent, easy mode 2",
       2,
       [] { GameModel::LogEvent("Died"); },
       "log_event",
       {"v1.01  ( Hard ) Died"},
       "Log event = v1.01  ( Hard ) Died"},
      {"LogTimedEventStart, easy",
       1,
       [] { GameModel::LogTimedEventStart("GameProgress"); },
       "log_event",
       {"v1.01  ( Easy ) GameProgress", "true"},
       "Log event start= v1.01  ( Easy ) GameProgress"},
      {"LogTimedEventEnd, easy",
       1,
       [] { GameModel::LogTimedEventEnd("GameProgress"); },
       "end_timed_event",
       {"v1.01  ( Easy ) GameProgress"},
       "Log event end = v1.01  ( Easy ) GameProgress"},
      {"LogEventWithParams",
       0,
       [] {
         // The event name ends in "= " with nothing after it: the value travels as a separate JSON
         // argument, and the log line shows the name alone.
         GameModel::LogEventWithParams("LaunchAppCount = ", {{"LaunchAppCount", "3"}});
       },
       "log_event",
       {"v1.01  ( Hard ) LaunchAppCount = ", R"({"LaunchAppCount":"3"})"},
       "Log event = v1.01  ( Hard ) LaunchAppCount = "},
  };
  for (const NamingCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.easy_mode < 0) {
      // Deletes the key and does not rely on it being absent, so the row holds wherever it stands
      // in the table.
      store().delete_key("EASY_MODE");
    } else {
      store().set_int("EASY_MODE", c.easy_mode);
    }
    analytics().clear_calls();
    engine::LogCapture cap;
    c.send();
    // Fatal on failure, because the next two lines index the first call.
    ASSERT_EQ(analytics().call_log().calls().size(), 1u);
    EXPECT_EQ(analytics().call_log().calls()[0].method, c.method);
    EXPECT_EQ(analytics().call_log().calls()[0].args, c.args);
    std::vector<std::string> lines;  // the game's own lines; the service stand-in writes debug lines
    for (const auto& line : cap.lines()) {
      if (line.lvl != engine::log::Level::debug) lines.push_back(line.text);
    }
    // Compares the complete text, so the uneven spacing of "Log event start= " and "Log event end
    // = " is fixed too, and a second line from the game would fail.
    EXPECT_THAT(lines, ElementsAre(c.log_line));
  }
}

TEST_F(GameModelTest, DifficultyIsReadWhenTheEventIsSent) {
  EXPECT_EQ(GameModel::DifficultyName(), "Hard");
  GameModel::SetEasyMode(true);
  // Easy mode is switched on just before, and both parts must follow: the prefix added by LogEvent
  // and the name put into the event text.
  GameModel::LogEvent("Set Difficulty = " + GameModel::DifficultyName());
  EXPECT_EQ(EventsNamed("v1.01  ( Easy ) Set Difficulty = Easy"), 1);
}

}  // namespace
}  // namespace fivezones
