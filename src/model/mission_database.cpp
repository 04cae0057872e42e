/*
 * Builds a fixed table of missions once and answers questions about it by combining the table with
 * completion flags in the settings store. Init fills a single process-wide State, and lookups go
 * through ZoneMissions, which turns a bad zone or an unbuilt table into null. CompletedCount feeds
 * both lock checks: a zone is measured against the count of the zone before it, a mission against
 * the count of its own zone. Locks are computed at each query and never stored. ObjectiveText is
 * separate from this and turns an objective into its sentence.
 */
#include "model/mission_database.h"

#include <fmt/format.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

#include "model/game_world.h"
#include "platform/base/log.h"
#include "platform/services/settings_store.h"

namespace fivezones {
namespace {

using O = ObjectiveType;

// A zone's completed count as of one settings revision.
struct CountCache {
  std::uint64_t revision = 0;
  int count = 0;
};

struct State {
  std::vector<std::vector<Mission>> zones;
  std::array<CountCache, MissionDatabase::ZoneCount> completed_counts{};
  std::array<std::string, MissionDatabase::ZoneCount> zone_names;
  bool initialised = false;
};

// A function-local static is created on first use, so callers do not depend on the order in which
// static objects are initialised.
State& SharedState() {
  static State s;
  return s;
}

// One mission of the table; its id comes from its place. `target` is the count, or the kilograms
// for `CollectGold`.
struct MissionRow {
  int required;
  ObjectiveType type;
  float target;
  // Refers to a temporary array that lives only as long as the BuildZone call, so a row must not
  // be kept; Weighted copies the entries out.
  std::initializer_list<std::pair<EnemyType, int>> spawns;  // (kind, equal entries in a row)
  std::string_view icon;                                    // empty: the objective type's icon
};

// Expands pairs into a flat list, so odds come from repetition: {Zombie, 6}, {Gun, 1} gives seven
// entries and Gun one chance in seven. A count must not be negative, as the cast to size_t would
// make it huge.
std::vector<EnemyType> Weighted(std::initializer_list<std::pair<EnemyType, int>> spawns) {
  std::vector<EnemyType> list;
  for (const auto& [type, times] : spawns)
    list.insert(list.end(), static_cast<std::size_t>(times), type);
  return list;
}

// Ids come from row order: the fourth row of zone 1 becomes "1_3", with its flag under
// "1_3COMPLETE". Inserting, removing or reordering rows therefore attaches players' stored
// progress to different missions; a row added at the end leaves existing ids alone.
std::vector<Mission> BuildZone(int zone, std::initializer_list<MissionRow> rows) {
  std::vector<Mission> missions;
  missions.reserve(rows.size());
  int index = 0;
  for (const MissionRow& row : rows) {
    // Only gold keeps its fraction, such as 2.1; the cast for the other types would cut one off,
    // so their targets are whole numbers.
    const MissionObjective objective =
        row.type == O::CollectGold ? MissionObjective::WithAmount(row.type, row.target)
                                   : MissionObjective::WithCount(row.type, static_cast<int>(row.target));
    missions.emplace_back(fmt::format("{}_{}", zone, index++), row.required, objective, std::string(row.icon),
                          Weighted(row.spawns));
  }
  return missions;
}

// Zones must be pushed in number order: lookups go by position in the outer list, while ids use
// the number passed to BuildZone. Each kill row also lists the kind it asks for among its spawns,
// since the list would otherwise never yield a target.
std::vector<std::vector<Mission>> BuildZones() {
  std::vector<std::vector<Mission>> zones;
  zones.reserve(MissionDatabase::ZoneCount);
  using enum EnemyType;
  using enum ObjectiveType;
  // clang-format off
  zones.push_back(BuildZone(0, {
      {0, KillEnemyStickmenMelee,       5,    {{Melee, 1}}},
      {1, CollectGold,                  2.1f, {{Melee, 1}}},
      {1, SaveKittens,                  3,    {{Melee, 1}}},
      {2, KillEnemyStickmenMelee,       20,   {{Melee, 1}},              "KillEnemyStickmenMelee1"},
      {3, EatFood,                      5,    {{Melee, 1}}},
      {4, SurviveForTime,               45,   {{Melee, 1}}},
  }));
  // Two rows require 0, so two missions are open as soon as the zone is. Zone 2 needs six of these
  // seven, which lets a player leave one unfinished.
  zones.push_back(BuildZone(1, {
      {0, KillEnemyStickmenZombie,      9,    {{Zombie, 6}, {Gun, 1}}},
      {0, KillEnemyStickmenGun,         3,    {{Zombie, 3}, {Gun, 4}}},
      {1, SavePenguins,                 4,    {{Zombie, 6}, {Gun, 1}}},
      {2, CollectGold,                  4.5f, {{Zombie, 6}, {Gun, 1}}},
      {3, KillEnemyStickmenZombie,      17,   {{Zombie, 10}, {Gun, 1}},  "KillEnemyStickmenZombie1"},
      {4, KillEnemyStickmenZombie,      28,   {{Zombie, 10}, {Gun, 1}},  "KillEnemyStickmenZombie2"},
      {4, KillEnemyStickmenGun,         6,    {{Zombie, 4}, {Gun, 3}},   "KillEnemyStickmenGun2"},
  }));
  zones.push_back(BuildZone(2, {
      {0, SaveHamsters,                 5,    {{MeleeSword, 1}}},
      {1, KillEnemyStickmenMeleeSword,  40,   {{MeleeSword, 1}}},
      {1, KillEnemyStickmenMeleeSword,  75,   {{MeleeSword, 1}},         "KillEnemyStickmenMeleeSword1"},
      {2, KillEnemyStickmenMeleeKnight, 7,    {{MeleeSword, 1}, {MeleeKnight, 1}}},
      {3, CollectGold,                  5,    {{MeleeSword, 1}, {MeleeKnight, 1}}},
      {4, EatFood,                      6,    {{MeleeSword, 1}},         "EatFood1"},
      {4, KillEnemyStickmenMeleeKnight, 12,   {{MeleeSword, 1}, {MeleeKnight, 1}},
       "KillEnemyStickmenMeleeKnight1"},
  }));
  zones.push_back(BuildZone(3, {
      {0, KillAlien,                    15,   {{Alien, 1}}},
      {1, KillEnemyStickmenGun,         3,    {{Alien, 1}, {Gun, 1}},    "KillEnemyStickmenGun3"},
      {1, KillEnemyStickmenGun,         4,    {{Alien, 1}, {Gun, 1}}},
      {2, CollectGold,                  5,    {{Alien, 1}, {Gun, 1}}},
      {3, SaveAlienKittens,             6,    {{Alien, 1}, {Gun, 1}}},
      {4, SurviveForTime,               55,   {{Alien, 2}}},
      {4, KillAlien,                    70,   {{Alien, 2}},              "KillAlien1"},
  }));
  zones.push_back(BuildZone(4, {
      {0, KillEnemyStickmenGun,         6,    {{Gun, 1}},                "KillEnemyStickmenGun4"},
      {1, KillEnemyStickmenGun,         9,    {{Gun, 1}},                "KillEnemyStickmenGun5"},
      {1, SurviveForTime,               60,   {{Gun, 1}}},
      {2, KillEnemyStickmenGun,         12,   {{Gun, 1}},                "KillEnemyStickmenGun6"},
      {3, SaveKittens,                  8,    {{Gun, 1}}},
      {4, KillEnemyStickmenGun,         16,   {{Gun, 1}},                "KillEnemyStickmenGun7"},
      {4, KillEnemyStickmenGun,         20,   {{Gun, 1}},                "KillEnemyStickmenGun8"},
  }));
  // clang-format on
  return zones;
}

// Checks against the constant, so it is true for 0 to 4 even before Init, unlike ZoneMissions,
// which checks the table itself.
bool ZoneExists(int zone) {
  return zone >= 0 && zone < MissionDatabase::ZoneCount;
}

// The zone's missions, or null for a zone that does not exist or a table not built yet.
const std::vector<Mission>* ZoneMissions(int zone) {
  const auto& zones = SharedState().zones;
  if (zone < 0 || static_cast<std::size_t>(zone) >= zones.size()) return nullptr;
  return &zones[static_cast<std::size_t>(zone)];
}

// The lock line IsMissionLocked logs, ready-made for each zone, so the map's per-button query formats
// nothing.
constexpr std::string_view kZoneLockLines[MissionDatabase::ZoneCount][2] = {
    {"IsZoneLocked 0 = False", "IsZoneLocked 0 = True"}, {"IsZoneLocked 1 = False", "IsZoneLocked 1 = True"},
    {"IsZoneLocked 2 = False", "IsZoneLocked 2 = True"}, {"IsZoneLocked 3 = False", "IsZoneLocked 3 = True"},
    {"IsZoneLocked 4 = False", "IsZoneLocked 4 = True"},
};

// Zone 2 gives "ZONE_UNLOCKED_NOTIFICATION_SHOWED2"; changing the format would make zones already
// announced read as not announced.
std::string NotificationKey(int zone) {
  return std::string(MissionDatabase::ZoneUnlockNotificationKey) + std::to_string(zone);
}

// Prefix and suffix around the target, per type; the doubled blanks are part of the sentences shown.
struct Sentence {
  ObjectiveType type;
  std::string_view prefix;
  std::string_view suffix;
};

constexpr Sentence kSentences[] = {
    {O::KillEnemyStickmenMelee, "Kill ", " Melee Stickmen"},
    {O::KillEnemyStickmenGun, "Kill ", " Shooter Stickmen"},
    {O::KillEnemyStickmenZombie, "Kill ", " zombies"},
    {O::CollectGold, "Collect  ", " KG of Gold"},
    {O::SaveKittens, "Save  ", " Kittens"},
    {O::EatFood, "Eat  ", " snacks"},
    {O::SurviveForTime, "Survive for  ", " seconds"},
    {O::SaveHamsters, "Save  ", " Hamsters"},
    {O::SavePenguins, "Save  ", " Penguins"},
    {O::KillEnemyStickmenMeleeSword, "Kill  ", " Sword Stickmen"},
    {O::KillEnemyStickmenMeleeKnight, "Kill  ", " Knight Stickmen"},
    {O::KillAlien, "Kill  ", " Aliens"},
    {O::SaveAlienKittens, "Save  ", " Alien Kittens"},
};

// The result points into a constant table and stays valid for the whole process. A type without a
// row gives null, so a new ObjectiveType needs a sentence here or its text is empty.
const Sentence* FindSentence(ObjectiveType type) {
  for (const Sentence& sentence : kSentences) {
    if (sentence.type == type) return &sentence;
  }
  return nullptr;
}

}  // namespace

void MissionDatabase::Init() {
  State& s = SharedState();
  if (s.initialised) return;
  s.zone_names = {"Sticktown", "Z City", "Northumbria", "Detroit 2035", "Kill Kill! Kill!!"};
  s.zones = BuildZones();
  // Set last, so that if building the table throws, a later Init tries again.
  s.initialised = true;
}

bool MissionDatabase::IsInitialised() {
  return SharedState().initialised;
}

const std::vector<std::vector<Mission>>& MissionDatabase::Zones() {
  return SharedState().zones;
}

const std::array<std::string, MissionDatabase::ZoneCount>& MissionDatabase::ZoneNames() {
  return SharedState().zone_names;
}

std::string_view MissionDatabase::ZoneName(int zone) {
  return ZoneExists(zone) ? std::string_view(SharedState().zone_names[static_cast<std::size_t>(zone)]) : "";
}

int MissionDatabase::CompletedCount(int zone) {
  const std::vector<Mission>* missions = ZoneMissions(zone);
  if (missions == nullptr) return 0;
  // The map and HUD ask every frame; the count only changes when the store does.
  const engine::SettingsStore& store = GameWorld::Settings();
  // The index is in range because ZoneMissions returned a list, which it does only for the five
  // zones built.
  CountCache& cache = SharedState().completed_counts[static_cast<std::size_t>(zone)];
  if (cache.revision == store.revision()) return cache.count;
  int count = 0;
  for (const Mission& mission : *missions)
    count += mission.IsCompleted() ? 1 : 0;
  cache = {store.revision(), count};
  return count;
}

int MissionDatabase::MissionCount(int zone) {
  const std::vector<Mission>* missions = ZoneMissions(zone);
  return missions == nullptr ? 0 : static_cast<int>(missions->size());
}

const Mission* MissionDatabase::GetMission(int zone, int index) {
  const std::vector<Mission>* missions = ZoneMissions(zone);
  if (missions == nullptr || index < 0 || static_cast<std::size_t>(index) >= missions->size()) return nullptr;
  // The pointer stays good while the table stands, since Init never rebuilds it.
  return &(*missions)[static_cast<std::size_t>(index)];
}

int MissionDatabase::GetUnlockThreshold(int zone) {
  return ZoneExists(zone) ? ZoneUnlockThresholds[static_cast<std::size_t>(zone)] : 0;
}

// Looks only at the zone directly before. With four missions done in zone 0, zone 1 is locked (4 <
// 5); the fifth opens it. The two early returns keep both zone - 1 and the threshold index in
// range. Before Init the count is 0, so zones 1 to 4 read as locked.
bool MissionDatabase::IsZoneLocked(int zone) {
  if (zone <= 0) return false;
  if (zone >= ZoneCount) return true;
  return CompletedCount(zone - 1) < ZoneUnlockThresholds[static_cast<std::size_t>(zone)];
}

bool MissionDatabase::IsMissionLocked(int zone, int index) {
  const bool zone_locked = IsZoneLocked(zone);
  // Both branches log the same wording; the check keeps a stray zone number from indexing past the
  // ready-made lines.
  if (ZoneExists(zone))
    engine::log::write(engine::log::Level::info, kZoneLockLines[zone][zone_locked ? 1 : 0]);
  else
    engine::log::info("IsZoneLocked {} = {}", zone, zone_locked ? "True" : "False");
  if (zone_locked) return true;
  const Mission* mission = GetMission(zone, index);
  // This also locks negative zones, which IsZoneLocked reports as open.
  if (mission == nullptr) return true;
  // Any completed missions of the zone count, not particular ones: "0_3" requires 2, so it is
  // locked after one win and open after two, whichever they were.
  return CompletedCount(zone) < mission->RequiredCompleted;
}

bool MissionDatabase::WasZoneUnlockNotified(int zone) {
  // The range check runs first, so a bad zone number never reaches the store.
  return ZoneExists(zone) && GameWorld::Settings().get_int(NotificationKey(zone), 0) == 1;
}

void MissionDatabase::MarkZoneUnlockNotified(int zone) {
  if (!ZoneExists(zone)) {
    engine::log::warn("MissionDatabase: no zone {} to mark as announced (zones are 0 to {}); nothing stored",
                      zone, ZoneCount - 1);
    return;
  }
  GameWorld::Settings().set_int(NotificationKey(zone), 1);
}

// Gold reads TargetAmount and the other types TargetCount, matching how BuildZone made them: a
// melee target of 5 gives "Kill 5 Melee Stickmen".
std::string MissionDatabase::ObjectiveText(const MissionObjective& objective) {
  std::string text;
  if (const Sentence* sentence = FindSentence(objective.Type())) {
    text = objective.Type() == O::CollectGold
               ? fmt::format("{}{}{}", sentence->prefix, objective.TargetAmount(), sentence->suffix)
               : fmt::format("{}{}{}", sentence->prefix, objective.TargetCount(), sentence->suffix);
  }
  engine::log::info("objectiveText=  {}", text);
  return text;
}

void MissionDatabase::ResetForTests() {
  // Destroys the missions and cached counts, so pointers from GetMission must be dropped first.
  // Completion flags stay in the settings store.
  SharedState() = State{};
}

}  // namespace fivezones
