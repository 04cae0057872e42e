#pragma once

#include <string_view>

#include "model/mission_objective.h"

namespace fivezones {

// The missions-mode objective checks: for each objective type, the counter of the play state it
// compares with the objective's target. A check is met once the counter is at least the target; the
// four rescue objectives share one counter, so any animal saved counts for each of them.
class ObjectiveChecks {
 public:
  ObjectiveChecks() = delete;

  // Whether the objective is met by the current play state.
  using Check = bool (*)(const MissionObjective& objective);

  // The check of an objective type; every type has one.
  static Check For(ObjectiveType type);
  // The check's name, for the log ("CheckKillsMelee", "CheckGold", ...).
  static std::string_view NameOf(ObjectiveType type);

  static bool CheckKillsMelee(const MissionObjective& objective);
  static bool CheckKillsGun(const MissionObjective& objective);
  static bool CheckKillsZombie(const MissionObjective& objective);
  static bool CheckKillsMeleeSword(const MissionObjective& objective);
  static bool CheckKillsMeleeKnight(const MissionObjective& objective);
  static bool CheckKillsAlien(const MissionObjective& objective);
  // Gold in kilograms against the objective's amount.
  static bool CheckGold(const MissionObjective& objective);
  static bool CheckAnimalsSaved(const MissionObjective& objective);
  static bool CheckFoodEaten(const MissionObjective& objective);
  // Seconds survived against the target count taken as seconds.
  static bool CheckSurviveTime(const MissionObjective& objective);
};

}  // namespace fivezones
