#include "model/mission_database.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/base/log_capture.h"
#include "platform/services/settings_store.h"
#include "support/game/game_fixture.h"

namespace fivezones {
namespace {

using enum EnemyType;
using enum ObjectiveType;

class MissionDatabaseTest : public testing::GameFixture {
 protected:
  void Complete(const std::string& id) { store().set_int(id + "COMPLETE", 1); }
};

struct GoldenMission {
  const char* id;
  int required;
  ObjectiveType type;
  int target_count;
  float target_amount;
  const char* icon;
  std::vector<EnemyType> enemies;
  const char* sentence;
};

std::vector<EnemyType> Times(EnemyType type, int n) {
  return std::vector<EnemyType>(static_cast<size_t>(n), type);
}
std::vector<EnemyType> ZombiesThenGuns(int zombies, int guns) {
  std::vector<EnemyType> list = Times(Zombie, zombies);
  list.insert(list.end(), static_cast<size_t>(guns), Gun);
  return list;
}

// clang-format off
const GoldenMission kGolden[] = {
    {"0_0", 0, KillEnemyStickmenMelee,       5,  0.0f, "", {Melee}, "Kill 5 Melee Stickmen"},
    {"0_1", 1, CollectGold,                  0,  2.1f, "", {Melee}, "Collect  2.1 KG of Gold"},
    {"0_2", 1, SaveKittens,                  3,  0.0f, "", {Melee}, "Save  3 Kittens"},
    {"0_3", 2, KillEnemyStickmenMelee,       20, 0.0f, "KillEnemyStickmenMelee1", {Melee}, "Kill 20 Melee Stickmen"},
    {"0_4", 3, EatFood,                      5,  0.0f, "", {Melee}, "Eat  5 snacks"},
    {"0_5", 4, SurviveForTime,               45, 0.0f, "", {Melee}, "Survive for  45 seconds"},
    {"1_0", 0, KillEnemyStickmenZombie,      9,  0.0f, "", ZombiesThenGuns(6, 1), "Kill 9 zombies"},
    {"1_1", 0, KillEnemyStickmenGun,         3,  0.0f, "", ZombiesThenGuns(3, 4), "Kill 3 Shooter Stickmen"},
    {"1_2", 1, SavePenguins,                 4,  0.0f, "", ZombiesThenGuns(6, 1), "Save  4 Penguins"},
    {"1_3", 2, CollectGold,                  0,  4.5f, "", ZombiesThenGuns(6, 1), "Collect  4.5 KG of Gold"},
    {"1_4", 3, KillEnemyStickmenZombie,      17, 0.0f, "KillEnemyStickmenZombie1", ZombiesThenGuns(10, 1), "Kill 17 zombies"},
    {"1_5", 4, KillEnemyStickmenZombie,      28, 0.0f, "KillEnemyStickmenZombie2", ZombiesThenGuns(10, 1), "Kill 28 zombies"},
    {"1_6", 4, KillEnemyStickmenGun,         6,  0.0f, "KillEnemyStickmenGun2", ZombiesThenGuns(4, 3), "Kill 6 Shooter Stickmen"},
    {"2_0", 0, SaveHamsters,                 5,  0.0f, "", {MeleeSword}, "Save  5 Hamsters"},
    {"2_1", 1, KillEnemyStickmenMeleeSword,  40, 0.0f, "", {MeleeSword}, "Kill  40 Sword Stickmen"},
    {"2_2", 1, KillEnemyStickmenMeleeSword,  75, 0.0f, "KillEnemyStickmenMeleeSword1", {MeleeSword}, "Kill  75 Sword Stickmen"},
    {"2_3", 2, KillEnemyStickmenMeleeKnight, 7,  0.0f, "", {MeleeSword, MeleeKnight}, "Kill  7 Knight Stickmen"},
    {"2_4", 3, CollectGold,                  0,  5.0f, "", {MeleeSword, MeleeKnight}, "Collect  5 KG of Gold"},
    {"2_5", 4, EatFood,                      6,  0.0f, "EatFood1", {MeleeSword}, "Eat  6 snacks"},
    {"2_6", 4, KillEnemyStickmenMeleeKnight, 12, 0.0f, "KillEnemyStickmenMeleeKnight1", {MeleeSword, MeleeKnight},
     "Kill  12 Knight Stickmen"},
    {"3_0", 0, KillAlien,                    15, 0.0f, "", {Alien}, "Kill  15 Aliens"},
    {"3_1", 1, KillEnemyStickmenGun,         3,  0.0f, "KillEnemyStickmenGun3", {Alien, Gun}, "Kill 3 Shooter Stickmen"},
    {"3_2", 1, KillEnemyStickmenGun,         4,  0.0f, "", {Alien, Gun}, "Kill 4 Shooter Stickmen"},
    {"3_3", 2, CollectGold,                  0,  5.0f, "", {Alien, Gun}, "Collect  5 KG of Gold"},
    {"3_4", 3, SaveAlienKittens,             6,  0.0f, "", {Alien, Gun}, "Save  6 Alien Kittens"},
    {"3_5", 4, SurviveForTime,               55, 0.0f, "", {Alien, Alien}, "Survive for  55 seconds"},
    {"3_6", 4, KillAlien,                    70, 0.0f, "KillAlien1", {Alien, Alien}, "Kill  70 Aliens"},
    {"4_0", 0, KillEnemyStickmenGun,         6,  0.0f, "KillEnemyStickmenGun4", {Gun}, "Kill 6 Shooter Stickmen"},
    {"4_1", 1, KillEnemyStickmenGun,         9,  0.0f, "KillEnemyStickmenGun5", {Gun}, "Kill 9 Shooter Stickmen"},
    {"4_2", 1, SurviveForTime,               60, 0.0f, "", {Gun}, "Survive for  60 seconds"},
    {"4_3", 2, KillEnemyStickmenGun,         12, 0.0f, "KillEnemyStickmenGun6", {Gun}, "Kill 12 Shooter Stickmen"},
    {"4_4", 3, SaveKittens,                  8,  0.0f, "", {Gun}, "Save  8 Kittens"},
    {"4_5", 4, KillEnemyStickmenGun,         16, 0.0f, "KillEnemyStickmenGun7", {Gun}, "Kill 16 Shooter Stickmen"},
    {"4_6", 4, KillEnemyStickmenGun,         20, 0.0f, "KillEnemyStickmenGun8", {Gun}, "Kill 20 Shooter Stickmen"},
};
// clang-format on

TEST_F(MissionDatabaseTest, HoldsTheThirtyFourMissionsOfTheFiveZones) {
  MissionDatabase::Init();
  ASSERT_EQ(MissionDatabase::Zones().size(), 5u);
  const int expected_counts[] = {6, 7, 7, 7, 7};
  int total = 0;
  for (int zone = 0; zone < 5; ++zone) {
    EXPECT_EQ(MissionDatabase::MissionCount(zone), expected_counts[zone]);
    total += MissionDatabase::MissionCount(zone);
  }
  ASSERT_EQ(total, 34);

  std::size_t row = 0;
  for (int zone = 0; zone < 5; ++zone) {
    for (int index = 0; index < MissionDatabase::MissionCount(zone); ++index, ++row) {
      const GoldenMission& want = kGolden[row];
      const Mission* got = MissionDatabase::GetMission(zone, index);
      SCOPED_TRACE(want.id);
      ASSERT_NE(got, nullptr);
      EXPECT_EQ(got, &MissionDatabase::Zones()[static_cast<size_t>(zone)][static_cast<size_t>(index)]);
      EXPECT_EQ(got->Id, want.id);
      EXPECT_EQ(got->RequiredCompleted, want.required);
      EXPECT_EQ(got->Objective.Type(), want.type);
      EXPECT_EQ(got->Objective.TargetCount(), want.target_count);
      EXPECT_EQ(got->Objective.TargetAmount(), want.target_amount);
      EXPECT_EQ(got->IconName, want.icon);
      EXPECT_EQ(got->EnemyTypes, want.enemies);
      EXPECT_EQ(MissionDatabase::ObjectiveText(got->Objective), want.sentence);
    }
  }
}

TEST_F(MissionDatabaseTest, NamesAndThresholdsOfTheZones) {
  MissionDatabase::Init();
  const char* names[] = {"Sticktown", "Z City", "Northumbria", "Detroit 2035", "Kill Kill! Kill!!"};
  const int thresholds[] = {0, 5, 6, 6, 6};
  ASSERT_EQ(MissionDatabase::ZoneNames().size(), 5u);
  for (int zone = 0; zone < 5; ++zone) {
    EXPECT_EQ(MissionDatabase::ZoneNames()[static_cast<size_t>(zone)], names[zone]);
    EXPECT_EQ(MissionDatabase::ZoneName(zone), names[zone]);
    EXPECT_EQ(MissionDatabase::GetUnlockThreshold(zone), thresholds[zone]);
  }
}

TEST_F(MissionDatabaseTest, SecondInitLeavesTheTableAsItWas) {
  MissionDatabase::Init();
  const Mission* first = MissionDatabase::GetMission(3, 6);
  MissionDatabase::Init();
  EXPECT_EQ(MissionDatabase::GetMission(3, 6), first);
  EXPECT_EQ(MissionDatabase::MissionCount(3), 7);
  EXPECT_EQ(MissionDatabase::Zones().size(), 5u);
}

// Completing missions in order from a fresh store: which missions are open, per zone, as one
// character per mission ('1' open).
struct UnlockStep {
  std::vector<std::string> complete;
  const char* open[5];
};

const UnlockStep kUnlockSteps[] = {
    {{}, {"100000", "0000000", "0000000", "0000000", "0000000"}},
    {{"0_0"}, {"111000", "0000000", "0000000", "0000000", "0000000"}},
    {{"0_1"}, {"111100", "0000000", "0000000", "0000000", "0000000"}},
    {{"0_2"}, {"111110", "0000000", "0000000", "0000000", "0000000"}},
    {{"0_3"}, {"111111", "0000000", "0000000", "0000000", "0000000"}},
    // 5 of 6 open zone 1, where "1_0" and "1_1" need nothing.
    {{"0_4"}, {"111111", "1100000", "0000000", "0000000", "0000000"}},
    {{"1_0"}, {"111111", "1110000", "0000000", "0000000", "0000000"}},
    {{"1_1"}, {"111111", "1111000", "0000000", "0000000", "0000000"}},
    {{"1_2", "1_3"}, {"111111", "1111111", "0000000", "0000000", "0000000"}},
    {{"1_4"}, {"111111", "1111111", "0000000", "0000000", "0000000"}},
    // Zones 2 to 4 each need 6 of the 7 missions before.
    {{"1_5"}, {"111111", "1111111", "1000000", "0000000", "0000000"}},
    {{"2_0", "2_1", "2_2", "2_3", "2_4"}, {"111111", "1111111", "1111111", "0000000", "0000000"}},
    {{"2_5"}, {"111111", "1111111", "1111111", "1000000", "0000000"}},
    {{"3_0", "3_1", "3_2", "3_3", "3_4", "3_5"}, {"111111", "1111111", "1111111", "1111111", "1000000"}},
};

TEST_F(MissionDatabaseTest, UnlockProgressionFromAFreshStore) {
  MissionDatabase::Init();
  int step = 0;
  for (const UnlockStep& s : kUnlockSteps) {
    for (const std::string& id : s.complete)
      Complete(id);
    SCOPED_TRACE("step " + std::to_string(step++));
    for (int zone = 0; zone < 5; ++zone) {
      std::string open;
      for (int index = 0; index < MissionDatabase::MissionCount(zone); ++index)
        open += MissionDatabase::IsMissionLocked(zone, index) ? '0' : '1';
      EXPECT_EQ(open, s.open[zone]) << "zone " << zone;
      EXPECT_EQ(MissionDatabase::IsZoneLocked(zone), s.open[zone][0] == '0') << "zone " << zone;
    }
  }
  EXPECT_EQ(MissionDatabase::CompletedCount(0), 5);
  EXPECT_EQ(MissionDatabase::CompletedCount(3), 6);
  EXPECT_EQ(MissionDatabase::CompletedCount(4), 0);
}

TEST_F(MissionDatabaseTest, MissionLockLogsTheZoneLockOncePerCall) {
  MissionDatabase::Init();
  for (const char* id : {"0_0", "0_1", "0_2", "0_3", "0_4"})
    Complete(id);  // zone 1 opens
  const struct {
    int zone;
    int index;
    bool locked;
    const char* line;
  } cases[] = {
      {0, 5, false, "IsZoneLocked 0 = False"}, {1, 0, false, "IsZoneLocked 1 = False"},
      {1, 2, true, "IsZoneLocked 1 = False"},  {2, 0, true, "IsZoneLocked 2 = True"},
      {3, 0, true, "IsZoneLocked 3 = True"},   {4, 0, true, "IsZoneLocked 4 = True"},
      {7, 0, true, "IsZoneLocked 7 = True"},   {-1, 0, true, "IsZoneLocked -1 = False"},
  };
  for (const auto& c : cases) {
    engine::LogCapture cap;
    EXPECT_EQ(MissionDatabase::IsMissionLocked(c.zone, c.index), c.locked) << c.line;
    ASSERT_EQ(cap.lines().size(), 1u) << cap.text();
    EXPECT_EQ(cap.lines()[0].text, c.line);
  }
}

TEST_F(MissionDatabaseTest, ObjectiveTextIsLoggedAndUnknownTypesGiveNothing) {
  engine::LogCapture cap;
  // Works before Init: the objective card may ask first.
  EXPECT_EQ(MissionDatabase::ObjectiveText(MissionObjective::WithAmount(CollectGold, 5.0f)),
            "Collect  5 KG of Gold");
  EXPECT_TRUE(cap.contains("objectiveText=  Collect  5 KG of Gold"));

  cap.clear();
  for (int value : {13, -1, 1000}) {
    EXPECT_EQ(
        MissionDatabase::ObjectiveText(MissionObjective::WithCount(static_cast<ObjectiveType>(value), 4)),
        "");
  }
  ASSERT_EQ(cap.lines().size(), 3u);
  for (const auto& line : cap.lines())
    EXPECT_EQ(line.text, "objectiveText=  ");
}

TEST_F(MissionDatabaseTest, ZoneAnnouncementIsStoredPerZone) {
  // Works before Init: the map reads the flags whenever it likes.
  EXPECT_FALSE(MissionDatabase::WasZoneUnlockNotified(1));
  MissionDatabase::MarkZoneUnlockNotified(1);
  EXPECT_EQ(store().get_int("ZONE_UNLOCKED_NOTIFICATION_SHOWED1", -1), 1);
  EXPECT_TRUE(MissionDatabase::WasZoneUnlockNotified(1));
  EXPECT_FALSE(MissionDatabase::WasZoneUnlockNotified(2));

  store().set_int("ZONE_UNLOCKED_NOTIFICATION_SHOWED3", 2);
  EXPECT_FALSE(MissionDatabase::WasZoneUnlockNotified(3));
}

TEST_F(MissionDatabaseTest, BeforeInitEveryZoneReadsEmpty) {
  EXPECT_FALSE(MissionDatabase::IsInitialised());
  EXPECT_TRUE(MissionDatabase::Zones().empty());
  EXPECT_FALSE(MissionDatabase::IsZoneLocked(0));
  EXPECT_TRUE(MissionDatabase::IsZoneLocked(1));
  EXPECT_EQ(MissionDatabase::GetUnlockThreshold(1), 5);
  EXPECT_EQ(MissionDatabase::MissionCount(0), 0);
  EXPECT_EQ(MissionDatabase::CompletedCount(0), 0);
  EXPECT_EQ(MissionDatabase::GetMission(0, 0), nullptr);
  EXPECT_TRUE(MissionDatabase::IsMissionLocked(0, 0));
  EXPECT_EQ(MissionDatabase::ZoneName(0), "");
}

// Zone numbers reach the database from "LAST_PLAYED_ZONE", which an old or edited settings file may
// hold out of range. Every mission is complete, so a query that strays into the table shows.
struct OutOfRange {
  int zone;
  int index;
  bool zone_exists;
  bool zone_locked;
};

const OutOfRange kOutOfRange[] = {
    {5, 0, false, true},        {9, 0, false, true},       {INT_MAX, 0, false, true}, {-1, 0, false, false},
    {INT_MIN, 0, false, false}, {0, -1, true, false},      {0, 6, true, false},       {1, 7, true, false},
    {4, INT_MAX, true, false},  {4, INT_MIN, true, false},
};

TEST_F(MissionDatabaseTest, OutOfRangeZonesAndMissionsAnswerSafely) {
  MissionDatabase::Init();
  for (const GoldenMission& m : kGolden)
    Complete(m.id);
  store().set_int("LAST_PLAYED_ZONE", 9);

  for (const OutOfRange& c : kOutOfRange) {
    SCOPED_TRACE("zone " + std::to_string(c.zone) + " index " + std::to_string(c.index));
    EXPECT_EQ(MissionDatabase::GetMission(c.zone, c.index), nullptr);
    EXPECT_TRUE(MissionDatabase::IsMissionLocked(c.zone, c.index));
    EXPECT_EQ(MissionDatabase::IsZoneLocked(c.zone), c.zone_locked);
    if (c.zone_exists) continue;
    EXPECT_EQ(MissionDatabase::MissionCount(c.zone), 0);
    EXPECT_EQ(MissionDatabase::CompletedCount(c.zone), 0);
    EXPECT_EQ(MissionDatabase::GetUnlockThreshold(c.zone), 0);
    EXPECT_EQ(MissionDatabase::ZoneName(c.zone), "");
    EXPECT_FALSE(MissionDatabase::WasZoneUnlockNotified(c.zone));

    engine::LogCapture cap;
    MissionDatabase::MarkZoneUnlockNotified(c.zone);
    EXPECT_TRUE(cap.contains("no zone " + std::to_string(c.zone) + " to mark as announced")) << cap.text();
    EXPECT_FALSE(store().has_key("ZONE_UNLOCKED_NOTIFICATION_SHOWED" + std::to_string(c.zone)));
  }
  EXPECT_EQ(store().get_int("LAST_PLAYED_ZONE", -1), 9);  // never rewritten by the queries
}

}  // namespace
}  // namespace fivezones
