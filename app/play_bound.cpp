#include "play_bound.h"

#include <cstddef>

#include "model/mission.h"

namespace fivezones {
namespace {

// Every mission starts with this much: the walk to the first target and a death or two.
constexpr float start_seconds = 120.0f;
// Per kill of any kind: once the opening wave is gone, enemies come from 80 to 160 m away, and the
// next kill may wait for a walk to them. A kill of the asked kind takes as many kills as the spawns
// hold enemies per one of that kind.
constexpr float per_kill = 15.0f;
// Per kilogram of gold, per animal caught, per snack eaten: walks between the spots.
constexpr float per_kilogram = 30.0f;
constexpr float per_animal = 20.0f;
constexpr float per_snack = 30.0f;
// A survival mission lasts its target; the start covers the plays that end in a death.
constexpr float survive_times = 1.0f;

// The seconds for `count` kills of `kind`, from the share of that kind among the mission's spawns.
float kill_time(const Mission& mission, EnemyType kind, float count) {
  std::size_t of_kind = 0;
  for (const EnemyType type : mission.EnemyTypes)
    of_kind += type == kind ? 1 : 0;
  const float per_wanted =
      of_kind == 0 ? per_kill
                   : per_kill * static_cast<float>(mission.EnemyTypes.size()) / static_cast<float>(of_kind);
  return per_wanted * count;
}

}  // namespace

float PlayBound::for_mission(const Mission& mission) {
  const MissionObjective& objective = mission.Objective;
  const auto count = static_cast<float>(objective.TargetCount());
  switch (objective.Type()) {
    case ObjectiveType::KillEnemyStickmenMelee:
      return start_seconds + kill_time(mission, EnemyType::Melee, count);
    case ObjectiveType::KillEnemyStickmenGun:
      return start_seconds + kill_time(mission, EnemyType::Gun, count);
    case ObjectiveType::KillEnemyStickmenZombie:
      return start_seconds + kill_time(mission, EnemyType::Zombie, count);
    case ObjectiveType::KillEnemyStickmenMeleeSword:
      return start_seconds + kill_time(mission, EnemyType::MeleeSword, count);
    case ObjectiveType::KillEnemyStickmenMeleeKnight:
      return start_seconds + kill_time(mission, EnemyType::MeleeKnight, count);
    case ObjectiveType::KillAlien:
      return start_seconds + kill_time(mission, EnemyType::Alien, count);
    case ObjectiveType::CollectGold:
      return start_seconds + per_kilogram * objective.TargetAmount();
    case ObjectiveType::SaveKittens:
    case ObjectiveType::SaveHamsters:
    case ObjectiveType::SavePenguins:
    case ObjectiveType::SaveAlienKittens:
      return start_seconds + per_animal * count;
    case ObjectiveType::EatFood:
      return start_seconds + per_snack * count;
    case ObjectiveType::SurviveForTime:
      return start_seconds + survive_times * count;
  }
  return start_seconds;
}

}  // namespace fivezones
