#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/mission.h"
#include "model/mission_objective.h"

namespace fivezones {

// The game's missions: five zones in a fixed order, each an ordered list of missions, with the zone
// names and unlock thresholds. Built once per process by `Init` and never changed afterwards.
//
// Every query range-checks its zone and mission index, because zone numbers come from the settings
// store ("LAST_PLAYED_ZONE") and an old or edited file may hold anything: a zone that does not exist
// has no missions, no stars and no name, a zone past the last is locked, and a missing mission is
// null (and locked). Before `Init` every zone reads as empty.
class MissionDatabase {
 public:
  static constexpr int ZoneCount = 5;
  // Completed missions of zone z - 1 that open zone z; zone 0 is always open.
  static constexpr std::array<int, ZoneCount> ZoneUnlockThresholds{0, 5, 6, 6, 6};
  // Stem of the stored flag + zone number: the map has announced that the zone is open.
  static constexpr std::string_view ZoneUnlockNotificationKey = "ZONE_UNLOCKED_NOTIFICATION_SHOWED";

  // Builds the table the first time; later calls do nothing.
  static void Init();
  static bool IsInitialised();

  // Zone lists in zone order 0..4, missions in index order; empty before `Init`.
  static const std::vector<std::vector<Mission>>& Zones();
  // Display names in zone order; empty texts before `Init`.
  static const std::array<std::string, ZoneCount>& ZoneNames();
  // The zone's display name, or "" for a zone that does not exist.
  static std::string_view ZoneName(int zone);

  // Missions of the zone whose completion flag is set (the zone's stars), read afresh from the store.
  static int CompletedCount(int zone);
  static int MissionCount(int zone);
  // The mission at that place, or null when there is none.
  static const Mission* GetMission(int zone, int index);
  // 0 for a zone that does not exist.
  static int GetUnlockThreshold(int zone);
  // False for zone 0 and below, true past the last zone, else whether zone - 1 has fewer completed
  // missions than the zone's threshold.
  static bool IsZoneLocked(int zone);
  // Logs "IsZoneLocked <zone> = True|False"; true when the zone is locked, the mission does not
  // exist, or its zone has fewer completed missions than it requires.
  static bool IsMissionLocked(int zone, int index);
  // False for a zone that does not exist.
  static bool WasZoneUnlockNotified(int zone);
  // Stores 1 under the zone's notification key; a zone that does not exist is logged and ignored.
  static void MarkZoneUnlockNotified(int zone);

  // The sentence the objectives panel and card show, e.g. "Collect  2.1 KG of Gold" (spacing is
  // exact); "" for an unknown type. Also logged as "objectiveText=  " + the sentence.
  static std::string ObjectiveText(const MissionObjective& objective);

  // Tests only: back to the state of a fresh process (no table built).
  static void ResetForTests();
};

}  // namespace fivezones
