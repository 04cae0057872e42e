#include "play_bound.h"

#include <cstddef>

#include "model/mission.h"

namespace fivezones {
namespace {

// Every mission starts with this much: the walk to the first target and a death or two.
constexpr float kStart = 120.0f;
// Per kill of any kind: enemies come from 80 to 160 m away once the opening wave is gone. A kill of
// the asked kind takes as many kills as the spawns hold enemies per one of that kind.
constexpr float kPerKill = 12.0f;
// Per kilogram of gold, per animal caught, per snack eaten: walks between the spots.
constexpr float kPerKilogram = 30.0f;
constexpr float kPerAnimal = 20.0f;
constexpr float kPerSnack = 30.0f;
// A survival mission lasts its target; the start covers the plays that end in a death.
constexpr float kSurviveTimes = 1.0f;

// The seconds for `count` kills of `kind`, from the share of that kind among the mission's spawns.
float KillTime(const Mission& mission, EnemyType kind, float count) {
  std::size_t of_kind = 0;
  for (const EnemyType type : mission.EnemyTypes)
    of_kind += type == kind ? 1 : 0;
  const float per_wanted =
      of_kind == 0 ? kPerKill
                   : kPerKill * static_cast<float>(mission.EnemyTypes.size()) / static_cast<float>(of_kind);
  return per_wanted * count;
}

}  // namespace

float PlayBound::ForMission(const Mission& mission) {
  const MissionObjective& objective = mission.Objective;
  const auto count = static_cast<float>(objective.TargetCount());
  switch (objective.Type()) {
    case ObjectiveType::KillEnemyStickmenMelee:
      return kStart + KillTime(mission, EnemyType::Melee, count);
    case ObjectiveType::KillEnemyStickmenGun:
      return kStart + KillTime(mission, EnemyType::Gun, count);
    case ObjectiveType::KillEnemyStickmenZombie:
      return kStart + KillTime(mission, EnemyType::Zombie, count);
    case ObjectiveType::KillEnemyStickmenMeleeSword:
      return kStart + KillTime(mission, EnemyType::MeleeSword, count);
    case ObjectiveType::KillEnemyStickmenMeleeKnight:
      return kStart + KillTime(mission, EnemyType::MeleeKnight, count);
    case ObjectiveType::KillAlien:
      return kStart + KillTime(mission, EnemyType::Alien, count);
    case ObjectiveType::CollectGold:
      return kStart + kPerKilogram * objective.TargetAmount();
    case ObjectiveType::SaveKittens:
    case ObjectiveType::SaveHamsters:
    case ObjectiveType::SavePenguins:
    case ObjectiveType::SaveAlienKittens:
      return kStart + kPerAnimal * count;
    case ObjectiveType::EatFood:
      return kStart + kPerSnack * count;
    case ObjectiveType::SurviveForTime:
      return kStart + kSurviveTimes * count;
  }
  return kStart;
}

}  // namespace fivezones
