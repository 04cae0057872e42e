#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/enemy_type.h"
#include "model/mission_objective.h"

namespace fivezones {

// One playable task of a zone: the missions of its zone it waits for, its objective, its icon and
// the kinds of enemy its play scene spawns. Content made once by the mission database; the fields
// are read directly and never change, so the record's stored keys are built once with it.
class Mission {
 public:
  // Stored flag Id + "COMPLETE": the mission has been won at least once (one star on the map).
  static constexpr std::string_view CompleteKey = "COMPLETE";
  // Stored flag "LOG_COMPLETE" + Id: the completion analytics event has been sent.
  static constexpr std::string_view LogCompleteKey = "LOG_COMPLETE";

  // A mission showing the icon named after its objective type.
  Mission(std::string id, std::int32_t required_completed, MissionObjective objective,
          std::vector<EnemyType> enemy_types);
  // A mission with an icon of its own under "ObjectiveIcons/"; an empty name means the objective
  // type's icon.
  Mission(std::string id, std::int32_t required_completed, MissionObjective objective, std::string icon_name,
          std::vector<EnemyType> enemy_types);

  // Completed missions of the same zone needed before this one opens.
  const std::int32_t RequiredCompleted;
  // Zone number, "_" and index in the zone, e.g. "0_3"; the stem of the stored keys.
  const std::string Id;
  const MissionObjective Objective;
  // Icon resource under "ObjectiveIcons/"; empty means the `ObjectiveType` value name.
  const std::string IconName;
  // Weighted spawn list: each spawn point takes one entry, all entries equally likely.
  const std::vector<EnemyType> EnemyTypes;

  std::int32_t GetRequiredCompleted() const { return RequiredCompleted; }

  // Reads Id + "COMPLETE" (true only when it holds 1).
  bool IsCompleted() const;
  // Stores 1 or 0 under Id + "COMPLETE".
  void SetCompleted(bool value) const;
  // Sends the bare analytics event "Completed " + Id the first time per install, remembered under
  // "LOG_COMPLETE" + Id.
  void LogCompletedOnce() const;

 private:
  std::string complete_key_;
  std::string log_complete_key_;
};

}  // namespace fivezones
