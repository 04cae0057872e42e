#include "frontend/objective_icon.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "gameplay/hud/decimal_text.h"
#include "model/enemy_type.h"
#include "model/game_model.h"
#include "model/mission.h"
#include "model/mission_objective.h"
#include "platform/base/log.h"
#include "platform/core/fields.h"
#include "platform/core/scene_object.h"

namespace fivezones {
namespace {

// The counter's text for an objective, from the play state of this moment.
using ProgressText = std::string (*)(const MissionObjective&);

template <EnemyType Kind>
std::string KillsText(const MissionObjective& objective) {
  return fmt::format("{}/{}", GameModel::GetKills(Kind), objective.TargetCount());
}

// The four rescue objectives share the one counter of saved animals.
std::string AnimalsText(const MissionObjective& objective) {
  return fmt::format("{}/{}", GameModel::AnimalsSaved, objective.TargetCount());
}

std::string FoodText(const MissionObjective& objective) {
  return fmt::format("{}/{}", GameModel::FoodEaten, objective.TargetCount());
}

// Whole seconds, rounded to the nearest: 12.6 s of play shows 13.
std::string TimeText(const MissionObjective& objective) {
  return fmt::format("{}/{}", std::lround(GameModel::TimeSurvived), objective.TargetCount());
}

// Kilograms with one decimal against the target in its shortest form: 1.34 of 4.5 shows "1.3/4.5",
// nothing of 5 shows "0.0/5".
std::string GoldText(const MissionObjective& objective) {
  return fmt::format("{}/{}", DecimalText::OneDecimal(GameModel::GoldCollected), objective.TargetAmount());
}

// Null for a type the counter has no refresh for.
ProgressText ProgressFor(ObjectiveType type) {
  switch (type) {
    case ObjectiveType::KillEnemyStickmenMelee:
      return KillsText<EnemyType::Melee>;
    case ObjectiveType::KillEnemyStickmenGun:
      return KillsText<EnemyType::Gun>;
    case ObjectiveType::KillEnemyStickmenZombie:
      return KillsText<EnemyType::Zombie>;
    case ObjectiveType::KillEnemyStickmenMeleeSword:
      return KillsText<EnemyType::MeleeSword>;
    case ObjectiveType::KillEnemyStickmenMeleeKnight:
      return KillsText<EnemyType::MeleeKnight>;
    case ObjectiveType::KillAlien:
      return KillsText<EnemyType::Alien>;
    case ObjectiveType::SaveKittens:
    case ObjectiveType::SaveHamsters:
    case ObjectiveType::SavePenguins:
    case ObjectiveType::SaveAlienKittens:
      return AnimalsText;
    case ObjectiveType::EatFood:
      return FoodText;
    case ObjectiveType::SurviveForTime:
      return TimeText;
    case ObjectiveType::CollectGold:
      return GoldText;
  }
  return nullptr;
}

}  // namespace

void ObjectiveIcon::describe(engine::Fields& fields) {
  fields.required("_uiText", _uiText);
}

void ObjectiveIcon::on_start() {
  const Mission* mission = GameModel::CurrentMission;
  if (!mission) {
    // The main menu's survival button and a zone scene opened on its own start play without a
    // chosen mission; there is nothing to count towards.
    engine::log::warn("ObjectiveIcon on '{}': no current mission; the counter keeps its text",
                      object().path());
    return;
  }
  const ProgressText progress = ProgressFor(mission->Objective.Type());
  if (!progress) return;
  // The mission records outlive every play, but a copy of the objective keeps the step independent
  // of whatever `CurrentMission` points at later.
  const MissionObjective objective = mission->Objective;
  updateStep = [this, progress, objective] {
    if (engine::UiLabel* label = _uiText.get()) label->set_text(progress(objective));
  };
}

void ObjectiveIcon::on_update() {
  if (updateStep) updateStep();
}

}  // namespace fivezones
