/*
 * Decides whether a mission's objective is met by comparing a GameModel counter with the
 * objective's target. One table ties each objective type to a check function and its log name; For
 * and NameOf both search it, so the two cannot disagree. The checks keep no state and change
 * nothing, so they can be run every frame.
 */
#include "gameplay/flow/objective_checks.h"

#include <utility>

#include "model/enemy_type.h"
#include "model/game_model.h"

namespace fivezones {
namespace {

struct Entry {
  ObjectiveType type;
  // Views a string literal, so the view that NameOf hands out stays valid for the whole run.
  std::string_view name;
  ObjectiveChecks::Check check;
};

// One row per objective type, in enumeration order.
constexpr Entry kChecks[] = {
    {ObjectiveType::KillEnemyStickmenMelee, "CheckKillsMelee", &ObjectiveChecks::CheckKillsMelee},
    {ObjectiveType::KillEnemyStickmenGun, "CheckKillsGun", &ObjectiveChecks::CheckKillsGun},
    {ObjectiveType::KillEnemyStickmenZombie, "CheckKillsZombie", &ObjectiveChecks::CheckKillsZombie},
    {ObjectiveType::CollectGold, "CheckGold", &ObjectiveChecks::CheckGold},
    {ObjectiveType::SaveKittens, "CheckAnimalsSaved", &ObjectiveChecks::CheckAnimalsSaved},
    {ObjectiveType::EatFood, "CheckFoodEaten", &ObjectiveChecks::CheckFoodEaten},
    {ObjectiveType::SurviveForTime, "CheckSurviveTime", &ObjectiveChecks::CheckSurviveTime},
    {ObjectiveType::SaveHamsters, "CheckAnimalsSaved", &ObjectiveChecks::CheckAnimalsSaved},
    {ObjectiveType::SavePenguins, "CheckAnimalsSaved", &ObjectiveChecks::CheckAnimalsSaved},
    {ObjectiveType::KillEnemyStickmenMeleeSword, "CheckKillsMeleeSword",
     &ObjectiveChecks::CheckKillsMeleeSword},
    {ObjectiveType::KillEnemyStickmenMeleeKnight, "CheckKillsMeleeKnight",
     &ObjectiveChecks::CheckKillsMeleeKnight},
    {ObjectiveType::KillAlien, "CheckKillsAlien", &ObjectiveChecks::CheckKillsAlien},
    {ObjectiveType::SaveAlienKittens, "CheckAnimalsSaved", &ObjectiveChecks::CheckAnimalsSaved},
};

// Matches by the type field rather than by position, so row order does not affect the result.
// Returns null for a type without a row, which both callers turn into a fallback.
const Entry* Find(ObjectiveType type) {
  for (const Entry& entry : kChecks) {
    if (entry.type == type) return &entry;
  }
  return nullptr;
}

// At least, not exactly: with a target of 10, a count that goes from 9 to 11 in one frame still
// meets it.
bool KillsReached(EnemyType kind, const MissionObjective& objective) {
  return GameModel::GetKills(kind) >= objective.TargetCount();
}

// A type the table does not know (a value cast from a corrupt number) is never met.
bool NeverMet(const MissionObjective& /*objective*/) {
  return false;
}

}  // namespace

// The result is never null, so a caller may call it without testing it first.
ObjectiveChecks::Check ObjectiveChecks::For(ObjectiveType type) {
  const Entry* entry = Find(type);
  return entry != nullptr ? entry->check : &NeverMet;
}

std::string_view ObjectiveChecks::NameOf(ObjectiveType type) {
  const Entry* entry = Find(type);
  return entry != nullptr ? entry->name : std::string_view("none");
}

bool ObjectiveChecks::CheckKillsMelee(const MissionObjective& objective) {
  return KillsReached(EnemyType::Melee, objective);
}

bool ObjectiveChecks::CheckKillsGun(const MissionObjective& objective) {
  return KillsReached(EnemyType::Gun, objective);
}

bool ObjectiveChecks::CheckKillsZombie(const MissionObjective& objective) {
  return KillsReached(EnemyType::Zombie, objective);
}

bool ObjectiveChecks::CheckKillsMeleeSword(const MissionObjective& objective) {
  return KillsReached(EnemyType::MeleeSword, objective);
}

bool ObjectiveChecks::CheckKillsMeleeKnight(const MissionObjective& objective) {
  return KillsReached(EnemyType::MeleeKnight, objective);
}

bool ObjectiveChecks::CheckKillsAlien(const MissionObjective& objective) {
  return KillsReached(EnemyType::Alien, objective);
}

// Reads TargetAmount, where the other checks read TargetCount; a gold objective must have its
// amount filled in.
bool ObjectiveChecks::CheckGold(const MissionObjective& objective) {
  return GameModel::GoldCollected >= objective.TargetAmount();
}

// With a target of 5, two hamsters and three kittens meet it, whichever animal the objective
// names.
bool ObjectiveChecks::CheckAnimalsSaved(const MissionObjective& objective) {
  return GameModel::AnimalsSaved >= objective.TargetCount();
}

bool ObjectiveChecks::CheckFoodEaten(const MissionObjective& objective) {
  return GameModel::FoodEaten >= objective.TargetCount();
}

// The whole-number target is converted to float to match the summed frame times: a target of 60 is
// met in the first frame whose total reaches 60.0 or more.
bool ObjectiveChecks::CheckSurviveTime(const MissionObjective& objective) {
  return GameModel::TimeSurvived >= static_cast<float>(objective.TargetCount());
}

}  // namespace fivezones
